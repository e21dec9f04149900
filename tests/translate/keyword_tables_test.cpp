// Checks of the seven keyword tables: their shape, the order of their keys,
// the values that matter, and the lookup rule with its index.
#include "translate/keyword_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace corvane {
namespace {

using Texts = std::vector<Text>;
// The tables use CR LF between rows, and the tests below use the same two bytes to cut rows and to
// rebuild the line ends of the data files.
constexpr std::string_view kCrLf = "\r\n";

// Cuts the compiled table with the program's own splitter, so a header ending in a lone lead byte
// stays joined to the row after it, just as a lookup would meet it.
Texts rows_of(KeywordTable table) { return split_at_delimiter(keyword_table_text(table), kCrLf); }

// The data file each table is compiled from.
struct TableFile {
  KeywordTable table;
  const char* file;  // under data/keywords, without ".txt"
};
// file_of searches this list, and OddRowsWhereTheyStand walks it, so a table left out here fails
// by name in the first and is silently passed over by the second.
constexpr TableFile kTableFiles[] = {
    {KeywordTable::html_tag, "html_tag"},
    {KeywordTable::html_attribute, "html_attribute"},
    {KeywordTable::attribute_value, "attribute_value"},
    {KeywordTable::css_property, "css_property"},
    {KeywordTable::css_value, "css_value"},
    {KeywordTable::script_word, "script_word"},
    {KeywordTable::selector_tag, "selector_tag"},
};

// Gives the file name from kTableFiles. An unlisted table marks the test as failed and gives an
// empty name, and the caller carries on with a path that has no base name.
std::string file_of(KeywordTable table) {
  for (const TableFile& f : kTableFiles)
    if (f.table == table) return f.file;
  ADD_FAILURE() << "no data file for table " << static_cast<int>(table);
  return {};
}

// The value of one hex digit in either letter case, or -1 for any other character, which the
// caller uses to report a bad escape. 'B' gives 11, so the digits B0 make 11 * 16 + 0 = 176.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A table's data file read here as the build documents it: UTF-8 lines that
// become GB2312 ending in CR LF (the last line only if the file ends in a
// line end), with the escapes \\ \n \r \t \s, and \xHH for one raw byte
// after the conversion (a lone lead byte the text could not show).
Text data_file_text(KeywordTable table) {
  const std::string path = std::string(CORVANE_DATA_DIR) + "/keywords/" + file_of(table) + ".txt";
  // Binary mode keeps the line ends as they stand in the file, so the loop below alone decides
  // where a CR LF is written.
  std::ifstream in(path, std::ios::binary);
  // An EXPECT, because the ASSERT macros return without a value and cannot stand in a function
  // that returns text. A file that did not open leaves the data empty, and the comparisons with
  // the table then fail too.
  EXPECT_TRUE(in.good()) << path;
  const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  Text out;
  std::string pending;  // UTF-8 waiting for its conversion
  // Converts what has gathered as one run, since a Chinese character takes several UTF-8 bytes and
  // cannot be converted byte by byte. It must run before anything is written straight to the
  // output, or that would land ahead of text still waiting. A run that converts to nothing is
  // reported with its path.
  auto flush = [&] {
    if (pending.empty()) return;
    const Text converted = gb(pending);
    EXPECT_FALSE(converted.empty()) << path << ": " << pending;
    out += converted;
    pending.clear();
  };
  // Going byte by byte is sound in UTF-8: the line feed and the backslash are ASCII, and bytes of
  // that range do not occur inside a longer character.
  for (size_t i = 0; i < data.size(); ++i) {
    const char c = data[i];
    // A real line feed ends a row and becomes CR LF. The escape \n below instead puts a bare line
    // feed into the row, which is how a key can end in one without ending its row.
    if (c == '\n') {
      flush();
      out += kCrLf;
    } else if (c != '\\' || i + 1 == data.size()) {
      // Ordinary bytes wait for the conversion. A backslash that is the very last byte of the file
      // comes here too and is kept as itself, so the switch below can read the byte after a
      // backslash without passing the end.
      pending += c;
    } else {
      // Steps onto the letter after the backslash, so the loop's own increment then goes past the
      // whole escape.
      switch (const char e = data[++i]) {
        case '\\': pending += '\\'; break;
        case 'n': pending += '\n'; break;
        case 'r': pending += '\r'; break;
        case 't': pending += '\t'; break;
        case 's': pending += ' '; break;
        case 'x': {
          // Both digits must lie inside the file. If it ends too early, both values are -1 and the
          // check below reports the escape.
          const int high = i + 2 < data.size() ? hex_digit(data[i + 1]) : -1;
          const int low = i + 2 < data.size() ? hex_digit(data[i + 2]) : -1;
          EXPECT_TRUE(high >= 0 && low >= 0) << path << ": bad \\x escape";
          // The raw byte goes around the conversion, so the text before it has to be converted and
          // written first. For a header followed by \xB0 the output is the header in GB2312 and
          // then the single byte 0xB0.
          flush();
          out += static_cast<char>(high * 16 + low);
          // Passes the two digits, which would otherwise be read again as ordinary text.
          i += 2;
          break;
        }
        // An unknown escape fails the test and adds nothing to the output, neither the backslash
        // nor the letter.
        default: ADD_FAILURE() << path << ": unknown escape \\" << e;
      }
    }
  }
  // The last row may have no line feed after it, so its text is still waiting here. No CR LF is
  // added for it.
  flush();
  return out;
}

Texts data_file_rows(KeywordTable table) { return split_at_delimiter(data_file_text(table), kCrLf); }

// One row described the way the expected lists write it (GB2312); rows that
// are empty or blank give "" and are counted apart.
Text describe_row(const Text& row, std::string_view delimiter) {
  // search_text counts from 1 and gives a negative number when nothing is found. So p is 1 when
  // the row starts with the delimiter, and the key in front of it is p - 1 bytes long.
  const int p = search_text(row, delimiter);
  if (p < 0) {
    const Text trimmed = trim_spaces(row);
    if (trimmed.empty()) return "";
    const int bar = search_text(row, "|");
    // A row with a bar but no trace of the delimiter's letters is shown by the text before the
    // bar. A row with a damaged delimiter, such as 媒体源>qovt|SOURCE, fails the second test and is
    // shown whole in brackets by the next line.
    if (bar > 0 && !holds(row, "qovt")) return row.substr(0, bar - 1) + " (single bar)";
    return "[" + trimmed + "]";
  }
  // The delimiter comes first, so the key is empty and what follows is a group title, or nothing
  // at all for a bare delimiter. Brackets set such rows apart from real keys.
  if (p == 1) {
    const Text title = trim_spaces(row.substr(delimiter.size()));
    return title.empty() ? Text("[empty pair]") : "[" + title + "]";
  }
  // Here p is at least 2, so the key has at least one byte and back() may be called on it.
  const Text key = row.substr(0, p - 1);
  // Endings that cannot be seen are spelt out in words, so that a key with a stray line feed or
  // blank does not look like the plain key in a failure message or in the list of odd rows.
  if (key.back() == '\n') return key.substr(0, key.size() - 1) + " (key ends in a line feed)";
  if (key.back() == ' ') return trim_spaces(key) + " (key ends in a blank)";
  return key;
}

// The row joined to a header ending in a lone lead byte: the CR LF inside it
// is no separator, so the row reads header, lead byte, CR LF, key.
Text describe_joined_row(const Text& row) {
  // The offset from find counts from 0, unlike search_text. The caller makes sure it is at least
  // 1, so cr - 1 cuts off the lone lead byte and cr + 2 steps over the CR LF to the key.
  const size_t cr = row.find("\r\n");
  const Text header = trim_spaces(row.substr(0, cr - 1));
  const int p = search_text(row.substr(cr + 2), "|qovtemr|");
  return "[" + header + "] " + row.substr(cr + 2, p - 1) + " (one row)";
}

// The keys of a table's rows, as describe_row writes them.
Texts described(const Texts& rows, KeywordTable table) {
  Texts out;
  for (const Text& row : rows) {
    Text d;
    const size_t cr = row.find("\r\n");
    // The splitter leaves a CR LF inside a row when the byte before it is a lead byte that takes
    // the CR as its second half. The cast is needed because plain char may be signed, and a byte
    // such as 0xB0 would then compare as negative.
    if (cr != std::string::npos && cr > 0 && static_cast<unsigned char>(row[cr - 1]) >= 0x80) {
      d = describe_joined_row(row);
    } else {
      d = describe_row(row, keyword_table_delimiter(table));
    }
    // Empty and blank rows are dropped, so positions in the result are not row numbers.
    // script_word has 957 rows, of which 51 are empty and one is blank, which leaves the 905
    // entries expected further down.
    if (!d.empty()) out.push_back(d);
  }
  return out;
}

Texts to_gb(const std::vector<std::string>& entries) {
  Texts out;
  for (const auto& e : entries) out.push_back(gb(e));
  return out;
}

// Joins the texts as UTF-8 for failure messages, since GB2312 bytes could not be read there.
std::string shown(const Texts& texts) {
  std::string s;
  for (const Text& t : texts) s += utf8(t) + " | ";
  return s;
}

void expect_same_order(const Texts& actual, const Texts& expected) {
  // Stops this helper when the sizes differ, which keeps the loop below within both lists. The
  // calling test goes on with its next statement.
  ASSERT_EQ(actual.size(), expected.size()) << shown(actual);
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "entry " << i << ": " << utf8(actual[i]) << " vs " << utf8(expected[i]);
}

TEST(KeywordTableShape, RowPairAndOtherRowCounts) {
  // Here pairs counts all rows that hold the delimiter, those with an empty key among them. For
  // html_attribute, 303 rows less 286 pairs leaves 17 plain lines, the number the next test
  // expects.
  struct Shape {
    KeywordTable table;
    size_t rows, pairs, empty_key_pairs, empty_rows;
    bool ends_in_crlf;
  };
  // selector_tag ends in CR LF and yet has no empty row, so a separator at the very end of a table
  // does not start one more row.
  const Shape shapes[] = {
      {KeywordTable::html_tag, 188, 188, 0, 0, false},      {KeywordTable::html_attribute, 303, 286, 12, 0, false},
      {KeywordTable::attribute_value, 29, 29, 0, 0, false}, {KeywordTable::css_property, 275, 246, 0, 0, false},
      {KeywordTable::css_value, 288, 213, 0, 4, false},     {KeywordTable::script_word, 957, 899, 0, 51, false},
      {KeywordTable::selector_tag, 89, 88, 0, 0, true},
  };
  for (const Shape& s : shapes) {
    SCOPED_TRACE(static_cast<int>(s.table));
    const std::string_view text = keyword_table_text(s.table);
    const std::string_view delimiter = keyword_table_delimiter(s.table);
    const Texts rows = rows_of(s.table);
    size_t pairs = 0, empty_key = 0, empty = 0;
    for (const Text& row : rows) {
      const int p = search_text(row, delimiter);
      pairs += p > 0;
      empty_key += p == 1;
      empty += row.empty();
    }
    EXPECT_EQ(rows.size(), s.rows);
    EXPECT_EQ(pairs, s.pairs);
    EXPECT_EQ(empty_key, s.empty_key_pairs);
    EXPECT_EQ(empty, s.empty_rows);
    // The size is tested first because size() - 2 would wrap around on a shorter text, and substr
    // would throw.
    EXPECT_EQ(text.size() >= 2 && text.substr(text.size() - 2) == kCrLf, s.ends_in_crlf);
  }
  EXPECT_EQ(keyword_table_delimiter(KeywordTable::selector_tag), "|qovt|");
  EXPECT_EQ(keyword_table_delimiter(KeywordTable::script_word), "|qovtemr|");
}

TEST(KeywordTableShape, OtherRowsOfEachKind) {
  // css_property: 26 header lines and 3 rows with a single bar.
  size_t headers = 0, single_bar = 0;
  for (const Text& row : rows_of(KeywordTable::css_property)) {
    // Pairs are passed over, which leaves 275 - 246 = 29 rows of css_property. They are told apart
    // by whether a bar remains: 26 without and 3 with one.
    if (holds(row, "|qovtemr|")) continue;
    (holds(row, "|") ? single_bar : headers)++;
  }
  EXPECT_EQ(headers, 26u);
  EXPECT_EQ(single_bar, 3u);

  // html_attribute: 17 header lines. script_word: 7 lines that are neither
  // pairs nor empty, one of them 13 blanks.
  size_t attribute_headers = 0;
  for (const Text& row : rows_of(KeywordTable::html_attribute)) attribute_headers += !holds(row, "|qovtemr|");
  EXPECT_EQ(attribute_headers, 17u);
  size_t script_other = 0, blank_line = 0;
  for (const Text& row : rows_of(KeywordTable::script_word)) {
    if (row.empty() || holds(row, "|qovtemr|")) continue;
    ++script_other;
    blank_line += row == Text(13, ' ');
  }
  EXPECT_EQ(script_other, 7u);
  EXPECT_EQ(blank_line, 1u);

  // css_value: 71 header and property lines besides the 4 empty rows.
  size_t value_lines = 0;
  // The 213 pairs, these 71 lines and the 4 empty rows together make the table's 288 rows.
  for (const Text& row : rows_of(KeywordTable::css_value)) value_lines += !row.empty() && !holds(row, "|qovtemr|");
  EXPECT_EQ(value_lines, 71u);
}

TEST(KeywordTableShape, AttributeGroupTitlesWrittenAfterTheDelimiter) {
  // These titles are pairs with an empty key; every other title is a header
  // line. Only the first title starts without blanks.
  const Texts titled =
      to_gb({"HTML5标准属性", "window对象触发的事件", "表单，事件", "键盘，事件", "鼠标，事件", "媒体，事件",
             "HTML5 Audio/Video 事件", "AudioTrackList对象", "MediaController对象", "图像绘制，方法"});
  Texts found;
  for (const Text& row : rows_of(KeywordTable::html_attribute)) {
    // The rfind from position 0 asks whether the row starts with the delimiter. Bare delimiters
    // are skipped, so the value below has a first byte to look at. The table has 12 pairs with an
    // empty key: the ten titles listed above and two bare ones.
    if (row.rfind("|qovtemr|", 0) != 0 || row == "|qovtemr|") continue;
    const Text value = row.substr(9);
    // While nothing has been found yet the title must start without a blank, and after that each
    // one must start with a blank. The push has to stay below this line for that to hold.
    EXPECT_EQ(value.front() == ' ', !found.empty()) << utf8(row);
    found.push_back(trim_spaces(value));
  }
  EXPECT_EQ(found, titled);
}

TEST(KeywordTableOrder, HtmlTagsOpenThenCloseByGroup) {
  // The tags the data file opens, in its order.
  Texts names;
  for (const Text& row : data_file_rows(KeywordTable::html_tag)) {
    const int p = search_text(row, "|qovtemr|");
    // With p above 3 the key has at least three bytes, enough for "<", a name and ">". For <开头>
    // the key is 6 bytes and p is 7, so the cut takes 4 bytes from offset 1, which is 开头.
    if (p > 3 && row[1] != '/') names.push_back(row.substr(1, static_cast<size_t>(p) - 3));
  }
  ASSERT_EQ(names.size(), 94u);
  const Texts rows = rows_of(KeywordTable::html_tag);
  Texts openings;
  std::vector<std::pair<Text, Text>> pending;  // opening rows awaiting their closings
  for (const Text& row : rows) {
    const int p = search_text(row, "|qovtemr|");
    ASSERT_GT(p, 1) << utf8(row);
    // The value starts at p - 1 + 9, the delimiter being nine bytes long, hence p + 8.
    const Text key = row.substr(0, p - 1), value = row.substr(p + 8);
    ASSERT_EQ(key.front(), '<');
    ASSERT_EQ(key.back(), '>');
    if (key[1] != '/') {
      openings.push_back(key.substr(1, key.size() - 2));
      pending.emplace_back(key, value);
      continue;
    }
    // Closings come in the same order as the group's openings, with "/"
    // after the "<" of both key and value.
    ASSERT_FALSE(pending.empty()) << utf8(row);
    // The pair is copied out before it is erased. A reference to the front would no longer name
    // this pair after the next line.
    const auto [open_key, open_value] = pending.front();
    pending.erase(pending.begin());
    EXPECT_EQ(key, "</" + open_key.substr(1)) << utf8(row);
    EXPECT_EQ(value, "</" + open_value.substr(1)) << utf8(row);
  }
  // An opening still waiting at the end would be a tag without its closing row. With none left,
  // the 94 openings and their closings account for the table's 188 rows.
  EXPECT_TRUE(pending.empty());
  expect_same_order(openings, names);
}

// Every table holds its data file's rows byte for byte, so its keys, read
// through the program's own splitting, come in the file's order.
TEST(KeywordTableOrder, KeysInTheOrderOfTheirDataFiles) {
  const std::pair<KeywordTable, size_t> entries[] = {
      {KeywordTable::html_tag, 188},     {KeywordTable::html_attribute, 303}, {KeywordTable::attribute_value, 29},
      {KeywordTable::css_property, 275}, {KeywordTable::css_value, 284},      {KeywordTable::script_word, 905},
      {KeywordTable::selector_tag, 89},
  };
  for (const auto& [table, count] : entries) {
    SCOPED_TRACE(file_of(table));
    // Described keys are compared first because their failures are easiest to read. Whole rows
    // then catch wrong values, and the comparison of the full text also catches a missing or extra
    // CR LF at the end, which the splitter does not show.
    const Texts keys = described(rows_of(table), table);
    EXPECT_EQ(keys.size(), count);
    expect_same_order(keys, described(data_file_rows(table), table));
    expect_same_order(rows_of(table), data_file_rows(table));
    EXPECT_TRUE(keyword_table_text(table) == data_file_text(table));
  }
}

// The rows that hold no usable key, or whose key the data can show only
// through an escape, stand where they stood, and no other row is odd.
TEST(KeywordTableOrder, OddRowsWhereTheyStand) {
  struct Odd {
    KeywordTable table;
    size_t index;  // among the described rows
    const char* described;
  };
  const Odd odd[] = {
      {KeywordTable::html_attribute, 24, "[empty pair]"},
      {KeywordTable::html_attribute, 30, "边距 (key ends in a line feed)"},
      {KeywordTable::html_attribute, 79, "[empty pair]"},
      {KeywordTable::html_attribute, 222, "可用视频轨 (key ends in a blank)"},
      {KeywordTable::html_attribute, 239, "[颜色、样式和阴影属] 线条结束点样式 (one row)"},
      {KeywordTable::css_property, 134, "元素是否可视 (single bar)"},
      {KeywordTable::css_property, 218, "旋转 (single bar)"},
      {KeywordTable::css_property, 256, "图像正确分辨率 (single bar)"},
      {KeywordTable::script_word, 811, "[创建空表头qovtemr|createTHead]"},
      {KeywordTable::selector_tag, 84, "[媒体源>qovt|SOURCE]"},
  };
  for (const TableFile& f : kTableFiles) {
    SCOPED_TRACE(f.file);
    // Tables without an entry in the list above expect an empty list, so a new odd row in one of
    // them fails as well. Positions count described rows, and the entries for one table must be
    // listed in rising order to match.
    std::vector<std::pair<size_t, std::string>> expected, found;
    for (const Odd& o : odd)
      if (o.table == f.table) expected.emplace_back(o.index, o.described);
    const Texts keys = described(rows_of(f.table), f.table);
    for (size_t i = 0; i < keys.size(); ++i) {
      const std::string key = utf8(keys[i]);
      // Picks odd rows by the marks describe_row leaves: a note in round brackets, an empty pair,
      // or a bar still in the text. A plain title in square brackets has none of these and is
      // passed over.
      if (key.ends_with(")") || key == "[empty pair]" || key.find('|') != std::string::npos) found.emplace_back(i, key);
    }
    EXPECT_EQ(found, expected);
  }
}

TEST(KeywordTableOrder, AttributeValueTableInFull) {
  // Rows read: key|qovtemr|value; 文件上传 holds its mended value "File".
  const Texts rows = rows_of(KeywordTable::attribute_value);
  expect_same_order(rows, data_file_rows(KeywordTable::attribute_value));
  // The comparison above would still pass if the table and its file held the same wrong value, so
  // this row is also checked against a literal.
  EXPECT_NE(std::find(rows.begin(), rows.end(), gb("文件上传") + "|qovtemr|File"), rows.end());
}

struct Telling {
  KeywordTable table;
  const char* word;
  const char* value;  // nullptr: no row
};

// Tells a missing row from an empty value: nullptr asks that nothing be found, while "" asks for a
// row that translates to nothing.
void expect_lookups(const std::vector<Telling>& cases) {
  for (const Telling& c : cases) {
    const std::optional<Text> got = lookup_keyword(c.table, gb(c.word));
    if (c.value == nullptr) {
      EXPECT_FALSE(got.has_value()) << c.word << " gave " << utf8(got.value_or(""));
    } else {
      // Leaves the helper at the first word that has no row, before the value is read. The cases
      // after it in the same list are then not looked at.
      ASSERT_TRUE(got.has_value()) << c.word;
      EXPECT_EQ(*got, gb(c.value)) << c.word << " gave \"" << utf8(*got) << "\"";
    }
  }
}

constexpr auto kTag = KeywordTable::html_tag;
constexpr auto kAttr = KeywordTable::html_attribute;
constexpr auto kAttrValue = KeywordTable::attribute_value;
constexpr auto kCssProp = KeywordTable::css_property;
constexpr auto kCssValue = KeywordTable::css_value;
constexpr auto kScript = KeywordTable::script_word;
constexpr auto kSelector = KeywordTable::selector_tag;

TEST(KeywordLookup, WordsThePageWritersEmit) {
  expect_lookups({
      {kTag, "<文件声明>", "<HTML>"},
      {kTag, "<开头>", "<HEAD>"},
      {kTag, "<标题>", "<TITLE>"},
      {kTag, "</标题>", "</TITLE>"},
      {kTag, "<内容>", "<BODY>"},
      {kTag, "</内容>", "</BODY>"},
      {kTag, "<样式表>", "<STYLE>"},
      {kTag, "<定义元素>", "<DIV>"},
      {kTag, "<换行>", "<BR>"},
      {kTag, "<设置文字>", "<FONT>"},
      {kTag, "<表格>", "<TABLE>"},
      {kTag, "<表格行>", "<TR>"},
      {kTag, "<表格列>", "<TD>"},
      {kTag, "<表单>", "<FORM>"},
      {kTag, "<输入域>", "<INPUT>"},
      {kTag, "<组合框>", "<SELECT>"},
      {kTag, "<选项>", "<OPTION>"},
      {kTag, "<文字区块>", "<TEXTAREA>"},
      {kTag, "<图片>", "<IMG>"},
      {kTag, "<多媒体>", "<EMBED>"},
      {kTag, "<链接>", "<A>"},
      {kTag, "<脚本>", "<SCRIPT>"},
      {kTag, "</脚本>", "</SCRIPT>"},
      {kAttr, "列数", "cols"},
      {kAttr, "右下颜色", "bordercolordark"},
      {kAttr, "名称", "name"},
      {kAttr, "大小", "size"},
      {kAttr, "字体", "face"},
      {kAttr, "宽度", "width"},
      {kAttr, "左上颜色", "bordercolorlight"},
      {kAttr, "开始时间", "starttime"},
      {kAttr, "循环播放", "loop"},
      {kAttr, "提交地址", "action"},
      {kAttr, "方式", "method"},
      {kAttr, "播放", "play"},
      {kAttr, "标题", "value"},
      {kAttr, "样式", "style"},
      {kAttr, "类型", "type"},
      {kAttr, "背景图片", "background"},
      {kAttr, "背景颜色", "bgcolor"},
      {kAttr, "自动播放", "autostart"},
      {kAttr, "行数", "rows"},
      {kAttr, "说明", "alt"},
      {kAttr, "超链接", "href"},
      {kAttr, "距离", "framespacing"},
      {kAttr, "路径", "src"},
      {kAttr, "身份", "id"},
      {kAttr, "边框", "border"},
      {kAttr, "边框颜色", "bordercolor"},
      {kAttr, "间距", "cellspacing"},
      {kAttr, "隐藏画面", "hidden"},
      {kAttr, "音量", "volume"},
      {kAttr, "颜色", "color"},
      {kAttr, "风格", "controls"},
      {kAttr, "高度", "height"},
      {kCssProp, "定位", "position"},
      {kCssProp, "左边", "left"},
      {kCssProp, "上边", "top"},
      {kCssProp, "宽度", "width"},
      {kCssProp, "高度", "height"},
      {kCssProp, "背景颜色", "background-color"},
      {kCssValue, "绝对定位", "absolute"},
      {kScript, "函数", "function"},
  });
}

// Values are compared byte for byte, so the blanks at their ends count: "checked " does not equal
// "checked". Trimming a value in the data or in the lookup would fail here.
TEST(KeywordLookup, OddValuesStayAsTheyAre) {
  expect_lookups({
      {kTag, "<嵌入对象>", "<OBJECT> "},
      {kTag, "</嵌入对象>", "</OBJECT> "},
      {kSelector, "嵌入对象", "OBJECT "},
      {kTag, "<外部插件>", "<EMBED>"},
      {kTag, "<预设格式>", "<PRE>"},
      {kTag, "<格式化文本>", "<PRE>"},
      {kTag, "<定义图形>", "<CANVAS>"},
      {kTag, "<绘制图像>", "<CANVAS>"},
      {kTag, "</换行>", "</BR>"},
      {kTag, "</水平线>", "</HR>"},
      {kTag, "</图片>", "</IMG>"},
      {kTag, "</输入域>", "</INPUT>"},
      {kAttr, "检查", "checked "},
      {kAttrValue, "暂停按钮", "pausecutton"},
      {kAttrValue, "音量按钮", "volumelever"},
      {kCssProp, "边框右上角形状", "border-top-right-radius "},
      {kCssProp, "边框阴影", "box-shadow "},
      {kCssProp, "边框图片超出边框", "border-image-outset "},
      {kCssProp, "边框图片向内偏移", "border-image-slice   "},
      {kCssProp, "规定边框图片", "border-image-source  "},
      {kCssProp, "边框图片宽度", "border-image-width "},
      {kCssProp, "文本装饰线条", "text-decoration-line "},
      {kCssProp, "文本装饰颜色", "text-decoration-color "},
      {kCssProp, "列前断行", "column-break-before "},
      {kCssProp, "列内断行", "column-break-inside "},
      {kCssProp, "不允许浮动", "clear  "},
      {kCssProp, "元素垂直位置", "vertical-align "},
      {kCssProp, "转换位置", "transform-origin  "},
      {kCssProp, "增减计数器", "counter-increment   "},
      {kCssProp, "插入文档", "include-source "},
      {kCssProp, "轮廓颜色", "outline-color "},
      {kCssProp, "设置导航方向3", "nav-index          "},
      {kCssProp, "宽高对比", "orientation "},
      {kCssProp, "页面宽高比率", "aspect-ratio  "},
      {kCssProp, "断字连线最大数", "hyphenate-lines "},
      {kCssProp, "图片顺时针旋转", "image-orientation "},
      {kCssProp, "文本方向", "unicode-bidi"},
      {kCssProp, "间距", "marker-offset"},
      {kCssProp, "缩放", "fit"},
      {kCssProp, "对齐方式", "fit-position"},
      {kCssValue, "线性过渡", "linear "},
      {kCssValue, "平滑过渡", "ease "},
      {kCssValue, "由慢到快", "ease-in "},
      {kCssValue, "元素固定", "scroll "},
      {kCssValue, "完全覆盖", "cover "},
      {kCssValue, "图片静态平铺", "repeat "},
      {kCssValue, "文字宽度宽2", "expanded "},
      {kCssValue, "自动算法", "auto "},
      {kCssValue, "隐式重排序", "normal "},
      {kCssValue, "值指定嵌入层", "embed "},
      {kCssValue, "值重排序", "bidi-override "},
      {kCssValue, "行内显示文本", "nowrap "},
      {kCssValue, "慢到快再慢", "ease-in-out"},
      {kCssValue, "慢到快再到慢", "ease-in-out"},
      {kScript, "文本方向", "className "},
      {kScript, "标题", "title "},
      {kScript, "可调整大小", "noResize "},
      {kScript, "示滚动条", "scrolling "},
      {kScript, "替代文本", "alt "},
      {kScript, "初始值", "defaultValue "},
      {kScript, "取所有单元格", "cells "},
      {kScript, "行首尾标签", "innerHTML"},
      {kScript, "分割为数组", "split"},
      {kScript, "绘画对象", "Canvas "},
      {kScript, "上填充", "padding"},
      {kScript, "滚动内容", "resizeTo"},
      {kScript, "取平方根", "SQRT2"},
      {kScript, "类型", "type"},
      {kScript, "默认值", "defaultChecked"},
      {kScript, "文本尺寸", "size"},
      {kScript, "边框宽度", "borderWidth"},
      {kScript, "地址编码1", "encodeURI()"},
  });
  // Asked for by itself so that the sixteen blanks at the end can be given as a number instead of
  // a literal that is hard to count.
  const std::optional<Text> constructor = lookup_keyword(kScript, gb("取对象数据"));
  EXPECT_EQ(constructor, "constructor" + Text(16, ' '));
}

// A key may stand in more than one row, and the first row then answers. An index that let later
// rows overwrite earlier ones would break this. The small table further down shows the same rule,
// where "a" has the values 1 and 2 and gives 1.
TEST(KeywordLookup, FirstEqualKeyWinsOverLaterRows) {
  expect_lookups({
      {kAttr, "字体", "face"},
      {kAttr, "检查", "checked "},
      {kAttr, "上下文菜单", "contextmenu"},
      {kAttr, "加载期间发生错误", "onerror"},
      {kAttr, "加载数据", "onloadeddata"},
      {kAttr, "失去焦点", "onblur"},
      {kAttr, "获得焦点", "onfocus"},
      {kCssValue, "地址", "url"},
      {kCssValue, "无背景图片", "none"},
      {kScript, "消息框", "confirm"},
      {kScript, "显示边框", "frameBorder"},
  });
}

TEST(KeywordLookup, StatementsAndGroupHeads) {
  expect_lookups({
      {kScript, "变量", "var"},
      {kScript, "样式", "Style"},
      {kScript, "数组型", "Array"},
      {kScript, "逻辑型", "Boolean"},
      {kScript, "日期时间型", "Date"},
      {kScript, "数学类型", "Math"},
      {kScript, "数值型", "Number"},
      {kScript, "文本型", "String  "},
      {kScript, "正则表达式", "RegExp"},
      {kScript, "全局对象", "Function"},
      {kScript, "超链接对象", "Anchor"},
      {kScript, "事件句柄", "Event"},
      {kScript, "表单_", "Form"},
      {kScript, "图片", "Image"},
      {kScript, "文字区块", "Textarea"},
      {kScript, "表格", "Table"},
      {kScript, "TableCell", "TableCell"},
      {kScript, "TableRow", "TableRow"},
      {kScript, "clearInterval", "clearInterval"},
      {kScript, "clearTimeout", "clearTimeout"},
      {kScript, "unicodeBidi", "unicodeBidi"},
      {kScript, "如果真", "if"},
      {kScript, "否则", "else"},
      {kScript, "分支", "else if"},
      {kScript, "判断", "switch"},
      {kScript, "条件", "case"},
      {kScript, "变量循环", "for"},
      {kScript, "判断循环", "while"},
      {kScript, "循环判断首", "do"},
      {kScript, "循环判断尾", "while"},
      {kScript, "到循环首", "continue"},
      {kScript, "跳出", "break"},
      {kScript, "警告框", "alert"},
      {kScript, "确认框", "confirm"},
      {kScript, "提示框", "prompt"},
      // Operator group titles translate to nothing: found, with an empty value.
      {kScript, "赋值操作符", ""},
      {kScript, "逻辑右移", ""},
      {kScript, "逗号操作符", ""},
  });
}

// Faults mended in the table values: misspelt or cut names, a doubled
// delimiter, and instance objects named by their constructor.
TEST(KeywordLookup, MendedValuesGiveStandardNames) {
  expect_lookups({
      {kAttr, "位置", "align"},
      {kAttr, "高度距离", "marginheight"},
      {kAttrValue, "文件上传", "File"},
      {kCssProp, "背景绘制区域", "background-clip"},
      {kCssProp, "左边框样式", "border-left-style"},
      {kCssProp, "链接", "target"},
      {kCssProp, "页面特定类型", "page"},
      {kCssValue, "小型大写字母", "small-caps"},
      {kScript, "置世界时小时", "setUTCHours"},
      {kScript, "只读", "readOnly"},
      {kScript, "文本阴影效果", "textShadow"},
      {kScript, "置表格身份", "id"},
      {kScript, "列表中某个页面", "go"},
      {kScript, "重新加载当前文档", "reload"},
      {kScript, "接口", "document"},
      {kScript, "浏览器对象", "navigator"},
      {kScript, "客户端屏幕信息对象", "screen"},
      {kScript, "访问过的地址对象", "history"},
      {kScript, "当前URL信息对象", "location"},
  });
  // The window object keeps the trailing blanks of its row; a dotted join
  // drops them before the ".".
  EXPECT_EQ(lookup_keyword(kScript, gb("窗口操作对象")), "window" + Text(30, ' '));
}

// Every pair with a key gives an English name: plain ASCII, without a piece
// of the delimiter left in it.
TEST(KeywordLookup, EveryKeyedValueIsPlainEnglish) {
  // Walks the tables by number, from 0 up to selector_tag. This relies on the enum's values having
  // no gaps and on selector_tag staying the last of them.
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t) {
    const auto table = static_cast<KeywordTable>(t);
    const std::string_view delimiter = keyword_table_delimiter(table);
    for (const Text& row : rows_of(table)) {
      const int p = search_text(row, delimiter);
      // Rows without a delimiter and titles with an empty key are left out, since their text may
      // be Chinese.
      if (p <= 1) continue;
      // Uses the size of the table's own delimiter because it differs: nine bytes for |qovtemr|
      // and six for |qovt|.
      const Text value = row.substr(p - 1 + delimiter.size());
      EXPECT_FALSE(holds(value, "qovt")) << utf8(row);
      // A byte of 0x80 or more fails whether char is signed or not, being negative in the one case
      // and above the upper limit in the other.
      for (const char c : value) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "table " << t << ": " << utf8(row);
    }
  }
}

// A word must equal the whole key. 边距 misses because its key ends in a line feed, 线条结束点样式 because
// its key begins with the header joined to it, and 内容 because keys in the tag table keep their
// angle brackets.
TEST(KeywordLookup, KeysThatNeverMatch) {
  expect_lookups({
      {kAttr, "边距", nullptr},
      {kAttr, "线条结束点样式", nullptr},
      {kAttr, "可用视频轨", nullptr},
      {kCssProp, "元素是否可视", nullptr},
      {kCssProp, "旋转", nullptr},
      {kCssProp, "图像正确分辨率", nullptr},
      {kSelector, "媒体源", nullptr},
      {kSelector, "表格行", nullptr},
      {kSelector, "样式表", nullptr},
      {kTag, "内容", nullptr},
      {kScript, "我的变量", nullptr},
      {kScript, "状态栏中默认文本defaultStatus", nullptr},
      {kScript, "创建空表头", nullptr},
  });
  // Keys that do match, spelt with their odd endings.
  EXPECT_EQ(lookup_keyword(kAttr, gb("边距") + "\n"), "cellpadding");
  EXPECT_EQ(lookup_keyword(kAttr, gb("可用视频轨 ")), "videoTracks");
  // An English name is no key in any table. Values are not searched, so style is not found
  // although it is the value of 样式 among the attributes.
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t)
    EXPECT_FALSE(lookup_keyword(static_cast<KeywordTable>(t), "style").has_value()) << t;
}

TEST(KeywordLookup, SameWordAcrossTables) {
  expect_lookups({
      {kTag, "<表格列>", "<TD>"},
      {kSelector, "表格列", "TR"},
      {kSelector, "表格栏", "TD"},
      {kSelector, "内容", "BODY"},
      {kSelector, "文件声明", "HTML"},
      {kSelector, "定义元素", "DIV"},
      {kTag, "<媒体源>", "<SOURCE>"},
      {kSelector, "音频", "AUDIO"},
      {kAttr, "文本方向", "dir"},
      {kCssProp, "文本方向", "unicode-bidi"},
      {kScript, "文本方向", "className "},
  });
  EXPECT_EQ(translate_keyword(kSelector, gb("段落")), "P");
  // A word without a row comes back unchanged. A row with an empty value, as in the next line,
  // gives empty text instead of the word.
  EXPECT_EQ(translate_keyword(kSelector, gb("未知")), gb("未知"));
  EXPECT_EQ(translate_keyword(kScript, gb("赋值操作符")), "");
}

// In a row without the delimiter the key counts as empty, and the value is the row less two bytes
// fewer than the delimiter's length: seven for |qovtemr| and four for |qovt|. So 媒体源>qovt|SOURCE
// loses 媒体, four bytes in GB2312, and leaves 源>qovt|SOURCE.
TEST(KeywordLookup, EmptyWordMatchesFirstRowWithoutKey) {
  EXPECT_EQ(lookup_keyword(kAttr, ""), "");
  EXPECT_EQ(lookup_keyword(kCssProp, ""), gb("动画属性"));
  // "      动画属性" less seven bytes starts on the second byte of 动.
  EXPECT_EQ(lookup_keyword(kCssValue, ""), gb("动画属性").substr(1));
  EXPECT_EQ(lookup_keyword(kScript, ""), "");
  EXPECT_EQ(lookup_keyword(kSelector, ""), gb("源>qovt|SOURCE"));
  // In these two tables all rows are pairs with a key, 188 of 188 and 29 of 29, so the empty word
  // has nothing to match.
  EXPECT_FALSE(lookup_keyword(kTag, "").has_value());
  EXPECT_FALSE(lookup_keyword(kAttrValue, "").has_value());
}

TEST(KeywordScan, RowRuleOnASmallTable) {
  // A title row, a repeated key, a header cut after a lone lead byte that
  // swallows the next row, an empty value, a second delimiter, an empty row.
  const Text text =
      "title line\r\n"
      "a|qovtemr|1\r\n"
      "a|qovtemr|2\r\n"
      "head\xB0\r\n"
      "b|qovtemr|3\r\n"
      "c|qovtemr|\r\n"
      "d|qovtemr|x|qovtemr|y  \r\n"
      "\r\n"
      "e|qovt|short";
  const std::string_view L = "|qovtemr|";
  EXPECT_EQ(scan_keyword_rows(text, L, "a"), "1");
  // The lead byte 0xB0 takes the CR after it, so "b" is not a row of its own. The key of that row
  // is the header, the lead byte, CR LF and b together, as the next line asks for it.
  EXPECT_FALSE(scan_keyword_rows(text, L, "b").has_value());
  EXPECT_EQ(scan_keyword_rows(text, L, "head\xB0\r\nb"), "3");
  EXPECT_EQ(scan_keyword_rows(text, L, "c"), "");
  // The row is cut at its first delimiter. A second one stays in the value, and so do the blanks
  // at the end.
  EXPECT_EQ(scan_keyword_rows(text, L, "d"), "x|qovtemr|y  ");
  EXPECT_EQ(scan_keyword_rows(text, L, ""), "ine");  // the title less seven bytes
  // The last row holds the short delimiter, so under the long one it has no key "e". Under the
  // short one, two lines below, it does.
  EXPECT_FALSE(scan_keyword_rows(text, L, "e").has_value());
  EXPECT_FALSE(scan_keyword_rows(text, L, "a ").has_value());
  EXPECT_EQ(scan_keyword_rows(text, "|qovt|", "e"), "short");
  EXPECT_EQ(scan_keyword_rows(text, "|qovt|", ""), "e line");  // less four bytes
  // An empty table has no rows at all, so even the empty word finds nothing. That differs from a
  // table whose first row is empty.
  EXPECT_FALSE(scan_keyword_rows("", L, "").has_value());
}

// A delimiter of one byte or none: a row without it gives the empty key
// and the whole row as value, never a cut before the row's start.
TEST(KeywordScan, ShortDelimiterOnRowsWithoutIt) {
  // The usual cut of the delimiter's length less two would be -1 for one byte and -2 for none, so
  // it has to stop at 0. That is why "abc" with "=" gives the whole "abc" for the empty word.
  struct Case {
    std::string_view text, delimiter, word;
    std::optional<Text> value;
  };
  const Case cases[] = {
      {"abc", "", "", "abc"},        {"abc", "", "a", std::nullopt}, {"abc", "=", "", "abc"},
      {"abc\r\nk=v", "=", "k", "v"}, {"abc\r\nk=v", "=", "", "abc"}, {"\r\nx", "", "", ""},  // the empty first row wins
      {"=v", "=", "", "v"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scan_keyword_rows(c.text, c.delimiter, c.word), c.value)
        << c.text << " / " << c.delimiter << " / " << c.word;
}

// The index gives the scan's result for every key of every table, for the
// empty word, and for words with no row.
TEST(KeywordScan, IndexAgreesWithRowScan) {
  for (int t = 0; t <= static_cast<int>(KeywordTable::selector_tag); ++t) {
    const auto table = static_cast<KeywordTable>(t);
    const std::string_view text = keyword_table_text(table);
    const std::string_view delimiter = keyword_table_delimiter(table);
    Texts words = {"", " ", "style", gb("未知词"), "\r\n", delimiter.data()};
    for (const Text& row : rows_of(table)) {
      const int p = search_text(row, delimiter);
      // Rows without a key add the empty word again, which is harmless, and their full text is
      // still tried below.
      const Text key = p > 1 ? row.substr(0, p - 1) : Text();
      words.push_back(key);
      // Near misses are tried along with the real keys: a blank added, the whole row, and the key
      // less its last two bytes, which is one Chinese character in GB2312. An index that trimmed
      // words or matched only their beginnings would differ from the scan here.
      words.push_back(key + " ");
      words.push_back(row);
      if (key.size() > 2) words.push_back(key.substr(0, key.size() - 2));
    }
    // The row scan is the reference. Both sides are optional values, so a row found with empty
    // text and no row at all count as different. The first disagreement ends the test.
    for (const Text& w : words)
      ASSERT_EQ(lookup_keyword(table, w), scan_keyword_rows(text, delimiter, w)) << "table " << t << ": " << utf8(w);
  }
}

}  // namespace
}  // namespace corvane
