<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>フォントフォルダ</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
ファイルが見つかりません。
正しいファイル名が入力されているかを確認してください。</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>ストリーム読み込みエラー</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>ストリーム読み込みエラー: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>フォント %1「%2」</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>フォント %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>ディレクトリ</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>%1のディレクトリエントリ</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>%1の名前</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>%1のオブジェクト</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>%1の行</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>%1の行数</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>%2の %1 行目</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>アーカイブ内のフォントオブジェクトの数がフォントの数を超えています。</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%1は%4の読み込み中に %2 バイト目で終わっています（全 %3 バイト）</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>アーカイブ</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>%4の %3 行目の %1 の値「%2」は有効な整数値ではありません。</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>%1の行が多すぎます。</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>%3の %2 行目の %1 のテキストが 65535 バイトを超えています。</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>アーカイブ内のフォントが多すぎます。</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>%1の名前が 65535 バイトを超えています。</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>%1の行がアーカイブに収まりません。</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>フォントディレクトリがアーカイブに収まりません。</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を開けません。%2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」を作成できません。%2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>ファイル「%1」に書き込めません。%2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>ファイルは読み取り専用です</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Corvane のコンパイル済みフォントアーカイブ (compiled_fonts.bin) を編集します。</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>開くアーカイブ。</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>「%1」は有効な整数値ではありません</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>検索:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>前へ (Shift+F3、Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>次へ (F3、Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>閉じる (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>すべてのフォントのセルから探すテキスト</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>次の場所にファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>読み込めるフォントファイルではありません: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>%2 に必要な文字がありません: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>不明な言語「%1」</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 ほか %n 文字</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>読み込めるフォントファイルではありません: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>フォントのプレビュー</translation>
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
        <translation>%1、%2 行目</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>行番号</translation>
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
        <translation>開く</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>変更を保存</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行を削除</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>行を追加</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>「%1」を保存しました</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>「%1」への変更を保存しますか？</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>完了しました。</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直す</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>開く(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>名前を付けて保存(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>フォントフォルダ(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>行を追加(&amp;A)</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>行を削除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>検索(&amp;F)…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>次を検索</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>前を検索</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>Quillmark について(&amp;A)</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>パス欄に入力したアーカイブを開きます</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>アーカイブを元のファイルに上書き保存します</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>アーカイブを指定したファイルに保存します</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>各行のフォントファイルを探すフォルダを選択します</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>末尾に空の行を追加します</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>現在の行を削除します</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>パス欄に入力したアーカイブを開きます (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>アーカイブを指定したファイルに保存します (%1)。
元のファイルに上書き保存: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>現在の行を削除します (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>末尾に空の行を追加します (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>最近使ったアーカイブ(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>削除(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Quillmark について</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Corvane のコンパイル済みフォントアーカイブ (compiled_fonts.bin) のエディタです。&lt;/p&gt;&lt;p&gt;ライセンス: MIT。LICENSE をご覧ください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>アーカイブが開かれていません。</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>行が選択されていません。</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>フォントファイルを探しています…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>次の場所にファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>読み込めるフォントファイルではありません: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>メモリが不足しています</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>。</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>アーカイブのパス</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>「開く」で読み込むアーカイブのパス</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>アーカイブのフォント。選択したフォントの行がテーブルに表示されます</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>保存で変わるセルと、フォントファイルがないか文字が足りない行は、説明にその旨が示されます</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>フォント「%1」の行</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>フォントの行</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>%1 にない文字は ? として保存されます</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>65535 バイトを超えています: 保存できません</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>32 ビットの範囲の整数ではありません: 0 として保存されます</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>True でも False でもありません: False として保存されます</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>行数が無効です</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>%1 行目を削除してもよろしいですか？</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>行が多すぎます</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>プロパティ数が無効です</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>テーブルのインデックスが範囲外です</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>この行はテーブルに戻せません</translation>
    </message>
</context>
</TS>
