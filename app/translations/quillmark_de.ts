<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Schriftartenordner</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Die Datei konnte nicht gefunden werden.
Stellen Sie sicher, dass der Dateiname richtig ist.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Lesefehler im Datenstrom</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Lesefehler im Datenstrom: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>Schriftart %1 „%2“</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>Schriftart %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>im Verzeichnis</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>im Verzeichniseintrag von %1</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>im Namen von %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>im Objekt von %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>in den Zeilen von %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>in der Zeilenanzahl von %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>in Zeile %1 von %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>Das Archiv enthält mehr Schriftartobjekte als Schriftarten.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 endet bei Byte %2 von %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>das Archiv</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>Der %1-Wert „%2“ in Zeile %3 von %4 ist kein gültiger Ganzzahlwert.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>%1 hat zu viele Zeilen.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Der %1-Text in Zeile %2 von %3 ist länger als 65535 Byte.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>Das Archiv enthält zu viele Schriftarten.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Der Name von %1 ist länger als 65535 Byte.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Die Zeilen von %1 passen nicht in das Archiv.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>Das Schriftartenverzeichnis passt nicht in das Archiv.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Die Datei ist schreibgeschützt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Bearbeitet das Archiv der kompilierten Schriftarten von Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>Das zu öffnende Archiv.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist kein gültiger Ganzzahlwert</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Vorheriger Treffer (Umschalt+F3, Umschalt+Eingabe)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Nächster Treffer (F3, Eingabe)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Schließen (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Der Text, der in den Zellen aller Schriftarten gesucht wird</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Vorheriger Treffer</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Treffer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Datei in %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Keine lesbare Schriftdatei: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Fehlende Zeichen für %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Unbekannte Sprache „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 und %n weiteres</numerusform>
            <numerusform>%1 und %n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Keine lesbare Schriftdatei: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Vorschau der Schriftart</translation>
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
        <translation>%1, Zeile %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Zeilennummer</translation>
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
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Neue Zeile</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>„%1“ gespeichert</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Änderungen an „%1“ speichern?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fertig!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Öffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>Schriftarten&amp;ordner…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Neue Zeile</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Zeile l&amp;öschen</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Suchen…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Über Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Das im Pfadfeld angegebene Archiv öffnen</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Das Archiv in seiner eigenen Datei speichern</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Das Archiv in einer Datei Ihrer Wahl speichern</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Den Ordner wählen, in dem die Schriftdateien der Zeilen gesucht werden</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Eine leere Zeile am Ende anfügen</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Die aktuelle Zeile löschen</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Das im Pfadfeld angegebene Archiv öffnen (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Das Archiv in einer Datei Ihrer Wahl speichern (%1).
In seiner eigenen Datei speichern: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Die aktuelle Zeile löschen (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Eine leere Zeile am Ende anfügen (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>&amp;Zuletzt geöffnete Archive</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Einf&amp;ügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Über Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Ein Editor für das Archiv der kompilierten Schriftarten von Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Lizenz: MIT, siehe LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Kein Archiv geöffnet.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Keine Zeile ausgewählt.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Schriftdatei wird gesucht…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Datei in %1 nicht gefunden</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Keine lesbare Schriftdatei: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Arbeitsspeicher</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Archivpfad</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Der Pfad des Archivs, das „Öffnen“ liest</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriftarten</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Die Schriftarten des Archivs; die Tabelle zeigt die Zeilen der gewählten</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Zellen, die beim Speichern geändert würden, und Zeilen, deren Schriftdatei fehlt oder denen Zeichen fehlen, weisen in ihrer Beschreibung darauf hin</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Zeilen der Schriftart „%1“</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Zeilen der Schriftart</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Zeichen außerhalb von %1 werden als ? gespeichert</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Länger als 65535 Byte: lässt sich nicht speichern</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Keine ganze Zahl im 32-Bit-Bereich: wird als 0 gespeichert</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Weder True noch False: wird als False gespeichert</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Ungültige Zeilenanzahl</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Möchten Sie Zeile #%1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Zu viele Zeilen</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Ungültige Anzahl von Eigenschaften</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Tabellenindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>Die Zeile kann nicht wieder in die Tabelle eingefügt werden</translation>
    </message>
</context>
</TS>
