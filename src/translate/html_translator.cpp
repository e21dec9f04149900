#include "translate/html_translator.h"

#include <vector>

#include "translate/css_translator.h"
#include "translate/keyword_tables.h"
#include "translate/split_walk.h"
#include "translate/script_translator.h"

namespace corvane {
namespace {

using translate_detail::ends_with;
using translate_detail::for_each_piece;

constexpr std::string_view kLineEnd = "\r\n";

// A bare attribute name: its row's value, or the word as written.
Text translate_bare_attribute(std::string_view word) {
  auto value = lookup_keyword(KeywordTable::html_attribute, word);
  return value ? *value : Text(word);
}

// A piece that holds a blank and an "=": a tag with attributes, then the rest
// of the piece after the tag's ">". `lt` is the "<" the split took from the
// piece (empty for the text before a line's first "<").
Text translate_attribute_piece(std::string_view piece, std::string_view lt) {
  const int close = search_text(piece, ">");
  const std::string_view tag_part = close > 0 ? piece.substr(0, static_cast<size_t>(close)) : piece;
  // A tag not closed on the line, or one whose blank and "=" lie only after
  // its ">", is copied as written.
  if (close < 0 || !holds(tag_part, " ")) return Text(lt) + Text(piece);
  const std::string_view rest = piece.substr(static_cast<size_t>(close));

  const std::vector<Text> words = split_at_delimiter(tag_part, " ");
  // The tag name: its translation without the closing ">" (nor the blank
  // that ends a value such as «<OBJECT> »), then a blank.
  Text out = trim_trailing_spaces(translate_html_tag(words[0] + ">"));
  if (ends_with(out, ">")) out.pop_back();
  out += " ";
  for (size_t i = 1; i + 1 < words.size(); ++i) out += translate_html_attribute(words[i]);

  // The last word ends in the tag's ">".
  const std::string_view last = words.back();
  Text k;
  if (holds(last, "=")) {
    k = translate_html_attribute(last);
  } else {
    const std::string_view name = last.substr(0, last.size() - 1);
    if (!name.empty()) k = translate_bare_attribute(name);
  }
  out += k;
  if (!holds(k, ">")) out += ">";
  out += rest;
  return out;
}

Text translate_tag_line(std::string_view line) {
  const Text trimmed = trim_spaces(line);
  const std::vector<Text> pieces = split_at_delimiter(trimmed, "<");
  Text out;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Text& piece = pieces[i];
    if (piece.empty()) continue;
    const std::string_view lt = i == 0 ? "" : "<";
    if (holds(piece, " ") && holds(piece, "=")) {
      out += translate_attribute_piece(piece, lt);
    } else if (holds(piece, ">")) {
      out += translate_html_tag(piece);
    } else {
      // Text such as «a<b» keeps its "<".
      out += lt;
      out += piece;
    }
  }
  out += kLineEnd;
  return out;
}

}  // namespace

Text normalise_html_text(std::string_view page_text) {
  Text text(page_text);
  const Text& left_quote = GB("“");
  if (holds(text, left_quote)) {
    text = replace_all(text, left_quote, "\"");
    text = replace_all(text, GB("”"), "\"");
  }
  return fold_to_half_width(text);
}

Text translate_html_page(std::string_view page_text) {
  const Text text = normalise_html_text(page_text);
  const Text& script_open = GB("<脚本");
  const Text& script_close = GB("</脚本");
  Text out;
  out.reserve(text.size() + text.size() / 4);
  bool script_mode = false;
  for_each_piece(text, kLineEnd, [&](std::string_view line) {
    bool tag_line = holds(line, "<") && holds(line, ">");
    // Inside a script only the script tags themselves are markup; a
    // comparison such as «a < b && c > d» is script.
    if (script_mode && tag_line) tag_line = holds(line, script_open) || holds(line, script_close);
    if (tag_line) {
      if (holds(line, script_open)) script_mode = true;
      if (holds(line, script_close)) script_mode = false;
      out += translate_tag_line(line);
    } else if (script_mode) {
      out += translate_script_block(line);
    } else if (holds(line, ":") && holds(line, ";")) {
      const Text css = translate_css_text(line);
      if (css.empty()) {
        out += line;
        out += kLineEnd;
      } else {
        out += css;
      }
    } else {
      out += line;
      out += kLineEnd;
    }
  });
  return out;
}

Text translate_html_tag(std::string_view piece) {
  const int close = search_text(piece, ">");
  if (close < 0) return Text(piece);
  const Text tag = "<" + Text(piece.substr(0, static_cast<size_t>(close)));
  auto value = lookup_keyword(KeywordTable::html_tag, tag);
  return (value ? *value : tag) + Text(piece.substr(static_cast<size_t>(close)));
}

Text translate_html_attribute(std::string_view word) {
  if (word.empty()) return {};
  const int equals = search_text(word, "=");
  // A bare attribute, or a lone "=value" of «name = value»: kept, the name
  // translated where the table has it.
  if (equals < 0) return translate_bare_attribute(word) + " ";
  if (equals == 1) return Text(word) + " ";
  const std::string_view name = word.substr(0, static_cast<size_t>(equals - 1));
  auto english = lookup_keyword(KeywordTable::html_attribute, name);
  return (english ? *english : Text(name)) + "=" +
         translate_attribute_value(word.substr(static_cast<size_t>(equals))) + " ";
}

Text translate_attribute_value(std::string_view value) {
  const Text v = trim_spaces(value);
  if (v.empty()) return {};
  const bool quoted = v[0] == '"';
  const std::string_view opening = quoted ? "\"" : "";
  Text inner = v;
  if (quoted) {
    const int last_quote = search_text_backward(v, "\"");
    inner = last_quote > 1 ? v.substr(1, static_cast<size_t>(last_quote - 2)) : Text();
  }
  Text closing;
  if (holds(v, "\"")) {
    const long count = static_cast<long>(v.size()) - static_cast<long>(inner.size()) - 1;
    if (count > 0) closing = v.substr(v.size() - static_cast<size_t>(count));
  }
  // An inline style value.
  if (holds(inner, ":") && holds(v, ";")) {
    Text css = translate_css_declarations(inner, BarePieces::drop);
    if (ends_with(css, kLineEnd)) css.resize(css.size() - kLineEnd.size());
    return Text(opening) + css + closing;
  }
  auto english = lookup_keyword(KeywordTable::attribute_value, inner);
  if (english) return Text(opening) + *english + closing;
  return v;
}

}  // namespace corvane
