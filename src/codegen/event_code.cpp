#include "codegen/event_code.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

// The attribute of each event word that is not the word itself: in
// standard HTML its event attribute; in the Chinese tag dialect the Chinese
// attribute that the page translator turns into that attribute, where the
// event word itself does not translate to it. A word without a row keeps
// itself.
struct EventAttributeRow {
  const char* word;
  std::string_view english;
  const char* chinese;  // nullptr: the word itself
};

constexpr EventAttributeRow kEventAttributes[] = {
    {"获得焦点", " onfocus=", nullptr},
    {"失去焦点", " onblur=", nullptr},
    {"尺寸被改变", " onresize=", nullptr},
    {"单击鼠标", " onclick=", nullptr},
    {"双击鼠标", " ondblclick=", nullptr},
    {"鼠标被按下", " onmousedown=", nullptr},
    {"鼠标被松开", " onmouseup=", nullptr},
    {"鼠标被移动", " onmousemove=", nullptr},
    {"鼠标移入", " onmouseover=", nullptr},
    {"鼠标移出", " onmouseout=", nullptr},
    {"转动鼠标滚轮", " onmousewheel=", nullptr},
    {"提交表单", " onsubmit=", nullptr},
    {"窗口隐藏", " onpagehide=", nullptr},
    {"窗口可视", " onpageshow=", nullptr},
    // The page's own events and the edit box's: each as the standard
    // attribute it stands for, so that a browser calls the handler.
    {"窗口创建完毕", " onload=", "文档加载"},
    {"窗口即将关闭", " onbeforeunload=", "文档加载之前"},
    {"历史记录改变", " onpopstate=", nullptr},
    {"表单改变", " onchange=", "被改变"},
    {"表单重置", " onreset=", nullptr},
    {"表单获得用户输入", " oninput=", "元素获得用户输入"},
    {"元素获得用户输入", " oninput=", nullptr},
    {"按下按键入", " onkeydown=", "按下按键"},
    {"按下并松开按键", " onkeypress=", nullptr},
    {"松开按键", " onkeyup=", nullptr},
};

// The row of an event word, or nullptr.
const EventAttributeRow* event_attribute_row(const Text& word) {
  static const std::unordered_map<Text, const EventAttributeRow*> table = [] {
    std::unordered_map<Text, const EventAttributeRow*> t;
    for (const EventAttributeRow& row : kEventAttributes) t.emplace(gb(row.word), &row);
    return t;
  }();
  const auto it = table.find(word);
  return it == table.end() ? nullptr : it->second;
}

// The event text of a mark text (" 单击鼠标": "√" off, its blank kept) and
// its word (blanks off, cut before an "=").
Text event_text_of(std::string_view mark_text) { return mid_text(mark_text, 3); }
Text event_word_of(const Text& event_text) {
  Text word = trim_leading_spaces(event_text);
  const int equals = search_text(word, "=");
  if (equals > 0) word.resize(static_cast<size_t>(equals - 1));
  return word;
}

// The words a script keeps for itself: a function may not be named so.
bool is_reserved_script_word(std::string_view word) {
  static constexpr std::string_view kWords[] = {
      "arguments", "await",      "break",     "case",   "catch",    "class",  "const",      "continue",
      "debugger",  "default",    "delete",    "do",     "else",     "enum",   "eval",       "export",
      "extends",   "false",      "finally",   "for",    "function", "if",     "implements", "import",
      "in",        "instanceof", "interface", "let",    "new",      "null",   "package",    "private",
      "protected", "public",     "return",    "static", "super",    "switch", "this",       "throw",
      "true",      "try",        "typeof",    "var",    "void",     "while",  "with",       "yield",
  };
  for (std::string_view w : kWords)
    if (w == word) return true;
  return false;
}

// Whether the double-byte character at `c` is a Chinese ideograph, which a
// script name may hold anywhere: GB2312's two levels and GBK's extensions.
// Its symbols, full-width forms and punctuation may not.
bool is_ideograph(unsigned char lead, unsigned char trail) {
  if (lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE) return true;
  if (trail == 0x7F || trail < 0x40 || trail == 0xFF) return false;
  if (lead >= 0x81 && lead <= 0xA0) return true;         // GBK/3
  return lead >= 0xAA && lead <= 0xFE && trail <= 0xA0;  // GBK/4
}

}  // namespace

Text page_code_name(std::string_view name) {
  Text out;
  out.reserve(name.size() + 1);
  for (size_t i = 0; i < name.size();) {
    const size_t width = char_width_at(name, i);
    const auto c = static_cast<unsigned char>(name[i]);
    if (width == 2 && is_ideograph(c, static_cast<unsigned char>(name[i + 1]))) {
      out.append(name.substr(i, 2));
    } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '$') {
      if (out.empty() && c >= '0' && c <= '9') out += '_';
      out += static_cast<char>(c);
    } else {
      out += '_';
    }
    i += width;
  }
  if (out.empty() || is_reserved_script_word(out)) out += '_';
  return out;
}

EventMarks::EventMarks(const std::vector<EventMark>& marks, MarkName reading) : marks_(marks) {
  names_.reserve(marks.size());
  for (const EventMark& mark : marks) {
    const int bar = reading == MarkName::whole ? 0 : search_text(mark.name, "|");
    names_.push_back(page_code_name_of(bar > 0 ? mark.name.substr(0, static_cast<size_t>(bar - 1)) : mark.name));
    by_name_[names_.back()].push_back(names_.size() - 1);
  }
}

const std::vector<size_t>& EventMarks::of(const Text& name) const {
  static const std::vector<size_t> none;
  const auto it = by_name_.find(page_code_name_of(name));
  return it == by_name_.end() ? none : it->second;
}

Text event_attribute_name(PageMode mode, std::string_view mark_text) {
  const Text event_text = event_text_of(mark_text);
  if (const EventAttributeRow* row = event_attribute_row(event_word_of(event_text))) {
    if (mode == PageMode::english) return Text(row->english);
    if (row->chinese) return " " + gb(row->chinese) + "=";
  }
  return event_text + "=";
}

Text legacy_event_attribute_name(std::string_view mark_text) { return event_text_of(mark_text) + "="; }

std::vector<Text> event_attribute_names(std::string_view mark_text) {
  std::vector<Text> names;
  for (const Text& name :
       {event_attribute_name(PageMode::chinese, mark_text), event_attribute_name(PageMode::english, mark_text),
        legacy_event_attribute_name(mark_text)}) {
    Text bare(trim_leading_spaces_view(name));
    if (!bare.empty() && bare.back() == '=') bare.pop_back();
    if (!bare.empty() && std::find(names.begin(), names.end(), bare) == names.end()) names.push_back(std::move(bare));
  }
  return names;
}

Text event_attribute(PageMode mode, std::string_view mark_text, std::string_view function) {
  Text out = event_attribute_name(mode, mark_text);
  out += '"';
  out += page_code_name(function);
  // The ";" ends the call inside the quotes: outside them a browser would
  // read it as an attribute of its own.
  out += "();\"";
  return out;
}

Text script_skeleton(PageMode mode, SkeletonForm form, std::string_view function) {
  const bool chinese = mode == PageMode::chinese;
  const bool generated = form == SkeletonForm::generated;
  const std::string_view indent = generated ? " " : "";
  Text out(indent);
  if (chinese) out += GB("<脚本");
  else out += generated ? "<script" : "<SCRIPT";
  out += " type=text/javascript> \r\n//<![CDATA[\r\n";
  out += indent;
  out += chinese ? GB("函数 ") : Text("function ");
  out += page_code_name(function);
  out += "() {\r\n";
  out += GB(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")");
  out += "\r\n }\r\n //]]>\r\n";
  if (chinese) out += GB("</脚本>");
  else out += generated ? "</script>" : "</SCRIPT>";
  out += "\r\n";
  return out;
}

}  // namespace corvane
