#include "codegen/event_code.h"

#include <algorithm>
#include <utility>

namespace corvane {
namespace {

// The HTML attribute of each event word; a word without a row keeps itself.
const std::unordered_map<Text, std::string_view>& html_event_attributes() {
  static const std::unordered_map<Text, std::string_view> table = [] {
    const std::pair<const char*, std::string_view> rows[] = {
        {"获得焦点", " onfocus="},        {"失去焦点", " onblur="},
        {"尺寸被改变", " onresize="},     {"单击鼠标", " onclick="},
        {"双击鼠标", " ondblclick="},     {"鼠标被按下", " onmousedown="},
        {"鼠标被松开", " onmouseup="},    {"鼠标被移动", " onmousemove="},
        {"鼠标移入", " onmouseover="},    {"鼠标移出", " onmouseout="},
        {"转动鼠标滚轮", " onmousewheel="}, {"提交表单", " onsubmit="},
        {"窗口隐藏", " onpagehide="},     {"窗口可视", " onpageshow="},
    };
    std::unordered_map<Text, std::string_view> t;
    for (const auto& [word, attribute] : rows) t.emplace(gb(word), attribute);
    return t;
  }();
  return table;
}

}  // namespace

Text event_mark_name(std::string_view mark) {
  const int bar = search_text_backward(mark, "|");
  return Text(bar > 0 ? mark.substr(0, static_cast<size_t>(bar - 1)) : mark);
}

EventMarks::EventMarks(const std::vector<Text>& marks, const std::vector<Text>& texts, MarkName reading)
    : texts_(texts) {
  const size_t count = std::min(marks.size(), texts.size());
  names_.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    if (reading == MarkName::whole) {
      names_.push_back(event_mark_name(marks[i]));
    } else {
      const int bar = search_text(marks[i], "|");
      names_.push_back(bar > 0 ? marks[i].substr(0, static_cast<size_t>(bar - 1)) : marks[i]);
    }
    by_name_[names_.back()].push_back(i);
  }
}

const std::vector<size_t>& EventMarks::of(const Text& name) const {
  static const std::vector<size_t> none;
  const auto it = by_name_.find(name);
  return it == by_name_.end() ? none : it->second;
}

Text event_attribute(PageMode mode, std::string_view mark_text, std::string_view function) {
  // The event text keeps the blank that separates it from what precedes it.
  const Text event_text = mid_text(mark_text, 3);
  Text out;
  if (mode == PageMode::english) {
    Text word = trim_leading_spaces(event_text);
    const int equals = search_text(word, "=");
    if (equals > 0) word.resize(static_cast<size_t>(equals - 1));
    const auto& table = html_event_attributes();
    const auto row = table.find(word);
    if (row != table.end()) out = Text(row->second);
  }
  if (out.empty()) out = event_text + "=";
  out += '"';
  out += function;
  out += "()\";";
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
  out += function;
  out += "() {\r\n";
  out += GB(" //在这里写你的调用内容，列如： alert(\"要提示的文本\")");
  out += "\r\n }\r\n //]]>\r\n";
  if (chinese) out += GB("</脚本>");
  else out += generated ? "</script>" : "</SCRIPT>";
  out += "\r\n";
  return out;
}

}  // namespace corvane
