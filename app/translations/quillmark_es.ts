<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Carpeta de fuentes</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Fichero no encontrado.
Verifique que el nombre del fichero es correcto.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Error de lectura del flujo</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Error de lectura del flujo: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>fuente %1 «%2»</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>fuente %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>el directorio</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>la entrada de directorio de la %1</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>el nombre de la %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>el objeto de la %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>las filas de la %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>el número de filas de la %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>la fila %1 de la %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>El archivo tiene más objetos de fuente que fuentes.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 termina en el byte %2 de %3, en %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>el archivo</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>El valor de %1 «%2» de la fila %3 de la %4 no es un valor entero válido.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>La %1 tiene demasiadas filas.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>El texto de %1 de la fila %2 de la %3 supera los 65535 bytes.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>El archivo tiene demasiadas fuentes.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>El nombre de la %1 supera los 65535 bytes.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>Las filas de la %1 no caben en el archivo.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>El directorio de fuentes no cabe en el archivo.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>No se puede abrir el fichero «%1». %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el fichero «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir en el fichero «%1». %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un fichero normal</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>El fichero es de solo lectura</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Edita el archivo de fuentes compiladas de Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>El archivo que se va a abrir.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Anterior (Mayúsculas+F3, Mayúsculas+Intro)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Siguiente (F3, Intro)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Cerrar (Escape)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>El texto que se busca en las celdas de todas las fuentes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Fichero no encontrado en %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Fuente no legible: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Faltan caracteres para %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Idioma desconocido «%1»</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 y %n más</numerusform>
            <numerusform>%1 y %n más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Fuente no legible: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Vista previa de la fuente</translation>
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
        <translation>%1, fila %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Número de fila</translation>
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
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Borrar fila</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>«%1» guardado</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>¿Guardar los cambios en «%1»?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Guardar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>Carpeta de &amp;fuentes…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Borrar &amp;fila</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>B&amp;uscar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Buscar siguiente</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Buscar anterior</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Acerca de Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Abrir el archivo indicado en el cuadro de ruta</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Guardar el archivo en su fichero de origen</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Guardar el archivo en el fichero que elija</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Elegir la carpeta en la que se buscan los ficheros de fuente de las filas</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Añadir una fila vacía al final</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Borrar la fila actual</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Abrir el archivo indicado en el cuadro de ruta (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Guardar el archivo en el fichero que elija (%1).
Guardarlo en su fichero de origen: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Borrar la fila actual (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Añadir una fila vacía al final (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Acerca de Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Un editor del archivo de fuentes compiladas de Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licencia: MIT, véase LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>No hay ningún archivo abierto.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>No hay ninguna fila seleccionada.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Buscando el fichero de fuente…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Fichero no encontrado en %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Fuente no legible: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Ruta del archivo</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>La ruta del archivo que lee Abrir</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>Las fuentes del archivo; la tabla muestra las filas de la elegida</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Las celdas que cambiarían al guardar y las filas cuyo fichero de fuente falta o carece de caracteres lo indican en su descripción</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Filas de la fuente «%1»</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Filas de la fuente</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Los caracteres fuera de %1 se guardan como ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Más de 65535 bytes: no se podrá guardar</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>No es un número entero de 32 bits: se guarda como 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Ni True ni False: se guarda como False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Número de filas no válido</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>¿Seguro que desea borrar la fila #%1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Demasiadas filas</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Número de propiedades no válido</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Índice de tabla fuera de rango</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>La fila no puede volver a la tabla</translation>
    </message>
</context>
</TS>
