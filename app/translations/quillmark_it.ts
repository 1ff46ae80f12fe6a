<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Cartella dei font</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
File non trovato.
Verifica che sia stato inserito il nome corretto del file.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Errore di lettura del flusso</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Errore di lettura del flusso: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>font %1 «%2»</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>font %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>nella directory</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>nella voce di directory del %1</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>nel nome del %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>nell&apos;oggetto del %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>nelle righe del %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>nel numero di righe del %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>nella riga %1 del %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>L&apos;archivio contiene più oggetti font che font.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 termina al byte %2 di %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>l&apos;archivio</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>Il valore %1 «%2» nella riga %3 del %4 non è un valore intero valido.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>Il %1 ha troppe righe.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>Il testo %1 nella riga %2 del %3 supera i 65535 byte.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>L&apos;archivio contiene troppi font.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>Il nome del %1 supera i 65535 byte.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Le righe del %1 non entrano nell&apos;archivio.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>La directory dei font non entra nell&apos;archivio.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossibile scrivere il file «%1». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>Il file è di sola lettura</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Modifica l&apos;archivio dei font compilati di Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>L&apos;archivio da aprire.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» non è un valore intero valido</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Precedente (Shift+F3, Shift+Invio)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Successivo (F3, Invio)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Chiudi (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Non trovato</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>Il testo da cercare nelle celle di tutti i font</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Cancella</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>File non trovato in %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Font non leggibile: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Caratteri mancanti per %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Lingua sconosciuta «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 e %n altro</numerusform>
            <numerusform>%1 e altri %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Font non leggibile: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Anteprima del font</translation>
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
        <translation>%1, riga %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Numero di riga</translation>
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
        <translation>Apri</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Salva modifiche</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Elimina riga</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Nuova riga</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>«%1» salvato</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Salvare le modifiche a «%1»?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rifai</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Apri…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salva co&amp;me…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>Cartella dei &amp;font…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Nuova riga</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Eli&amp;mina riga</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>Tr&amp;ova…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Trova successivo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Trova precedente</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Apri l&apos;archivio indicato nel campo del percorso</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Salva l&apos;archivio nel suo file</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Salva l&apos;archivio in un file a scelta</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Scegli la cartella in cui cercare i file dei font delle righe</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Aggiungi una riga vuota alla fine</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Elimina la riga corrente</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Apri l&apos;archivio indicato nel campo del percorso (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Salva l&apos;archivio in un file a scelta (%1).
Salvalo nel suo file: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Elimina la riga corrente (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Aggiungi una riga vuota alla fine (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>Archivi &amp;recenti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ann&amp;ulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rifai</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Informazioni su Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un editor dell&apos;archivio dei font compilati di Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licenza: MIT, vedi LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Nessun archivio aperto.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Nessuna riga selezionata.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Ricerca del file del font…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>File non trovato in %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Font non leggibile: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria esaurita</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Percorso dell&apos;archivio</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>Il percorso dell&apos;archivio letto da Apri</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>I font dell&apos;archivio; la tabella mostra le righe di quello scelto</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Le celle che il salvataggio modificherebbe e le righe il cui file del font manca o non contiene tutti i caratteri lo indicano nella loro descrizione</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Righe del font «%1»</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Righe del font</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>I caratteri al di fuori di %1 vengono salvati come ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Più lungo di 65535 byte: il salvataggio lo rifiuterà</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Non è un numero intero a 32 bit: salvato come 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Né True né False: salvato come False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Numero di righe non valido</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Eliminare davvero la riga #%1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Troppe righe</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Numero di proprietà non valido</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Indice della tabella fuori intervallo</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>La riga non può tornare nella tabella</translation>
    </message>
</context>
</TS>
