<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>QtDialogs</name>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>저장하지 않음</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Fonts Folder</source>
        <translation>글꼴 폴더</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
파일을 찾을 수 없습니다.
경로와 파일 이름을 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>archive</name>
    <message>
        <source>Stream read error</source>
        <translation>스트림 읽기 오류</translation>
    </message>
    <message>
        <source>Stream read error: %1</source>
        <translation>스트림 읽기 오류: %1</translation>
    </message>
    <message>
        <source>font %1 &quot;%2&quot;</source>
        <translation>글꼴 %1 &quot;%2&quot;</translation>
    </message>
    <message>
        <source>font %1</source>
        <translation>글꼴 %1</translation>
    </message>
    <message>
        <source>the directory</source>
        <translation>디렉터리</translation>
    </message>
    <message>
        <source>the directory entry of %1</source>
        <translation>%1의 디렉터리 항목</translation>
    </message>
    <message>
        <source>the name of %1</source>
        <translation>%1의 이름</translation>
    </message>
    <message>
        <source>the object of %1</source>
        <translation>%1의 개체</translation>
    </message>
    <message>
        <source>the rows of %1</source>
        <translation>%1의 행</translation>
    </message>
    <message>
        <source>the row count of %1</source>
        <translation>%1의 행 수</translation>
    </message>
    <message>
        <source>row %1 of %2</source>
        <translation>%2의 %1행</translation>
    </message>
    <message>
        <source>The archive has more font objects than fonts.</source>
        <translation>아카이브에 글꼴보다 글꼴 개체가 더 많습니다.</translation>
    </message>
    <message>
        <source>%1 ends at byte %2 of %3, in %4</source>
        <translation>%4 읽기 중 %1이(가) %2바이트에서 끝납니다(전체 %3바이트)</translation>
    </message>
    <message>
        <source>the archive</source>
        <translation>아카이브</translation>
    </message>
    <message>
        <source>The %1 value &apos;%2&apos; in row %3 of %4 is not a valid integer value.</source>
        <translation>%4의 %3행에 있는 %1 값 &apos;%2&apos;은(는) 올바른 정수 값이 아닙니다.</translation>
    </message>
    <message>
        <source>The %1 has too many rows.</source>
        <translation>%1의 행이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The %1 text in row %2 of %3 is longer than 65535 bytes.</source>
        <translation>%3의 %2행에 있는 %1 텍스트가 65535바이트보다 깁니다.</translation>
    </message>
    <message>
        <source>The archive has too many fonts.</source>
        <translation>아카이브에 글꼴이 너무 많습니다.</translation>
    </message>
    <message>
        <source>The name of %1 is longer than 65535 bytes.</source>
        <translation>%1의 이름이 65535바이트보다 깁니다.</translation>
    </message>
    <message>
        <source>The rows of %1 do not fit in the archive.</source>
        <translation>%1의 행이 아카이브에 들어가지 않습니다.</translation>
    </message>
    <message>
        <source>The font directory does not fit in the archive.</source>
        <translation>글꼴 디렉터리가 아카이브에 들어가지 않습니다.</translation>
    </message>
</context>
<context>
    <name>files</name>
    <message>
        <source>Cannot open file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일을 열 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일을 만들 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>&quot;%1&quot; 파일에 쓸 수 없습니다. %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>일반 파일이 아닙니다</translation>
    </message>
    <message>
        <source>The file is read-only</source>
        <translation>읽기 전용 파일입니다</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Edits the compiled fonts archive of Corvane (compiled_fonts.bin).</source>
        <translation>Corvane의 컴파일된 글꼴 아카이브(compiled_fonts.bin)를 편집합니다.</translation>
    </message>
    <message>
        <source>The archive to open.</source>
        <translation>열 아카이브입니다.</translation>
    </message>
</context>
<context>
    <name>numbers</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>&apos;%1&apos;은(는) 올바른 정수 값이 아닙니다</translation>
    </message>
</context>
<context>
    <name>qm::FindBar</name>
    <message>
        <source>Find:</source>
        <translation>찾기:</translation>
    </message>
    <message>
        <source>Previous (Shift+F3, Shift+Enter)</source>
        <translation>이전 (Shift+F3, Shift+Enter)</translation>
    </message>
    <message>
        <source>Next (F3, Enter)</source>
        <translation>다음 (F3, Enter)</translation>
    </message>
    <message>
        <source>Close (Esc)</source>
        <translation>닫기 (Esc)</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>찾을 수 없음</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>찾기</translation>
    </message>
    <message>
        <source>The text to look for in the cells of every font</source>
        <translation>모든 글꼴의 셀에서 찾을 텍스트</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>지우기</translation>
    </message>
</context>
<context>
    <name>qm::FontFileChecks</name>
    <message>
        <source>File not found under %1</source>
        <translation>다음 위치에서 파일을 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>읽을 수 있는 글꼴 파일이 아님: %1</translation>
    </message>
    <message>
        <source>Lacks %1 for %2</source>
        <translation>%2에 필요한 글자 없음: %1</translation>
    </message>
    <message>
        <source>Unknown language &quot;%1&quot;</source>
        <translation>알 수 없는 언어 &quot;%1&quot;</translation>
    </message>
    <message numerus="yes">
        <source>%1 and %n more</source>
        <comment>letters a font lacks</comment>
        <translation>
            <numerusform>%1 외 %n자</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qm::FontPreview</name>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>읽을 수 있는 글꼴 파일이 아님: %1</translation>
    </message>
    <message>
        <source>Font preview</source>
        <translation>글꼴 미리 보기</translation>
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
        <translation>%1, %2행</translation>
    </message>
</context>
<context>
    <name>qm::FontTableView</name>
    <message>
        <source>Row number</source>
        <translation>행 번호</translation>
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
        <translation>열기</translation>
    </message>
    <message>
        <source>Save Changes</source>
        <translation>변경 내용 저장</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>행 삭제</translation>
    </message>
    <message>
        <source>Add Row</source>
        <translation>행 추가</translation>
    </message>
    <message>
        <source>Saved &quot;%1&quot;</source>
        <translation>&quot;%1&quot;을(를) 저장했습니다</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot;?</source>
        <translation>&quot;%1&quot;의 변경 내용을 저장하시겠습니까?</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>완료되었습니다.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>다시 실행</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>열기(&amp;O)…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>저장(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>다른 이름으로 저장(&amp;A)…</translation>
    </message>
    <message>
        <source>&amp;Fonts Folder…</source>
        <translation>글꼴 폴더(&amp;F)…</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>행 추가(&amp;A)</translation>
    </message>
    <message>
        <source>De&amp;lete Row</source>
        <translation>행 삭제(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>끝내기(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <translation>찾기(&amp;F)…</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>다음 찾기</translation>
    </message>
    <message>
        <source>Find Previous</source>
        <translation>이전 찾기</translation>
    </message>
    <message>
        <source>&amp;About Quillmark</source>
        <translation>Quillmark 정보(&amp;A)</translation>
    </message>
    <message>
        <source>Open the archive named in the path box</source>
        <translation>경로 상자에 입력한 아카이브를 엽니다</translation>
    </message>
    <message>
        <source>Save the archive to its own file</source>
        <translation>아카이브를 원래 파일에 저장합니다</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose</source>
        <translation>아카이브를 선택한 파일에 저장합니다</translation>
    </message>
    <message>
        <source>Choose the folder that the rows&apos; font files are looked for in</source>
        <translation>행의 글꼴 파일을 찾을 폴더를 선택합니다</translation>
    </message>
    <message>
        <source>Add an empty row at the end</source>
        <translation>끝에 빈 행을 추가합니다</translation>
    </message>
    <message>
        <source>Delete the current row</source>
        <translation>현재 행을 삭제합니다</translation>
    </message>
    <message>
        <source>Open the archive named in the path box (%1)</source>
        <translation>경로 상자에 입력한 아카이브를 엽니다 (%1)</translation>
    </message>
    <message>
        <source>Save the archive to a file you choose (%1).
Save it to its own file: %2</source>
        <translation>아카이브를 선택한 파일에 저장합니다 (%1).
원래 파일에 저장: %2</translation>
    </message>
    <message>
        <source>Delete the current row (%1)</source>
        <translation>현재 행을 삭제합니다 (%1)</translation>
    </message>
    <message>
        <source>Add an empty row at the end (%1)</source>
        <translation>끝에 빈 행을 추가합니다 (%1)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>파일(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Recent Archives</source>
        <translation>최근 아카이브(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>편집(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>실행 취소(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>다시 실행(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>잘라내기(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>복사(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>붙여넣기(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>삭제(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>도움말(&amp;H)</translation>
    </message>
    <message>
        <source>About Quillmark</source>
        <translation>Quillmark 정보</translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;An editor of the compiled fonts archive of Corvane (compiled_fonts.bin).&lt;/p&gt;&lt;p&gt;Licence: MIT, see LICENSE.&lt;/p&gt;</source>
        <translation>&lt;p&gt;&lt;b&gt;Quillmark&lt;/b&gt; %1&lt;/p&gt;&lt;p&gt;Corvane의 컴파일된 글꼴 아카이브(compiled_fonts.bin) 편집기입니다.&lt;/p&gt;&lt;p&gt;라이선스: MIT, LICENSE를 참조하십시오.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>No archive is open.</source>
        <translation>열린 아카이브가 없습니다.</translation>
    </message>
    <message>
        <source>No row is current.</source>
        <translation>선택한 행이 없습니다.</translation>
    </message>
    <message>
        <source>Looking for the font file…</source>
        <translation>글꼴 파일을 찾는 중…</translation>
    </message>
    <message>
        <source>File not found under %1</source>
        <translation>다음 위치에서 파일을 찾을 수 없음: %1</translation>
    </message>
    <message>
        <source>Not a font that can be read: %1</source>
        <translation>읽을 수 있는 글꼴 파일이 아님: %1</translation>
    </message>
    <message>
        <source>Corvane - Quillmark</source>
        <translation>Corvane - Quillmark</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>메모리가 부족합니다</translation>
    </message>
    <message>
        <source>.</source>
        <comment>the full stop that the error box ends a message with</comment>
        <translation>.</translation>
    </message>
    <message>
        <source>Archive path</source>
        <translation>아카이브 경로</translation>
    </message>
    <message>
        <source>The path of the archive that Open reads</source>
        <translation>&apos;열기&apos;로 읽을 아카이브의 경로</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>The archive&apos;s fonts; the table shows the rows of the one chosen</source>
        <translation>아카이브의 글꼴. 표에는 선택한 글꼴의 행이 표시됩니다</translation>
    </message>
    <message>
        <source>A cell that a save would change, and a row whose font file is missing or lacks letters, say so in their description</source>
        <translation>저장하면 바뀌는 셀과, 글꼴 파일이 없거나 글자가 부족한 행은 설명에 그 사실이 표시됩니다</translation>
    </message>
    <message>
        <source>Rows of font &quot;%1&quot;</source>
        <translation>글꼴 &quot;%1&quot;의 행</translation>
    </message>
    <message>
        <source>Font rows</source>
        <translation>글꼴 행</translation>
    </message>
</context>
<context>
    <name>table</name>
    <message>
        <source>Characters outside %1 are saved as ?</source>
        <translation>%1에 없는 문자는 ?로 저장됩니다</translation>
    </message>
    <message>
        <source>Longer than 65535 bytes: the save will refuse it</source>
        <translation>65535바이트보다 깁니다: 저장할 수 없습니다</translation>
    </message>
    <message>
        <source>Not a whole number of the 32-bit range: saved as 0</source>
        <translation>32비트 범위의 정수가 아닙니다: 0으로 저장됩니다</translation>
    </message>
    <message>
        <source>Not True or False: saved as False</source>
        <translation>True 또는 False가 아닙니다: False로 저장됩니다</translation>
    </message>
    <message>
        <source>Invalid row count</source>
        <translation>잘못된 행 수</translation>
    </message>
    <message>
        <source>Do you really want to delete row #%1?</source>
        <translation>%1번 행을 정말 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Too many rows</source>
        <translation>행이 너무 많음</translation>
    </message>
    <message>
        <source>Invalid property count</source>
        <translation>잘못된 속성 수</translation>
    </message>
    <message>
        <source>Table index out of range</source>
        <translation>표 인덱스가 범위를 벗어남</translation>
    </message>
    <message>
        <source>The row cannot go back into the table</source>
        <translation>행을 표에 되돌릴 수 없음</translation>
    </message>
</context>
</TS>
