// The keys and values of the property patches: a marker or key in its two
// tag languages, where a key stands in a line, where its old value ends, and
// how a request's value is written.
#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "codegen/records.h"
#include "common/text.h"

namespace corvane::patching {

using Views = std::vector<std::string_view>;

// --- Literals of the two tag languages ---------------------------------------

// A marker or key as Chinese-mode page source writes it and its English
// form. Chinese mode finds both (the Chinese one first) unless
// `chinese_knows_english` is false; English mode finds the English one.
struct Literal {
  Text chinese;
  Text english;
  bool chinese_knows_english = true;

  bool empty() const { return chinese.empty() && english.empty(); }
  Views in(PageMode mode) const {
    if (mode == PageMode::english) return {english};
    if (chinese_knows_english) return {chinese, english};
    return {chinese};
  }
  const Text& written(PageMode mode) const { return mode == PageMode::chinese ? chinese : english; }
};

Literal lit(const char* chinese_utf8, const char* english, bool chinese_knows_english = true);

// --- Values --------------------------------------------------------------------

// How a key's old value ends: before "px" or ";" within its declaration,
// or, for an attribute, before the first blank (or ">", unless `blank`):
// an old value in quotes through its closing quote.
enum class Term { px, semicolon, attribute, blank };

// The byte index in `line` where the value that starts at `start` ends, or
// npos when nothing ends it. The bytes looked for are below 0x40, so none
// can be the second byte of a double-byte character.
size_t value_end(std::string_view line, size_t start, Term term);

struct KeyAt {
  size_t at;  // where the key starts
  std::string_view key;
};

// The first of `keys` (in their order) that the line holds where such a key
// stands: an attribute key ("宽度=") at an attribute's place in a tag, a
// style key ("宽度:") inside a tag's style attribute or outside any tag (a
// rule line), never inside another attribute's value.
std::optional<KeyAt> find_key(std::string_view line, const Views& keys);

// The line with the first of `keys` it holds and that key's old value
// replaced by `written_key` and `value`; nullopt when it holds none of them,
// or when nothing ends the old value (the line then stays as it is).
std::optional<Text> edit_key(std::string_view line, const Views& keys, std::string_view written_key,
                             std::string_view value, Term term);

// The value after the first of `keys` in the line, its quotes taken off
// and &quot; restored; "" when the line holds none of the keys.
Text attribute_value(std::string_view line, const Views& keys);

// How a request's value is written.
enum class ValueForm {
  plain,          // a style value: line breaks dropped
  text,           // a label's caption line: escaped as a line of text
  attribute,      // bare unless it must be quoted
  quoted,         // a path or address: always in quotes
  truth,          // "真" / "假"; English "true" / "false"
  control_style,  // a player's panel style; English its control word
  button_type,    // "普通按钮", "提交按钮", "撤销按钮"; English "Button", "Submit", "Reset"
  input_mode,     // "单行输入", "密码方式", "多行输入"; English "Text", "Password", "TEXTAREA"
};

struct Choice {
  const char* chinese_utf8;
  std::string_view english;
};

// The word of a fixed list in the page's language: a Chinese word of the
// list, or in English mode also its English word; nullopt for any other.
std::optional<Text> choice_word(std::string_view word, PageMode mode, std::initializer_list<Choice> list);

std::optional<Text> written_value(ValueForm form, std::string_view value, PageMode mode);

}  // namespace corvane::patching
