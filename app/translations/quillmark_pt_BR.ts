<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Não salvar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>Pasta de fontes</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Arquivo não encontrado.
Verifique se foi indicado um nome correto para o arquivo.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>Erro de leitura do fluxo</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>Erro de leitura do fluxo: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>fonte %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>fonte %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>no diretório de fontes</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>na entrada da %1 no diretório</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>no nome da %1</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>no objeto da %1</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>nas linhas da %1</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>no número de linhas da %1</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>na linha %1 da %2</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>O arquivo tem mais objetos de fonte do que fontes.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1 termina no byte %2 de %3, %4</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>o arquivo</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>O valor de %1 &quot;%2&quot; na linha %3 da %4 não é um número inteiro válido.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>A %1 tem linhas demais.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>O texto de %1 na linha %2 da %3 tem mais de 65535 bytes.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>O arquivo tem fontes demais.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>O nome da %1 tem mais de 65535 bytes.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>As linhas da %1 não cabem no arquivo.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>O diretório de fontes não cabe no arquivo.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Não é possível gravar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>O arquivo é somente leitura</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Edita o arquivo de fontes compiladas do Corvane (compiled_fonts.bin).</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>O arquivo a abrir.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&quot;%1&quot; não é um valor inteiro válido</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>Localizar:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>Anterior (Shift+F3, Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>Próximo (F3, Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>Fechar (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>O texto a procurar nas células de todas as fontes</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>Arquivo não encontrado em %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Não é uma fonte legível: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>Faltam caracteres para o idioma %2: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>Idioma desconhecido &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 e mais %n caractere</numerusform>
            <numerusform>%1 e mais %n caracteres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Não é uma fonte legível: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>Visualização da fonte</translation>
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
        <translation>%1, linha %2</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>Número da linha</translation>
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
        <translation>Salvar alterações</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Excluir linha</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>Nova linha</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>&quot;%1&quot; salvo</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>Salvar as alterações em &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Concluído!</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>&amp;Pasta de fontes…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Adicionar linha</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>Excluir li&amp;nha</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>&amp;Localizar…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Localizar próximo</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>Localizar anterior</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>&amp;Sobre o Quillmark</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>Abre o arquivo indicado na caixa de caminho</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>Salva as alterações no próprio arquivo</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>Salva o arquivo onde você escolher</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>Escolhe a pasta onde são procurados os arquivos de fonte das linhas</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>Adiciona uma linha vazia no final</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>Exclui a linha atual</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>Abre o arquivo indicado na caixa de caminho (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>Salva o arquivo onde você escolher (%1).
Para salvar no próprio arquivo: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>Exclui a linha atual (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>Adiciona uma linha vazia no final (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>Arquivos &amp;recentes</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Recor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;olar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;xcluir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Sobre o Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Um editor do arquivo de fontes compiladas do Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licença: MIT, veja LICENSE.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>Nenhum arquivo está aberto.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>Não há linha atual.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>Procurando o arquivo da fonte…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>Arquivo não encontrado em %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>Não é uma fonte legível: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>Caminho do arquivo</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>O caminho do arquivo que o botão Abrir lê</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>As fontes do arquivo; a tabela mostra as linhas da fonte escolhida</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>Uma célula que o salvamento alteraria e uma linha cujo arquivo de fonte falta ou não tem todos os caracteres informam isso em sua descrição</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>Linhas da fonte &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>Linhas da fonte</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>Caracteres fora de %1 são salvos como ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>Mais de 65535 bytes: não será possível salvar</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>Não é um número inteiro de 32 bits: salvo como 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>Nem True nem False: salvo como False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>Número de linhas inválido</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>Deseja realmente excluir a linha nº %1?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>Linhas demais</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>Número de propriedades inválido</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>Índice da tabela fora do intervalo</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>A linha não pode voltar para a tabela</translation>
    </message>
</context>
</TS>
