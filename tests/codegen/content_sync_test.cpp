// Table cells, text-box text and edit-box text carried into the page
// source in place.
#include "codegen/content_sync.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "codegen/design_fixture.h"

namespace corvane {
namespace {

using testing::FakeComponent;
using testing::FakeComponentReader;

// A page of the given UTF-8 lines, each ended by CR LF, as GB2312.
Text page_of(std::initializer_list<std::string_view> lines) {
  // The last line gets its CR LF as well, so expected pages end in a line break, and an empty list
  // gives an empty page.
  Text page;
  for (std::string_view l : lines) page += gb(l) + "\r\n";
  return page;
}

// The text made here has the form that patch_table_rows takes as its rows: whole lines, the last
// one ended too. An empty cell keeps its pair of tags, so the columns after it stay in place.
TEST(TableRowsText, OneLinePerRowWithTheModesCellMarkup) {
  struct Case {
    PageMode mode;
    int rows, columns;
    std::vector<std::vector<Text>> cells;
    const char* text;
  };
  // An ampersand is escaped even where it already begins an entity: the typed text &amp; becomes
  // &amp;amp;, which a browser shows as typed. A table with rows but no columns gives no text at
  // all, rather than empty row tags.
  const Case cases[] = {
      {PageMode::english,
       2,
       3,
       {{"a", "b", "c"}, {"d", "", "f"}},
       "<TR><TD>a</TD><TD>b</TD><TD>c</TD></TR>\r\n<TR><TD>d</TD><TD></TD><TD>f</TD></TR>\r\n"},
      {PageMode::english, 2, 1, {{"x"}, {"12"}}, "<TR><TD>x</TD></TR>\r\n<TR><TD>12</TD></TR>\r\n"},
      // Cells are written escaped: they show as typed.
      {PageMode::chinese,
       1,
       2,
       {{"a<b", "&amp;"}},
       "<表格行><表格列>a&lt;b</表格列><表格列>&amp;amp;</表格列></表格行>\r\n"},
      {PageMode::english,
       1,
       2,
       {{"201X<y>", "</TABLE>"}},
       "<TR><TD>201X&lt;y&gt;</TD><TD>&lt;/TABLE&gt;</TD></TR>\r\n"},
      {PageMode::chinese, 1, 1, {{gb("甲")}}, "<表格行><表格列>甲</表格列></表格行>\r\n"},
      {PageMode::english, 0, 3, {}, ""},
      {PageMode::english, 2, 0, {}, ""},
  };
  for (const Case& c : cases) {
    FakeComponentReader reader;
    FakeComponent table;
    table.rows = c.rows;
    table.columns = c.columns;
    table.cells = c.cells;
    // The reader alone is enough here; neither a design nor the table's name takes part in making
    // the rows.
    const ComponentRef ref = reader.add(table);
    EXPECT_EQ(table_rows_text(reader, ref, c.mode), gb(c.text)) << c.text;
  }
}

// The table is found by its whole name, and its page needs both the style rule and the element.
// Where one is absent, or the mode doesn't know the page's tags, the page stays as it is.
TEST(PatchTableRows, PutsTheRowsBetweenTheTablesOpeningAndClosingLines) {
  const Text rows = "<TR><TD>1</TD></TR>\r\n";
  const Text cn_rows = gb("<表格行><表格列>1</表格列></表格行>\r\n");
  // 表格12 stands first in both the rules and the body, so a search for the beginning 表格1 would
  // change the wrong table. The two hand-written rows of 表格1 must give way to a single one, which
  // shows that the old row count doesn't matter.
  const Text en_page = page_of({"#表格12 {", " }", "#表格1 {", " }", "<DIV id=表格12>", "<TABLE  width=1 >",
                                "<TR><TD>x</TD></TR>", "</TABLE>", "</DIV>", "<DIV id=表格1>", "<TABLE  width=1 >",
                                "<TR><TD>hand</TD></TR>", "<TR><TD>edited</TD></TR>", "</TABLE>", "</DIV>"});
  struct Case {
    // Describes the case and is printed when it fails, since the pages alone are hard to tell
    // apart.
    const char* what;
    PageMode mode;
    Text page;
    Text rows;
    Text after;
  };
  // The modes are not symmetrical: Chinese mode also works on a page with English tags and puts
  // its own rows between them, while English mode leaves a page with Chinese tags alone. The
  // table's opening and closing lines stay as written in either case. A closer in the middle of a
  // row's line doesn't end the table, so a</TABLE>b goes whole and leaves no remains behind.
  const Case cases[] = {
      {"rows edited by hand give way; 表格12 is left alone", PageMode::english, en_page, rows,
       page_of({"#表格12 {", " }", "#表格1 {", " }", "<DIV id=表格12>", "<TABLE  width=1 >", "<TR><TD>x</TD></TR>",
                "</TABLE>", "</DIV>", "<DIV id=表格1>", "<TABLE  width=1 >", "<TR><TD>1</TD></TR>", "</TABLE>",
                "</DIV>"})},
      {"a table without rows", PageMode::english,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "</TABLE>", "</DIV>"}), rows,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<TR><TD>1</TD></TR>", "</TABLE>", "</DIV>"})},
      {"Chinese rows in an English page", PageMode::chinese,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<TR><TD>0</TD></TR>", "</TABLE>", "</DIV>"}), cn_rows,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<表格行><表格列>1</表格列></表格行>", "</TABLE>",
                "</DIV>"})},
      {"English mode leaves a Chinese page", PageMode::english,
       page_of({"#表格1 {", " }", "<定义元素 身份=表格1>", "<表格 >", "</表格>", "</定义元素>"}), rows,
       page_of({"#表格1 {", " }", "<定义元素 身份=表格1>", "<表格 >", "</表格>", "</定义元素>"})},
      {"no style rule", PageMode::english, page_of({"<DIV id=表格1>", "<TABLE >", "</TABLE>", "</DIV>"}), rows,
       page_of({"<DIV id=表格1>", "<TABLE >", "</TABLE>", "</DIV>"})},
      {"a cell of an older page that holds the table's closer goes whole", PageMode::english,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<TR><TD>a</TABLE>b</TD></TR>", "</TABLE>", "</DIV>"}),
       rows, page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<TR><TD>1</TD></TR>", "</TABLE>", "</DIV>"})},
      {"empty rows empty the table", PageMode::english,
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "<TR><TD>0</TD></TR>", "</TABLE>", "</DIV>"}), "",
       page_of({"#表格1 {", " }", "<DIV id=表格1>", "<TABLE >", "</TABLE>", "</DIV>"})},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    // A patch belongs to the lines it was made from and has to be applied to those same lines.
    const PagePatch patch = patch_table_rows(lines, c.mode, gb("表格1"), c.rows);
    EXPECT_EQ(apply_patch(lines, patch), c.after) << c.what;
    const Text after = apply_patch(lines, patch);
    // Patching the result again must give an empty patch. In the cases where the page is left
    // alone, the result equals the page, so this also shows that no patch is made there, not even
    // one that rewrites the same text.
    EXPECT_TRUE(patch_table_rows(PageLines(after), c.mode, gb("表格1"), c.rows).empty()) << c.what;
  }
}

// A text box follows the same rules for finding its element as a table, but the patch starts from
// plain text: it splits the lines, escapes them and adds the mode's line break tag itself.
TEST(PatchTextBoxContent, PutsTheLinesIntoTheFontBlock) {
  struct Case {
    const char* what;
    PageMode mode;
    Text page;
    // Lines are parted by CR LF. A break at the very end closes the last line and adds no empty
    // one: 甲, an empty line and <b>& followed by CR LF give three lines in the page, not four. An
    // empty text gives no lines, not a lone break tag.
    const char* text;
    Text after;
  };
  // Unlike a table's closing line, the block's closer may be rewritten: Chinese mode turns </FONT>
  // into </设置文字> while the opening <FONT > stays. A block written on one line is parted after its
  // opening tag and before its closer, and what follows the closer stays on the closer's line, as
  // <B> does here. The old text is dropped whole even when it holds the closer itself.
  const Case cases[] = {
      {"three lines become one", PageMode::english,
       page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT  color=#FF0000 >", "a<BR>", "b<BR>", "c<BR>", "</FONT>",
                "</DIV>"}),
       "x", page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT  color=#FF0000 >", "x<BR>", "</FONT>", "</DIV>"})},
      {"emptied", PageMode::chinese,
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 颜色=#000000 >", "ab<换行> ", "</设置文字>",
                "</定义元素>"}),
       "",
       page_of(
           {"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 颜色=#000000 >", "</设置文字>", "</定义元素>"})},
      {"an empty block of an English page in Chinese mode gets the Chinese closer", PageMode::chinese,
       page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT >", "</FONT>", "</DIV>"}), "甲\r\n\r\n<b>&\r\n",
       page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT >", "甲<换行>", "<换行>", "&lt;b&gt;&amp;<换行>",
                "</设置文字>", "</DIV>"})},
      {"a text that holds the block's closer goes in escaped", PageMode::chinese,
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "</设置文字>", "</定义元素>"}),
       "if a<b and c>d\r\nx</设置文字>y",
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "if a&lt;b and c&gt;d<换行>",
                "x&lt;/设置文字&gt;y<换行>", "</设置文字>", "</定义元素>"})},
      {"a text of an older page that holds the closer gives way whole", PageMode::chinese,
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "x</设置文字>y<换行>", "z<换行>",
                "</设置文字>", "</定义元素>"}),
       "new",
       page_of(
           {"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "new<换行>", "</设置文字>", "</定义元素>"})},
      {"a block on one line is split at its tag and its closer", PageMode::english,
       page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT size=3>old</FONT><B>", "</DIV>"}), "new",
       page_of({"#文本框1 {", " }", "<DIV id=文本框1>", "<FONT size=3>", "new<BR>", "</FONT><B>", "</DIV>"})},
      {"the box whose name begins with this one's stands first", PageMode::english,
       page_of({"#文本框10 {", " }", "#文本框1 {", " }", "<DIV id=文本框10>", "<FONT >", "ten<BR>", "</FONT>", "</DIV>",
                "<DIV id=文本框1>", "<FONT >", "one<BR>", "</FONT>", "</DIV>"}),
       "1",
       page_of({"#文本框10 {", " }", "#文本框1 {", " }", "<DIV id=文本框10>", "<FONT >", "ten<BR>", "</FONT>", "</DIV>",
                "<DIV id=文本框1>", "<FONT >", "1<BR>", "</FONT>", "</DIV>"})},
      {"English mode leaves a Chinese page", PageMode::english,
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "</设置文字>", "</定义元素>"}), "x",
       page_of({"#文本框1 {", " }", "<定义元素 身份=文本框1>", "<设置文字 >", "</设置文字>", "</定义元素>"})},
      {"no style rule", PageMode::english, page_of({"<DIV id=文本框1>", "<FONT >", "</FONT>", "</DIV>"}), "x",
       page_of({"<DIV id=文本框1>", "<FONT >", "</FONT>", "</DIV>"})},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    // The old text is not passed in; the patch works out what to replace from the page alone.
    const PagePatch patch = patch_text_box_content(lines, c.mode, gb("文本框1"), gb(c.text));
    const Text after = apply_patch(lines, patch);
    EXPECT_EQ(after, c.after) << c.what;
    // Syncing the same text again changes nothing: the block never grows.
    EXPECT_TRUE(patch_text_box_content(PageLines(after), c.mode, gb("文本框1"), gb(c.text)).empty()) << c.what;
  }
}

// What an edit box holds goes where the page writers put it: a text area's
// lines, a single-line input's text attribute (none for an empty text), and
// nothing for a password.
TEST(PatchEditBoxContent, PutsTheTextWhereTheWritersPutIt) {
  // The patch is told neither the kind of input nor whether the box has several lines; the tag and
  // its type in the page decide where the text goes.
  struct Case {
    const char* what;
    PageMode mode;
    Text page;
    // What the box holds, with CR LF between lines, in the same form for a text area, a single
    // line and a password.
    const char* text;
    Text after;
  };
  // A text area takes the text as bare lines without break tags. A single-line input takes it as
  // one attribute right after the type, quoted if it holds a blank, with a line break written as
  // &#13;&#10;. An empty text, or one that is just a line break, removes the attribute. The key
  // follows the mode and not the line: Chinese mode replaces value=old with 标题=新, so the two keys
  // don't stand side by side. A value= inside a quoted handler is not taken for the attribute. In
  // a text area's 宽度:5px; the colon is escaped, which keeps the words from reading as a style.
  const Case cases[] = {
      {"an empty text area gets the lines", PageMode::chinese,
       page_of({"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<文字区块  行数=1 列数=10 样式=宽度:120px; >",
                "</文字区块>", "</定义元素>"}),
       "line one\r\nline two",
       page_of({"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<文字区块  行数=1 列数=10 样式=宽度:120px; >",
                "line one", "line two", "</文字区块>", "</定义元素>"})},
      {"a text area's lines give way, escaped, a style's words kept as text", PageMode::english,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<TEXTAREA  rows=1 cols=10 style=width:120px; >", "old",
                "lines", "</TEXTAREA>", "</DIV>"}),
       "a<b> &\r\n宽度:5px;",
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<TEXTAREA  rows=1 cols=10 style=width:120px; >",
                "a&lt;b&gt; &amp;", "宽度&#58;5px;", "</TEXTAREA>", "</DIV>"})},
      {"an emptied text area", PageMode::english,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<TEXTAREA  rows=1 cols=10 >", "old", "</TEXTAREA>", "</DIV>"}),
       "", page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<TEXTAREA  rows=1 cols=10 >", "</TEXTAREA>", "</DIV>"})},
      {"a single-line box gets its text after its type", PageMode::chinese,
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:120px; >", "</定义元素>"}),
       "a b",
       page_of({"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 标题=\"a b\" 样式=宽度:120px; >",
                "</定义元素>"})},
      {"a single-line box's text replaced, its lines in one value", PageMode::english,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text value=old style=width:1px; onblur=\"f();\" >",
                "</DIV>"}),
       "x\r\ny",
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>",
                "<INPUT type=Text value=x&#13;&#10;y style=width:1px; onblur=\"f();\" >", "</DIV>"})},
      {"an emptied single-line box carries no attribute", PageMode::chinese,
       page_of({"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 标题=old 样式=宽度:1px; >",
                "</定义元素>"}),
       "",
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:1px; >", "</定义元素>"})},
      {"nor does one holding a lone line break", PageMode::english,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text value=old style=width:1px; >", "</DIV>"}),
       "\r\n", page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text style=width:1px; >", "</DIV>"})},
      {"a password keeps no text", PageMode::chinese,
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=密码方式 样式=宽度:1px; >", "</定义元素>"}),
       "secret",
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=密码方式 样式=宽度:1px; >", "</定义元素>"})},
      {"Chinese mode writes its key into an English line", PageMode::chinese,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text value=old style=width:1px; >", "</DIV>"}),
       "新",
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text 标题=新 style=width:1px; >", "</DIV>"})},
      {"a caption holding the value key is no attribute", PageMode::english,
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>", "<INPUT type=Text style=width:1px; onclick=\"value=1\" >",
                "</DIV>"}),
       "v",
       page_of({"#编辑框1 {", " }", "<DIV id=编辑框1>",
                "<INPUT type=Text value=v style=width:1px; onclick=\"value=1\" >", "</DIV>"})},
      {"the box whose name begins with this one's stands first", PageMode::english,
       page_of({"#编辑框10 {", " }", "#编辑框1 {", " }", "<DIV id=编辑框10>", "<INPUT type=Text style=width:1px; >",
                "</DIV>", "<DIV id=编辑框1>", "<INPUT type=Text style=width:1px; >", "</DIV>"}),
       "1",
       page_of({"#编辑框10 {", " }", "#编辑框1 {", " }", "<DIV id=编辑框10>", "<INPUT type=Text style=width:1px; >",
                "</DIV>", "<DIV id=编辑框1>", "<INPUT type=Text value=1 style=width:1px; >", "</DIV>"})},
      {"English mode leaves a Chinese page", PageMode::english,
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:1px; >", "</定义元素>"}),
       "x",
       page_of(
           {"#编辑框1 {", " }", "<定义元素 身份=编辑框1>", "<输入域 类型=单行输入 样式=宽度:1px; >", "</定义元素>"})},
      {"no style rule", PageMode::english,
       page_of({"<DIV id=编辑框1>", "<INPUT type=Text style=width:1px; >", "</DIV>"}), "x",
       page_of({"<DIV id=编辑框1>", "<INPUT type=Text style=width:1px; >", "</DIV>"})},
  };
  for (const Case& c : cases) {
    const PageLines lines(c.page);
    const PagePatch patch = patch_edit_box_content(lines, c.mode, gb("编辑框1"), gb(c.text));
    const Text after = apply_patch(lines, patch);
    // Compared as UTF-8 so that a failure prints the Chinese tags legibly.
    EXPECT_EQ(utf8(after), utf8(c.after)) << c.what;
    // A second run has to recognise its own output, escapes and quotes included, or the page would
    // change at each sync. For the password and the lone line break it shows that a text which is
    // not written is not seen as a difference either.
    EXPECT_TRUE(patch_edit_box_content(PageLines(after), c.mode, gb("编辑框1"), gb(c.text)).empty()) << c.what;
  }
}

}  // namespace
}  // namespace corvane
