<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не сохранять</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Папка шрифтов</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не найден.
Проверьте правильность указанного имени файла.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Ошибка чтения потока</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Ошибка чтения потока: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>шрифта № %1 «%2»</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>шрифта № %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>в каталоге шрифтов</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>в записи %1 в каталоге</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>в имени %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>в объекте %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>в строках %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>в числе строк %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>в строке %1 %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>В архиве больше объектов шрифтов, чем самих шрифтов.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 заканчивается на байте %2 из %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>архив</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>Значение %1 «%2» в строке %3 %4 не является допустимым целым числом.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>У %1 слишком много строк.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Текст %1 в строке %2 %3 длиннее 65535 байт.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>В архиве слишком много шрифтов.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Имя %1 длиннее 65535 байт.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Строки %1 не помещаются в архив.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>Каталог шрифтов не помещается в архив.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не удалось открыть файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не удалось создать файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не удалось записать файл «%1». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Файл доступен только для чтения</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Редактирует архив скомпилированных шрифтов игры Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>Архив, который нужно открыть.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Предыдущее (Shift+F3, Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Следующее (F3, Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрыть (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Текст для поиска в ячейках всех шрифтов</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущее</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующее</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Файл не найден в папке %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не удаётся прочитать шрифт: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Не хватает символов для языка %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Неизвестный язык «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 и ещё %n символ</numerusform>
            <numerusform>%1 и ещё %n символа</numerusform>
            <numerusform>%1 и ещё %n символов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не удаётся прочитать шрифт: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Просмотр шрифта</translation>
    </message>
</context>
<context>
    <name>qm::FontTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1, строка %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Номер строки</translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Corvane - Quillmark (compiled_fonts.bin)</source>
        <translation>Corvane - Quillmark (compiled_fonts.bin)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Новая строка</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>Сохранено: «%1»</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Сохранить изменения в «%1»?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить действие</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить действие</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Открыть…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Сохранить &amp;как…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>&amp;Папка шрифтов…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Добавить строку</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Удалить ст&amp;року</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Найти…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Найти следующее</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Найти предыдущее</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;О программе Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Открыть архив, указанный в поле пути</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Сохранить архив в тот же файл</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Сохранить архив в выбранный файл</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Выбрать папку, в которой ищутся файлы шрифтов из строк</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Добавить пустую строку в конец</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Удалить текущую строку</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Открыть архив, указанный в поле пути (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Сохранить архив в выбранный файл (%1).
Сохранить в тот же файл: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Удалить текущую строку (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Добавить пустую строку в конец (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>&amp;Недавние архивы</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить действие</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить действие</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>В&amp;ставить</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Удалить</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>О программе Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редактор архива скомпилированных шрифтов игры Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Лицензия: MIT, см. LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Нет открытого архива.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Нет текущей строки.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Поиск файла шрифта…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Файл не найден в папке %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не удаётся прочитать шрифт: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Путь к архиву</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Путь к архиву, который открывает кнопка «Открыть»</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифты</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Шрифты архива; в таблице показаны строки выбранного шрифта</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Ячейка, которую изменит сохранение, и строка, для которой нет файла шрифта или в шрифте не хватает символов, сообщают об этом в своём описании</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Строки шрифта «%1»</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Строки шрифта</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Символы вне %1 будут сохранены как ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Длиннее 65535 байт: сохранить не удастся</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Не целое число в 32-битном диапазоне: будет сохранено 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Не True и не False: будет сохранено False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Недопустимое число строк</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Действительно удалить строку № %1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Слишком много строк</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Недопустимое число свойств</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Индекс таблицы вне диапазона</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>Строку нельзя вернуть в таблицу</translation>
    </message>
</context>
</TS>
