<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Не зберігати</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Тека шрифтів</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Файл не знайдено.
Будь ласка, перевірте, що вказане правильне ім&apos;я файлу.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Помилка читання потоку</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Помилка читання потоку: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>шрифту № %1 «%2»</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>шрифту № %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>у каталозі шрифтів</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>у записі %1 в каталозі</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>у назві %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>в об&apos;єкті %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>у рядках %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>у кількості рядків %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>у рядку %1 %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>В архіві більше об&apos;єктів шрифтів, ніж самих шрифтів.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 закінчується на байті %2 з %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>архів</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>Значення %1 «%2» у рядку %3 %4 не є допустимим цілим числом.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>У %1 забагато рядків.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Текст %1 у рядку %2 %3 довший за 65535 байтів.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>В архіві забагато шрифтів.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Назва %1 довша за 65535 байтів.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Рядки %1 не вміщуються в архів.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>Каталог шрифтів не вміщується в архів.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Не вдалося відкрити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Не вдалося створити файл «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Не вдалося записати файл «%1». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Файл доступний лише для читання</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Редагує архів скомпільованих шрифтів гри Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>Архів, який слід відкрити.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» не є допустимим цілим числом</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Знайти:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Попередній (Shift+F3, Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Наступний (F3, Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Закрити (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не знайдено</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Текст для пошуку в клітинках усіх шрифтів</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Попередній</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступний</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Файл не знайдено в теці %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не вдається прочитати шрифт: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Бракує символів для мови %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Невідома мова «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 і ще %n символ</numerusform>
            <numerusform>%1 і ще %n символи</numerusform>
            <numerusform>%1 і ще %n символів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не вдається прочитати шрифт: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Перегляд шрифту</translation>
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
        <translation>%1, рядок %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Номер рядка</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Зберегти зміни</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Видалити рядок</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Новий рядок</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>Збережено: «%1»</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Зберегти зміни до «%1»?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Готово!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Повернути</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Відкрити…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Зберегти</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Зберегти &amp;як…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>&amp;Тека шрифтів…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Додати рядок</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Видалити р&amp;ядок</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Ви&amp;хід</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Знайти…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Знайти наступний</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Знайти попередній</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Про програму Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Відкрити архів, указаний у полі шляху</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Зберегти архів у той самий файл</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Зберегти архів у вибраний файл</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Вибрати теку, у якій шукати файли шрифтів із рядків</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Додати порожній рядок у кінці</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Видалити поточний рядок</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Відкрити архів, указаний у полі шляху (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Зберегти архів у вибраний файл (%1).
Зберегти в той самий файл: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Видалити поточний рядок (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Додати порожній рядок у кінці (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>&amp;Останні архіви</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редагування</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Повернути</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторити</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ви&amp;різати</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копіювати</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставити</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>В&amp;идалити</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Про програму Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Редактор архіву скомпільованих шрифтів гри Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Ліцензія: MIT, див. LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Немає відкритого архіву.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Немає поточного рядка.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Пошук файлу шрифту…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Файл не знайдено в теці %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Не вдається прочитати шрифт: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Недостатньо пам&apos;яті</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Шлях до архіву</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Шлях до архіву, який відкриває кнопка «Відкрити»</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Шрифти</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Шрифти архіву; у таблиці показано рядки вибраного шрифту</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Клітинка, яку змінить збереження, і рядок, для якого немає файлу шрифту або в шрифті бракує символів, повідомляють про це у своєму описі</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Рядки шрифту «%1»</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Рядки шрифту</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Символи поза %1 буде збережено як ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Довший за 65535 байтів: зберегти не вдасться</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Не ціле число в 32-бітному діапазоні: буде збережено 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Не True і не False: буде збережено False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Неприпустима кількість рядків</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Справді видалити рядок № %1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Забагато рядків</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Неприпустима кількість властивостей</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Індекс таблиці поза межами діапазону</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>Рядок не можна повернути до таблиці</translation>
    </message>
</context>
</TS>
