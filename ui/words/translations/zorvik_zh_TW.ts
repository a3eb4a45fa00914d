<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>FactWords</name>
    <message>
        <source>%1, %2</source>
        <comment>two parts of a list, as in: 14 facts asked, 10 right at the first try</comment>
        <translation>%1，%2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln second(s)</source>
        <comment>how long a right answer took</comment>
        <translation>
            <numerusform>%Ln秒</numerusform>
        </translation>
    </message>
    <message>
        <source>·</source>
        <comment>the sign in the square of a fact not asked in this run: a quiet dot</comment>
        <translation>·</translation>
    </message>
    <message>
        <source>?</source>
        <comment>the sign in the square of a fact asked but not answered right yet</comment>
        <translation>?</translation>
    </message>
    <message>
        <source>✓</source>
        <comment>the sign in the square of a fact answered right at the first try: the mark your school uses for right</comment>
        <translation>✓</translation>
    </message>
    <message>
        <source>H</source>
        <comment>the sign in the square of a fact answered right with the hint on screen: the first letter of the word Hint</comment>
        <translation>提</translation>
    </message>
    <message>
        <source>not asked</source>
        <comment>how a fact went: not asked in this run</comment>
        <translation>沒出過</translation>
    </message>
    <message numerus="yes">
        <source>not right yet, %Ln wrong try(ies)</source>
        <comment>how a fact went</comment>
        <translation>
            <numerusform>還沒答對，錯了%Ln次</numerusform>
        </translation>
    </message>
    <message>
        <source>left unanswered</source>
        <comment>how a fact went: practice was started again while it waited</comment>
        <translation>沒作答就跳過了</translation>
    </message>
    <message>
        <source>not answered yet</source>
        <comment>how a fact went: it is the question on screen</comment>
        <translation>還沒回答</translation>
    </message>
    <message>
        <source>right at the first try</source>
        <comment>how a fact went</comment>
        <translation>一次就答對</translation>
    </message>
    <message numerus="yes">
        <source>right after %Ln wrong try(ies)</source>
        <comment>how a fact went</comment>
        <translation>
            <numerusform>錯了%Ln次後答對</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>right with the hint, after %Ln wrong try(ies)</source>
        <comment>how a fact went</comment>
        <translation>
            <numerusform>看提示答對，之前錯了%Ln次</numerusform>
        </translation>
    </message>
    <message>
        <source>right with the hint</source>
        <comment>how a fact went: the hearts were on screen</comment>
        <translation>看提示答對</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a fact and how it went, as in: 7 times 8: right at the first try</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>No facts asked yet.</source>
        <comment>the summary of the run before the first question</comment>
        <translation>還沒有出題。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln fact(s) asked</source>
        <comment>the summary of the run</comment>
        <translation>
            <numerusform>出了%Ln題</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln right at the first try</source>
        <comment>the summary of the run: how many facts</comment>
        <translation>
            <numerusform>%Ln題一次就答對</numerusform>
        </translation>
    </message>
    <message>
        <source>slowest: %1</source>
        <comment>the summary of the run: the fact whose right answer took longest</comment>
        <translation>最慢：%1</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>the summary of the run: the counts, then the slowest fact</comment>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>asked, not right yet</source>
        <comment>the key to the sign of a fact not answered right</comment>
        <translation>出過，還沒答對</translation>
    </message>
</context>
<context>
    <name>HintPicture</name>
    <message>
        <source>Hint: %1 of %2</source>
        <comment>what the hint shows: %1 is the rows, %2 the hearts in each</comment>
        <translation>提示：%1，每排 %2</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s)</source>
        <comment>the rows of the hint</comment>
        <translation>
            <numerusform>%Ln 排</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln heart(s)</source>
        <comment>the hearts in each row of the hint</comment>
        <translation>
            <numerusform>%Ln 顆愛心</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the running totals, as in 4, 8, 12</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>%spellout-cardinal</source>
        <comment>not shown: the name of ICU&apos;s rules that spell the count of the hint&apos;s rows for the voice, in the form the word for row needs, as %spellout-cardinal-feminine; %digits keeps the digits</comment>
        <translation>%spellout-cardinal-alternate2</translation>
    </message>
    <message>
        <source>%spellout-cardinal</source>
        <comment>not shown: the name of ICU&apos;s rules that spell the count of the hearts in a row for the voice, in the form the word for heart needs, as %spellout-cardinal-neuter; %digits keeps the digits</comment>
        <translation>%spellout-cardinal-alternate2</translation>
    </message>
    <message>
        <source>Hint: %1 of %2</source>
        <comment>what the hint shows when it has a single row: %1 is that one row, %2 the hearts in it</comment>
        <translation>提示：%1，有 %2</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>Options</source>
        <comment>title of the settings window</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Type of Questions</source>
        <translation>出題方式</translation>
    </message>
    <message>
        <source>In order:  %1  X  %2,   %2  X  %2,  %2  X %3  etc.</source>
        <comment>the multipliers come in order: 1 X 2, 2 X 2, 3 X 2 and so on</comment>
        <translation>按順序：%1 × %2、%2 × %2、%3 × %2 等</translation>
    </message>
    <message>
        <source>Random order: all mixed up</source>
        <translation>隨機出題：全部打亂</translation>
    </message>
    <message>
        <source>Hints</source>
        <comment>frame of the choices of how hints come</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Always show hints</source>
        <translation>一直顯示提示</translation>
    </message>
    <message>
        <source>Never Show Hints</source>
        <translation>不顯示提示</translation>
    </message>
    <message>
        <source>Show when &quot;Hints&quot; button is clicked</source>
        <comment>the button is the main window&apos;s Hint button</comment>
        <translation>按下「提示」按鈕時顯示</translation>
    </message>
    <message>
        <source>Start Practice</source>
        <translation>開始練習</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>開始測驗</translation>
    </message>
    <message>
        <source>Test Me on:</source>
        <comment>frame of the choices of tables</comment>
        <translation>考考我：</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <comment>one table: %1&apos;s questions are 1 X %1, 2 X %1 ...</comment>
        <translation>%1的乘法</translation>
    </message>
    <message>
        <source>%1&apos;s to %2&apos;s</source>
        <comment>the tables from %1 (always 1) up to %2</comment>
        <translation>%1到%2的乘法</translation>
    </message>
</context>
<context>
    <name>Phrasebook</name>
    <message>
        <source>Right:   %1</source>
        <comment>score: how many answers were right</comment>
        <translation>答對：   %1</translation>
    </message>
    <message>
        <source>Wrong:   %1</source>
        <comment>score: how many answers were wrong</comment>
        <translation>答錯：   %1</translation>
    </message>
    <message numerus="yes">
        <source>Time so far:   %Ln  seconds</source>
        <comment>score: seconds since the start</comment>
        <translation>
            <numerusform>時間：   %Ln  秒</numerusform>
        </translation>
    </message>
    <message>
        <source>Number of Questions:   %1</source>
        <comment>score: how many questions came before this one</comment>
        <translation>題數：   %1</translation>
    </message>
    <message>
        <source>Please enter a number as your answer!</source>
        <translation>答案要填數字！</translation>
    </message>
    <message>
        <source> Well done! Press ENTER for the next question</source>
        <translation> 真棒！按 ENTER 到下一題</translation>
    </message>
    <message>
        <source> Sorry, press ENTER to try again</source>
        <translation> 可惜！按 ENTER 再試一次</translation>
    </message>
    <message>
        <source>%1 + %2</source>
        <comment>a sum in the explanation of a wrong answer, as in 7 + 8</comment>
        <translation>%1 + %2</translation>
    </message>
    <message>
        <source>%1 plus %2</source>
        <comment>a sum as the voice says it in the explanation of a wrong answer, as in 7 plus 8</comment>
        <translation>%1加%2</translation>
    </message>
    <message>
        <source>%1 is %2 with its digits the other way round.</source>
        <comment>explains a wrong answer: %1 the answer, %2 the right answer, whose digits the answer has in the other order, as in 65 and 56</comment>
        <translation>%1 是把 %2 的數字倒過來寫。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2. %3 has %Ln more row(s).</source>
        <comment>explains a wrong answer, as in 48 is 6 X 8. 7 X 8 has 1 more row.: %1 the answer, %2 the multiplication it is, %3 the question, both with the question&apos;s sign, %Ln how many rows more the question has</comment>
        <translation>
            <numerusform>%1 是 %2 的答案。%3 多 %Ln 排。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2. %3 has %Ln fewer row(s).</source>
        <comment>explains a wrong answer, as in 64 is 8 X 8. 7 X 8 has 1 fewer row.: %1 the answer, %2 the multiplication it is, %3 the question, both with the question&apos;s sign, %Ln how many rows fewer the question has</comment>
        <translation>
            <numerusform>%1 是 %2 的答案。%3 少 %Ln 排。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2. %3 has %Ln more heart(s) in each row.</source>
        <comment>explains a wrong answer, as in 49 is 7 X 7. 7 X 8 has 1 more heart in each row.: %1 the answer, %2 the multiplication it is, %3 the question, both with the question&apos;s sign, %Ln how many hearts more each row of the question has</comment>
        <translation>
            <numerusform>%1 是 %2 的答案。%3 每排多 %Ln 顆愛心。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2. %3 has %Ln fewer heart(s) in each row.</source>
        <comment>explains a wrong answer, as in 63 is 7 X 9. 7 X 8 has 1 fewer heart in each row.: %1 the answer, %2 the multiplication it is, %3 the question, both with the question&apos;s sign, %Ln how many hearts fewer each row of the question has</comment>
        <translation>
            <numerusform>%1 是 %2 的答案。%3 每排少 %Ln 顆愛心。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is %2. %3 is %Ln row(s) of %4.</source>
        <comment>explains a wrong answer, as in 15 is 7 + 8. 7 X 8 is 7 rows of 8 hearts.: %1 the answer, %2 the sum or the multiplication it is, %3 the question, both multiplications with the question&apos;s sign, %Ln how many rows the question is, %4 how many hearts in each row, as the hint counts them (8 hearts)</comment>
        <translation>
            <numerusform>%1 是 %2 的答案。%3 是 %Ln 排，每排 %4。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>Read aloud</source>
        <comment>the switch that reads the questions aloud</comment>
        <translation>朗讀</translation>
    </message>
    <message>
        <source>Reading aloud is getting ready.</source>
        <comment>the read-aloud switch waits for the voice</comment>
        <translation>朗讀正在準備中。</translation>
    </message>
    <message>
        <source>Reading aloud needs the speech service, which is missing or did not start.</source>
        <comment>why the read-aloud switch is disabled</comment>
        <translation>朗讀需要語音服務，但它沒有安裝或沒有啟動。</translation>
    </message>
    <message>
        <source>There is no voice here that reads this language.</source>
        <comment>why the read-aloud switch is disabled</comment>
        <translation>這裡沒有能讀這種語言的聲音。</translation>
    </message>
    <message>
        <source>Read aloud (%1). %2 reads the question again.</source>
        <comment>the read-aloud switch&apos;s tooltip; %1 and %2 are keys</comment>
        <translation>朗讀（%1）。按 %2 再讀一次題目。</translation>
    </message>
    <message>
        <source>The speech service has stopped. Reading aloud goes on when it is back.</source>
        <comment>the read-aloud switch while the speech service is away</comment>
        <translation>語音服務停止了。等它恢復後，朗讀會繼續。</translation>
    </message>
    <message>
        <source>The speech service did not start in time. Zorvik tries again by itself.</source>
        <comment>why the read-aloud switch is disabled</comment>
        <translation>語音服務沒有及時啟動。Zorvik 會自己再試。</translation>
    </message>
</context>
<context>
    <name>RunGlance</name>
    <message>
        <source>This run at a glance</source>
        <comment>the window that shows how each fact of the tables went in this run</comment>
        <translation>本輪一覽</translation>
    </message>
</context>
<context>
    <name>Zorvik</name>
    <message>
        <source>X</source>
        <comment>the multiplication sign between the numbers</comment>
        <translation>×</translation>
    </message>
    <message>
        <source>=</source>
        <comment>the equals sign before the answer box</comment>
        <translation>=</translation>
    </message>
    <message>
        <source>Right answer</source>
        <comment>the smiling face shown for a right answer</comment>
        <translation>答對了</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the button that draws the hearts</comment>
        <translation>提示</translation>
    </message>
    <message>
        <source>Type in your answer then press enter.</source>
        <translation>輸入答案，再按 Enter。</translation>
    </message>
    <message>
        <source>Answer</source>
        <comment>the box where the answer is typed</comment>
        <translation>答案</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>檔案(&amp;F)</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu command that ends the program</comment>
        <translation>結束</translation>
    </message>
    <message>
        <source>Settings</source>
        <comment>menu</comment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Options mode</source>
        <comment>menu command that opens the settings window</comment>
        <translation>打開設定</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>說明(&amp;H)</translation>
    </message>
    <message>
        <source>About </source>
        <comment>menu command that opens the About window</comment>
        <translation>關於 Zorvik</translation>
    </message>
    <message>
        <source>Score So Far</source>
        <translation>目前得分</translation>
    </message>
    <message>
        <source>Sorry you cannot change settings during a quiz!</source>
        <translation>抱歉，測驗時不能改設定！</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <comment>the question as a screen reader says it, as in 5 times 11</comment>
        <translation>%1乘%2</translation>
    </message>
    <message>
        <source>. Right %1, wrong %2</source>
        <comment>the score, said after the question</comment>
        <translation>。答對 %1 題，答錯 %2 題</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a button&apos;s tooltip: what it opens, then its key</comment>
        <translation>%1（%2）</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About </source>
        <comment>title of the About window</comment>
        <translation>關於 Zorvik</translation>
    </message>
    <message>
        <source>Smiling face</source>
        <translation>笑臉</translation>
    </message>
    <message>
        <source>Zorvik 2000 Version 1.0</source>
        <comment>Zorvik 2000 is the name</comment>
        <translation>Zorvik 2000 版本 1.0</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>the button that closes the About window</comment>
        <translation>確定</translation>
    </message>
</context>
</TS>
