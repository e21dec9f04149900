/*
 * Edits one key and its value within a single line of page source, leaving the other bytes alone.
 * find_key locates the key, and value_end, started just past it, says where the old value stops;
 * edit_key splices new text between those two points, while attribute_value reads what lies there.
 * choice_word and written_value prepare the replacement in the page's tag language, so a caller
 * runs them before edit_key. Failure is reported as nullopt, or npos from value_end.
 */
#include "codegen/patch_keys.h"

#include <algorithm>

#include "codegen/attribute_text.h"
#include "codegen/tag_attributes.h"

namespace corvane::patching {
namespace {

bool is_quote(char c) { return c == '"' || c == '\''; }

}  // namespace

Literal lit(const char* chinese_utf8, const char* english, bool chinese_knows_english) {
  return {gb(chinese_utf8), english, chinese_knows_english};
}

size_t value_end(std::string_view line, size_t start, Term term) {
  constexpr size_t none = std::string_view::npos;
  if (term == Term::px || term == Term::semicolon) {
    // A style value ends inside its own declaration: a "px" past the
    // declaration's end belongs to another one.
    const size_t end = find_text(line, term == Term::px ? "px" : ";", start, start);
    // A px value also stops at ";", so in "width:auto;height:20px" the search from "auto" gives
    // npos instead of taking the px of height.
    for (std::string_view stop : {";", "}"})
      if (stop != ";" || term == Term::px)
        if (find_text(line, stop, start, start) < end) return none;
    return end;
  }
  // The end lies past the closing quote, so an edit replaces the quotes too. A quote that never
  // closes falls through and ends like a bare value.
  if (start < line.size() && is_quote(line[start])) {
    const size_t close = find_text(line, line.substr(start, 1), start + 1, start + 1);
    if (close != none) return close + 1;
  }
  size_t end = none;
  for (std::string_view stop : {" ", "\t", ">"}) {
    if (stop == ">" && term == Term::blank) continue;
    // npos is the largest size_t, so a stop that is not found never wins the minimum.
    end = std::min(end, find_text(line, stop, start, start));
  }
  return end;
}

std::optional<KeyAt> find_key(std::string_view line, const Views& keys) {
  static const Views style_names{GB("样式"), "style"};
  for (std::string_view key : keys) {
    std::optional<size_t> at;
    // The key's own shape picks the search: a trailing ":" means a style key, a leading "<" a tag,
    // anything else an attribute.
    if (!key.empty() && key.back() == ':') {
      at = find_style_key(line, key, style_names);
    } else if (!key.empty() && key.front() == '<') {  // a tag itself
      const int found = search_whole(line, key);
      // search_whole counts from 1, so its result is shifted to a byte index.
      if (found > 0) at = static_cast<size_t>(found - 1);
    } else {
      at = find_attribute_key(line, key);
    }
    // The key is a view of the caller's string, which must outlive the result.
    if (at) return KeyAt{*at, key};
  }
  return std::nullopt;
}

std::optional<Text> edit_key(std::string_view line, const Views& keys, std::string_view written_key,
                             std::string_view value, Term term) {
  const std::optional<KeyAt> k = find_key(line, keys);
  if (!k) return std::nullopt;
  const size_t end = value_end(line, k->at + k->key.size(), term);
  if (end == std::string_view::npos) return std::nullopt;
  Text out;
  out.reserve(line.size() + written_key.size() + value.size());
  // With "width=" and "25", "<DIV width=10 height=5>" keeps bytes 0 to 4, drops up to byte 13 and
  // becomes "<DIV width=25 height=5>".
  out.append(line.substr(0, k->at));
  out += written_key;
  out += value;
  out.append(line.substr(end));
  return out;
}

Text attribute_value(std::string_view line, const Views& keys) {
  const std::optional<KeyAt> k = find_key(line, keys);
  if (!k) return {};
  const size_t start = k->at + k->key.size();
  size_t end = value_end(line, start, Term::attribute);
  // Reading tolerates a value that nothing ends and takes the rest of the line, where edit_key
  // gives up.
  if (end == std::string_view::npos) end = line.size();
  std::string_view v = line.substr(start, end - start);
  if (v.size() >= 2 && is_quote(v.front()) && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return replace_all(v, "&quot;", "\"");
}

std::optional<Text> choice_word(std::string_view word, PageMode mode, std::initializer_list<Choice> list) {
  for (const Choice& c : list) {
    if (word == gb(c.chinese_utf8)) return mode == PageMode::chinese ? gb(c.chinese_utf8) : Text(c.english);
    // English words count only in English mode: "Submit" gives nullopt on a Chinese page.
    if (mode == PageMode::english && word == c.english) return Text(word);
  }
  return std::nullopt;
}

std::optional<Text> written_value(ValueForm form, std::string_view value, PageMode mode) {
  const bool english = mode == PageMode::english;
  switch (form) {
    case ValueForm::plain: return without_line_breaks(value);
    case ValueForm::text: return html_line_text(value);
    case ValueForm::attribute: return attribute_text(value, false);
    case ValueForm::quoted: return attribute_text(value, true);
    case ValueForm::truth:
      // Chinese mode passes the value through without checking it against the word list.
      if (!english) return attribute_text(value, false);
      return choice_word(value, mode, {{"真", "true"}, {"假", "false"}});
    case ValueForm::control_style:
      if (!english) return attribute_text(value, false);
      for (const PlayerStyle& s : player_styles())
        if (value == s.word || value == s.control) return Text(s.control);
      return std::nullopt;
    case ValueForm::button_type:
      return choice_word(value, mode, {{"普通按钮", "Button"}, {"提交按钮", "Submit"}, {"撤销按钮", "Reset"}});
    case ValueForm::input_mode:
      return choice_word(value, mode, {{"单行输入", "Text"}, {"密码方式", "Password"}, {"多行输入", "TEXTAREA"}});
  }
  return std::nullopt;
}

}  // namespace corvane::patching
