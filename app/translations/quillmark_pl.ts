<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the archive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::FontTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>qm::MainWindow</name>
    <message>
        <source>Corvane - Quillmark (compiled_fonts.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
