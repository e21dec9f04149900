// Temporary small tables until the full keyword tables are in.
#include <string>
#include <unordered_map>

#include "translate/keyword_tables.h"

namespace corvane {
namespace {

// The rows are written in UTF-8 and become GB2312 only in keyword_table_text, so the byte
// positions used by lookup_keyword are those of the converted text. Spaces at the end of a value,
// as after "checked", belong to it: the cutting of rows trims nothing.
const char* table_utf8(KeywordTable table) {
  switch (table) {
    case KeywordTable::html_tag:
      return "<文件声明>|qovtemr|<HTML>\r\n<开头>|qovtemr|<HEAD>\r\n<标题>|qovtemr|<TITLE>\r\n</标题>|qovtemr|</TITLE>\r\n"
             "<内容>|qovtemr|<BODY>\r\n</内容>|qovtemr|</BODY>\r\n<段落>|qovtemr|<P>\r\n</段落>|qovtemr|</P>\r\n"
             "<换行>|qovtemr|<BR>\r\n<表格行>|qovtemr|<TR>\r\n</表格行>|qovtemr|</TR>\r\n<表格列>|qovtemr|<TD>\r\n"
             "</表格列>|qovtemr|</TD>\r\n<输入域>|qovtemr|<INPUT>\r\n<定义元素>|qovtemr|<DIV>\r\n</定义元素>|qovtemr|</DIV>\r\n"
             "<表单>|qovtemr|<FORM>\r\n<图片>|qovtemr|<IMG>\r\n<脚本>|qovtemr|<SCRIPT>\r\n</脚本>|qovtemr|</SCRIPT>\r\n"
             "<选项>|qovtemr|<OPTION>\r\n<嵌入对象>|qovtemr|<OBJECT> \r\n<样式表>|qovtemr|<STYLE>\r\n</样式表>|qovtemr|</STYLE>";
    case KeywordTable::html_attribute:
      return "水平位置|qovtemr|align\r\n|qovtemr|\r\n类型|qovtemr|type\r\n标题|qovtemr|value\r\n样式|qovtemr|style\r\n"
             "身份|qovtemr|id\r\n名称|qovtemr|name\r\n提交地址|qovtemr|action\r\n方式|qovtemr|method\r\n"
             "路径|qovtemr|src\r\n说明|qovtemr|alt\r\n检查|qovtemr|checked \r\n选择|qovtemr|selected";
    case KeywordTable::attribute_value:
      return "真|qovtemr|true\r\n左边|qovtemr|left\r\n普通按钮|qovtemr|Button\r\n单选框|qovtemr|Radio\r\n文件上传|qovtemr|File";
    case KeywordTable::css_property:
      // The first row has no delimiter, so it is filed under the empty key and no other word
      // reaches it.
      return "        动画属性\r\n颜色|qovtemr|color\r\n宽度|qovtemr|width\r\n高度|qovtemr|height\r\n边框|qovtemr|border\r\n"
             "背景图片|qovtemr|background-image\r\n变换时过渡|qovtemr|transition\r\n背景颜色|qovtemr|background-color\r\n"
             "外边距|qovtemr|margin\r\n字体|qovtemr|font\r\n定位|qovtemr|position\r\n左边|qovtemr|left\r\n"
             "上边|qovtemr|top\r\n不允许浮动|qovtemr|clear  \r\n左边框样式|qovtemr|qovtemr|border-left-style";
    case KeywordTable::css_value:
      return "实线|qovtemr|solid\r\n绝对定位|qovtemr|absolute\r\n线性过渡|qovtemr|linear ";
    case KeywordTable::script_word:
      return "变量|qovtemr|var\r\n\r\n如果真|qovtemr|if\r\n变量循环|qovtemr|for\r\n函数|qovtemr|function\r\n"
             "数学类型|qovtemr|Math\r\n取随机数|qovtemr|random\r\n接口|qovtemr|document\r\n输出|qovtemr|write\r\n"
             "窗口操作对象|qovtemr|window                              \r\n提示框|qovtemr|prompt\r\n"
             "警告框|qovtemr|alert\r\n取身份|qovtemr|getElementById\r\n内容|qovtemr|value\r\n赋值操作符|qovtemr|";
    case KeywordTable::selector_tag:
      return "段落|qovt|P\r\n定义元素|qovt|DIV\r\n链接|qovt|A\r\n";
  }
  return "";
}

}  // namespace

std::string_view keyword_table_text(KeywordTable table) {
  // Converted once, on the first call, and static so that the returned views stay valid after it.
  // The entries must stand in the order of the enumerators, because the enum value is the index.
  static const Text texts[] = {
      gb(table_utf8(KeywordTable::html_tag)),     gb(table_utf8(KeywordTable::html_attribute)),
      gb(table_utf8(KeywordTable::attribute_value)), gb(table_utf8(KeywordTable::css_property)),
      gb(table_utf8(KeywordTable::css_value)),    gb(table_utf8(KeywordTable::script_word)),
      gb(table_utf8(KeywordTable::selector_tag)),
  };
  return texts[static_cast<int>(table)];
}

std::string_view keyword_table_delimiter(KeywordTable table) {
  // Must agree with the delimiter typed into the rows of table_utf8, or no row of that table would
  // yield a key.
  return table == KeywordTable::selector_tag ? "|qovt|" : "|qovtemr|";
}

std::optional<Text> lookup_keyword(KeywordTable table, std::string_view word) {
  // First equal key wins; rows are parsed once per table.
  static std::unordered_map<std::string, Text> index[7];
  static bool built[7] = {};
  const int t = static_cast<int>(table);
  if (!built[t]) {
    const std::string_view delimiter = keyword_table_delimiter(table);
    for (const Text& row : split_at_delimiter(keyword_table_text(table), "\r\n")) {
      const int p = search_text(row, delimiter);
      // p is 1-based, so the key is the p - 1 bytes before it; both -1 (no delimiter) and 1 (row
      // starting with it) give the empty key.
      const Text key = p > 1 ? row.substr(0, static_cast<size_t>(p - 1)) : Text();
      // Counts the bytes after the first delimiter: "颜色|qovtemr|color" has 18 bytes in GB2312 and
      // p = 5, so n = 18 - 5 - 9 + 1 = 5, "color". A row ending in its delimiter gives 0, and an
      // empty row a negative n, hence the signed type; both store an empty value.
      const long n = static_cast<long>(row.size()) - p - static_cast<long>(delimiter.size()) + 1;
      // emplace leaves an existing key alone, which is what makes the first row win.
      index[t].emplace(key, n > 0 ? row.substr(row.size() - static_cast<size_t>(n)) : Text());
    }
    built[t] = true;
  }
  auto it = index[t].find(std::string(word));
  if (it == index[t].end()) return std::nullopt;
  return it->second;
}

Text translate_keyword(KeywordTable table, std::string_view word) {
  auto value = lookup_keyword(table, word);
  // A key with an empty value, such as "赋值操作符", translates to nothing; only a word without a row
  // comes back unchanged.
  return value ? *value : Text(word);
}

}  // namespace corvane
