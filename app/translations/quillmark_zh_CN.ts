<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>字体文件夹</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
文件未找到。
请检查指定的文件名是否正确。</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>流读取错误</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>流读取错误：%1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>字体 %1“%2”</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>字体 %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>%1的目录项</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>%1的名称</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>%1的对象</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>%1的行</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>%1的行数</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>%2的第 %1 行</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>归档文件中的字体对象多于字体。</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1在读取%4时结束于第 %2 字节（共 %3 字节）</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>归档文件</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>%4的第 %3 行中的 %1 值“%2”不是有效的整数值。</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>%1的行数过多。</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>%3的第 %2 行中的 %1 文本超过 65535 字节。</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>归档文件中的字体过多。</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>%1的名称超过 65535 字节。</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>%1的行超出了归档文件的容量。</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>字体目录超出了归档文件的容量。</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>无法打开文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>无法创建文件“%1”。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>无法写入文件“%1”。%2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>不是常规文件</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>文件为只读</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>编辑 Corvane 的已编译字体归档文件（compiled_fonts.bin）。</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>要打开的归档文件。</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>“%1”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>上一个（Shift+F3、Shift+回车）</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>下一个（F3、回车）</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>关闭（Esc）</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>要在所有字体的单元格中查找的文本</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>在以下位置未找到文件：%1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>不是可读取的字体文件：%1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>缺少 %2 所需的字符：%1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>未知语言“%1”</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 以及另外 %n 个</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>不是可读取的字体文件：%1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>字体预览</translation>
    </message>
</context>
<context>
    <name>qm::FontTableModel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1, row %2</source>
        <translation>%1，第 %2 行</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>行号</translation>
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
        <translation>打开</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>添加行</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>已保存“%1”</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>是否保存对“%1”的更改？</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>已完成。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤消</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>打开(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>另存为(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>字体文件夹(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>添加行(&amp;A)</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>删除行(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>查找(&amp;F)…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>查找下一个</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>查找上一个</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>关于 Quillmark(&amp;A)</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>打开路径框中指定的归档文件</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>将归档文件保存到原文件</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>将归档文件保存到所选的文件</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>选择用于查找各行字体文件的文件夹</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>在末尾添加空行</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>删除当前行</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>打开路径框中指定的归档文件（%1）</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>将归档文件保存到所选的文件（%1）。
保存到原文件：%2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>删除当前行（%1）</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>在末尾添加空行（%1）</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>最近的归档文件(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤消(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>关于 Quillmark</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Corvane 已编译字体归档文件（compiled_fonts.bin）的编辑器。&lt;/p&gt;&lt;p&gt;许可证：MIT，详见 LICENSE。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>未打开归档文件。</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>未选择行。</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>正在查找字体文件…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>在以下位置未找到文件：%1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>不是可读取的字体文件：%1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>归档文件路径</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>“打开”所读取的归档文件的路径</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>归档文件中的字体；表格显示所选字体的行</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>保存时会被更改的单元格，以及字体文件缺失或缺少字符的行，会在其描述中注明</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>字体“%1”的行</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>字体行</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>%1 以外的字符将保存为 ?</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>超过 65535 字节：保存时将被拒绝</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>不是 32 位范围内的整数：将保存为 0</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>既不是 True 也不是 False：将保存为 False</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>行数无效</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>您确定要删除第 %1 行吗？</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>行数过多</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>属性数无效</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>表格索引超出范围</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>该行无法放回表格</translation>
    </message>
</context>
</TS>
