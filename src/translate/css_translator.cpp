#include "translate/css_translator.h"

#include <optional>

#include "translate/keyword_tables.h"
#include "translate/split_walk.h"

namespace corvane {
namespace {

using translate_detail::begins_with;
using translate_detail::ends_with;
using translate_detail::for_each_piece;
using translate_detail::piece_closed;
using translate_detail::Pieces;
using translate_detail::split_pieces;

constexpr std::string_view kLineEnd = "\r\n";

// A few rows of the property table hold their delimiter twice; the English
// name is then the text after the last delimiter of the row.
Text after_last_delimiter(KeywordTable table, const Text& value) {
  const std::string_view delimiter = keyword_table_delimiter(table);
  const Text row_tail = Text(delimiter) + value;
  const int p = search_text_backward(row_tail, delimiter);
  return row_tail.substr(static_cast<size_t>(p - 1) + delimiter.size());
}

// The English property name of `word`, or nothing. An empty word is never
// looked up.
std::optional<Text> css_property_name(std::string_view word) {
  if (word.empty()) return std::nullopt;
  auto value = lookup_keyword(KeywordTable::css_property, word);
  if (!value) return std::nullopt;
  return after_last_delimiter(KeywordTable::css_property, *value);
}

// The English tag of a selector word, or nothing.
std::optional<Text> selector_tag(std::string_view word) {
  if (word.empty()) return std::nullopt;
  return lookup_keyword(KeywordTable::selector_tag, word);
}

std::string_view before(std::string_view text, int position) {
  return text.substr(0, static_cast<size_t>(position - 1));
}

std::string_view from(std::string_view text, int position) {
  return text.substr(static_cast<size_t>(position - 1));
}

// The selector of a one-line rule, translated where its form allows.
Text translate_rule_selector(std::string_view selector) {
  const Text trimmed = trim_spaces(selector);
  const std::string_view t = trimmed;

  // Attribute selector: tag, then "[...]".
  if (holds(t, "[") && holds(t, "]")) {
    const int open = search_text(t, "[");
    const Text tag = trim_spaces(before(t, open));
    if (tag.empty()) return Text(selector);
    if (auto english = selector_tag(tag)) return *english + translate_css_attribute_selector(from(t, open));
    return Text(selector);
  }

  // Pseudo-class or pseudo-element: the part after the colon stays.
  if (holds(t, ":")) {
    const std::string_view separator = holds(t, "::") ? "::" : ":";
    const int at = search_text(t, separator);
    const Text tag = trim_spaces(before(t, at));
    if (tag.empty()) return Text(selector);
    if (auto english = selector_tag(tag)) return *english + Text(from(t, at));
    return Text(selector);
  }

  // Leading mark: universal, class or id.
  if (!t.empty() && (t[0] == '*' || t[0] == 'E' || t[0] == '#' || t[0] == '.')) {
    const Text mark(1, t[0]);
    const Text rest = trim_spaces(t.substr(1));
    if (rest.empty()) return mark;
    if (auto english = selector_tag(rest)) return mark + *english;
    return trimmed;
  }

  // Trailing mark.
  if (ends_with(t, "#") || ends_with(t, ".")) {
    const Text mark(1, t.back());
    if (auto english = selector_tag(trim_spaces(t.substr(0, t.size() - 1)))) return *english + mark;
    return trimmed;
  }

  // Combinators: the first of these that the selector holds splits it.
  for (const std::string_view separator : {",", " ", ">", "+", "~"}) {
    if (!holds(t, separator)) continue;
    const std::vector<Text> parts = split_at_delimiter(selector, separator);
    Text out;
    for (size_t i = 0; i < parts.size(); ++i) {
      const Text word = trim_spaces(parts[i]);
      if (word.empty()) continue;
      auto english = selector_tag(word);
      out += english ? *english : parts[i];
      if (i + 1 < parts.size()) out += separator;
    }
    return out;
  }

  if (t.empty()) return {};
  if (auto english = selector_tag(t)) return *english;
  return trimmed;
}

}  // namespace

Text translate_css_text(std::string_view text) {
  const Text folded = fold_to_half_width(text);
  Text out;
  out.reserve(folded.size() + folded.size() / 4);
  for_each_piece(folded, kLineEnd, [&](std::string_view line) {
    const bool colon = holds(line, ":"), semicolon = holds(line, ";");
    const bool open = holds(line, "{"), close = holds(line, "}");
    if (open && close && colon && semicolon) {
      out += translate_css_rule_line(line);
    } else if (colon && semicolon) {
      out += (holds(line, "(") && holds(line, ")")) ? translate_css_function_line(line)
                                                    : translate_css_declarations(line);
    } else if (open && !close) {
      out += translate_css_selector_line(line);
    } else {
      out += line;
      out += kLineEnd;
    }
  });
  return out;
}

Text translate_css_declarations(std::string_view text, BarePieces bare) {
  const Pieces pieces = split_pieces(text, ";");
  const size_t n = pieces.items.size();
  Text out;
  for (size_t i = 0; i < n; ++i) {
    const Text& piece = pieces.items[i];
    const bool last = i + 1 == n;
    const int colon = search_text(piece, ":");
    const Text property = colon > 0 ? trim_spaces(before(piece, colon)) : Text();
    if (property.empty()) {
      // No property to translate: a comment end, blanks, or a stray word.
      if (bare == BarePieces::drop) continue;
      out += piece;
      if (piece_closed(pieces, i)) out += ";";
      if (last) out += kLineEnd;
      continue;
    }
    if (auto english = css_property_name(property)) {
      out += *english;
      out += translate_css_value(from(piece, colon));
      out += ";";
      if (last) out += kLineEnd;
    } else {
      out += piece;
      out += ";";
      out += kLineEnd;
    }
  }
  return out;
}

Text translate_css_value(std::string_view value) {
  // Units (px, pt, em, mm) and words such as «important» pass unchanged.
  if (holds(value, "p") || holds(value, "m")) return Text(value);
  const std::string_view word = value.empty() ? value : value.substr(1);
  if (word.empty()) return ":";
  auto english = lookup_keyword(KeywordTable::css_value, word);
  return ":" + (english ? *english : Text(word));
}

Text translate_css_function_line(std::string_view line) {
  Text out;
  for (const Text& word : split_at_delimiter(line, " ")) {
    if (word.empty()) continue;
    const int colon = search_text(word, ":");
    if (colon > 0) {
      auto english = css_property_name(trim_spaces(before(word, colon)));
      out += english ? *english + Text(from(word, colon)) : word;
      out += " ";
    } else if (!holds(word, ";")) {
      auto english = css_property_name(word);
      out += english ? *english : word;
      out += " ";
    } else {
      const Text name = trim_spaces(std::string_view(word).substr(0, word.size() - 1));
      if (name.empty()) continue;
      auto english = css_property_name(name);
      out += english ? *english : word;
      out += " ";
    }
  }
  Text result = trim_spaces(out);
  if (!holds(result, ";")) result += ";";
  result += kLineEnd;
  return result;
}

Text translate_css_selector_line(std::string_view line) {
  const int open = search_text_backward(line, "{");
  if (open < 0) return Text(line) + Text(kLineEnd);
  const Text selector = trim_spaces(before(line, open));
  if (auto english = selector_tag(selector)) return *english + Text(from(line, open)) + Text(kLineEnd);
  return Text(line) + Text(kLineEnd);
}

Text translate_css_rule_line(std::string_view line) {
  const int open = search_text_backward(line, "{");
  if (open < 0) return Text(line) + Text(kLineEnd);
  return translate_rule_selector(before(line, open)) + translate_css_rule_declarations(from(line, open)) +
         Text(kLineEnd);
}

Text translate_css_rule_declarations(std::string_view rule_text) {
  const std::string_view body = begins_with(rule_text, "{") ? rule_text.substr(1) : rule_text;
  const Pieces pieces = split_pieces(body, ";");
  Text joined;
  for (size_t i = 0; i < pieces.items.size(); ++i) {
    const Text& piece = pieces.items[i];
    const int colon = search_text(piece, ":");
    const std::string_view property = colon > 0 ? before(piece, colon) : std::string_view();
    auto english = property.empty() ? std::nullopt : css_property_name(trim_spaces(property));
    if (english) {
      joined += *english;
      joined += from(piece, colon);  // values of one-line rules stay as written
    } else {
      joined += piece;
    }
    if (piece_closed(pieces, i)) joined += ";";
  }
  Text out = "{" + joined;
  if (!holds(joined, "}")) out += "}";
  return out;
}

Text translate_css_attribute_selector(std::string_view text) {
  const int close = search_text(text, "]");
  // Operators count only inside the brackets.
  const std::string_view inside = close > 0 ? before(text, close) : text;
  int op = -1;
  for (const std::string_view candidate : {"~=", "^=", "$=", "*=", "|=", "="}) {
    op = search_text(inside, candidate);
    if (op > 0) break;
  }
  const std::string_view name = op > 0 ? inside.substr(1, static_cast<size_t>(op - 2))
                                       : (inside.empty() ? inside : inside.substr(1));
  const std::string_view tail = op > 0 ? from(inside, op) : std::string_view();
  if (name.empty()) return Text(text);
  auto english = lookup_keyword(KeywordTable::html_attribute, name);
  if (!english) return Text(text);
  const std::string_view after = close > 0 ? from(text, close + 1) : std::string_view();
  return "[" + *english + Text(tail) + "]" + Text(after);
}

}  // namespace corvane
