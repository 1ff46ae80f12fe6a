<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nie zachowuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Katalog czcionek</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Brak pliku.
Sprawdź podaną nazwę pliku.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Błąd odczytu strumienia</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Błąd odczytu strumienia: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>czcionki nr %1 „%2”</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>czcionki nr %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>w katalogu czcionek</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>we wpisie %1 w katalogu</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>w nazwie %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>w obiekcie %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>w wierszach %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>w liczbie wierszy %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>w wierszu %1 %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>Archiwum zawiera więcej obiektów czcionek niż czcionek.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 kończy się na bajcie %2 z %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>archiwum</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>Wartość %1 „%2” w wierszu %3 %4 nie jest prawidłową liczbą całkowitą.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>Liczba wierszy %1 jest zbyt duża.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Tekst %1 w wierszu %2 %3 jest dłuższy niż 65535 bajtów.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>Archiwum zawiera zbyt wiele czcionek.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Nazwa %1 jest dłuższa niż 65535 bajtów.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Wiersze %1 nie mieszczą się w archiwum.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>Katalog czcionek nie mieści się w archiwum.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Nie można otworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Nie można utworzyć pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Nie można zapisać pliku „%1”. %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Plik jest tylko do odczytu</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Edytuje archiwum skompilowanych czcionek gry Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>Archiwum do otwarcia.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1” nie jest prawidłową liczbą całkowitą</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Poprzedni (Shift+F3, Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Następny (F3, Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Zamknij (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Tekst do wyszukania w komórkach wszystkich czcionek</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Nie znaleziono pliku w katalogu %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Nieczytelny plik czcionki: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Brak znaków dla języka %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Nieznany język „%1”</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 i jeszcze %n znak</numerusform>
            <numerusform>%1 i jeszcze %n znaki</numerusform>
            <numerusform>%1 i jeszcze %n znaków</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Nieczytelny plik czcionki: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Podgląd czcionki</translation>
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
        <translation>%1, wiersz %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Numer wiersza</translation>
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
        <translation>Otwórz</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Zachowaj zmiany</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Usuń wiersz</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Dodaj wiersz</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>Zachowano „%1”</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Zachować zmiany w „%1”?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Otwórz…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zachowaj</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Zachowaj &amp;jako…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>Katalog &amp;czcionek…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Dodaj wiersz</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Usuń wi&amp;ersz</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Znajdź…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Znajdź następny</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Znajdź poprzedni</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;O programie Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Otwórz archiwum podane w polu ścieżki</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Zachowaj archiwum w tym samym pliku</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Zachowaj archiwum w wybranym pliku</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Wybierz katalog, w którym są szukane pliki czcionek podane w wierszach</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Dodaj pusty wiersz na końcu</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Usuń bieżący wiersz</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Otwórz archiwum podane w polu ścieżki (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Zachowaj archiwum w wybranym pliku (%1).
Zachowaj je w tym samym pliku: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Usuń bieżący wiersz (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Dodaj pusty wiersz na końcu (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>Ostatnie &amp;archiwa</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>W&amp;ytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>S&amp;kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Usuń</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>O programie Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Edytor archiwum skompilowanych czcionek gry Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licencja: MIT, zob. LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Nie otwarto żadnego archiwum.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Nie wybrano żadnego wiersza.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Szukanie pliku czcionki…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Nie znaleziono pliku w katalogu %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Nieczytelny plik czcionki: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Brak pamięci</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Ścieżka archiwum</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Ścieżka archiwum, które wczyta przycisk Otwórz</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Czcionki</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Czcionki archiwum; tabela pokazuje wiersze wybranej czcionki</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Opis komórki, którą zmieni zachowanie archiwum, oraz wiersza, którego pliku czcionki brak lub którego czcionce brakuje znaków, mówi o tym</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Wiersze czcionki „%1”</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Wiersze czcionki</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Znaki spoza %1 zostaną zachowane jako ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Dłuższy niż 65535 bajtów: nie da się go zachować</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Nie jest liczbą całkowitą z zakresu 32 bitów: zostanie zachowane 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Ani True, ani False: zostanie zachowane False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Nieprawidłowa liczba wierszy</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Czy na pewno usunąć wiersz nr %1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Za dużo wierszy</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Nieprawidłowa liczba właściwości</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Indeks tabeli poza zakresem</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>Nie można przywrócić wiersza do tabeli</translation>
    </message>
</context>
</TS>
