/*
 * Turns CSS written with Chinese keywords into standard CSS, one line at a time. The signs a line
 * holds choose its route: one-line rule, function line, plain declarations, rule opening, or
 * copied through. Each route cuts the line into words, looks them up in the keyword tables and
 * writes a word without a row back as it stands. The helpers append to a buffer owned by the
 * caller that may already hold earlier text, so those that look back at their own output first
 * note where it starts. No state outlives a call.
 */
#include "translate/css_translator.h"

#include <optional>

#include "translate/keyword_tables.h"
#include "translate/split_walk.h"

namespace corvane {
namespace {

using translate_detail::AsciiHeld;
using translate_detail::begins_with;
using translate_detail::ends_with;
using translate_detail::find_char;
using translate_detail::for_each_delimited_piece;
using translate_detail::for_each_piece;
using translate_detail::holds_char;

// A few rows of the property table hold their delimiter twice; the English
// name is then the text after the last delimiter of the row.
std::string_view after_last_delimiter(KeywordTable table, std::string_view value) {
  // Without a "|" no delimiter can begin or end inside the value.
  if (value.find('|') == std::string_view::npos) return value;
  const std::string_view delimiter = keyword_table_delimiter(table);
  // The delimiter put in front guarantees a hit and cancels its own length: the 1-based hit p,
  // less one, is the 0-based start in `value` of the text after that delimiter. With a 3-byte
  // delimiter standing after 5 bytes of the value, p is 9 and the name starts at byte 8.
  const Text row_tail = Text(delimiter) + Text(value);
  const int p = search_text_backward(row_tail, delimiter);
  return value.substr(static_cast<size_t>(p - 1));
}

// The English property name of `word`, or nothing. An empty word is never
// looked up.
std::optional<std::string_view> css_property_name(std::string_view word) {
  if (word.empty()) return std::nullopt;
  const auto value = find_keyword(KeywordTable::css_property, word);
  if (!value) return std::nullopt;
  return after_last_delimiter(KeywordTable::css_property, *value);
}

// The English tag of a selector word, or nothing.
std::optional<std::string_view> selector_tag(std::string_view word) {
  if (word.empty()) return std::nullopt;
  return find_keyword(KeywordTable::selector_tag, word);
}

// `text` before the 0-based byte `at`, and from it on.
std::string_view before(std::string_view text, size_t at) { return text.substr(0, at); }
std::string_view from(std::string_view text, size_t at) { return text.substr(at); }

void append_css_value(Text& out, std::string_view value) {
  // Units (px, pt, em, mm) and words such as «important» pass unchanged.
  const AsciiHeld held(value);
  // One such letter anywhere skips the table, so ":100px" goes out whole with its own ':'; the ':'
  // is therefore written separately only further down.
  if (held('p') || held('m')) {
    out += value;
    return;
  }
  const std::string_view word = value.empty() ? value : value.substr(1);
  out += ':';
  if (word.empty()) return;
  const auto english = find_keyword(KeywordTable::css_value, word);
  out += english ? *english : word;
}

// The selector of a one-line rule, translated where its form allows.
void append_rule_selector(Text& out, std::string_view selector) {
  // The forms are tried in order and the first that fits decides, even when its lookup fails: a
  // selector holding both ':' and ',' is never split at the comma. The signs are tested on the
  // trimmed text, so a blank before the "{" does not pass for a combinator.
  const std::string_view t = trim_spaces_view(selector);
  const AsciiHeld held(t);

  // Attribute selector: tag, then "[...]".
  if (held('[') && held(']')) {
    const size_t open = find_text(t, "[");
    const auto english = selector_tag(trim_spaces_view(before(t, open)));
    if (!english) {
      out += selector;
      return;
    }
    out += *english;
    out += translate_css_attribute_selector(from(t, open));
    return;
  }

  // Pseudo-class or pseudo-element: the part after the colon stays.
  if (held(':')) {
    // The double colon goes first: "a:b::c" is split at "::", which leaves "a:b" as the word to
    // look up.
    const size_t at = find_text(t, holds(t, "::") ? "::" : ":");
    const auto english = selector_tag(trim_spaces_view(before(t, at)));
    if (!english) {
      out += selector;
      return;
    }
    out += *english;
    out += from(t, at);
    return;
  }

  // Leading mark: universal, class or id.
  if (!t.empty() && (t[0] == '*' || t[0] == 'E' || t[0] == '#' || t[0] == '.')) {
    const std::string_view rest = trim_spaces_view(t.substr(1));
    if (rest.empty()) {
      out += t[0];
      return;
    }
    const auto english = selector_tag(rest);
    if (!english) {
      out += t;
      return;
    }
    out += t[0];
    out += *english;
    return;
  }

  // Trailing mark.
  if (ends_with(t, "#") || ends_with(t, ".")) {
    const auto english = selector_tag(trim_spaces_view(t.substr(0, t.size() - 1)));
    if (!english) {
      out += t;
      return;
    }
    out += *english;
    out += t.back();
    return;
  }

  // Combinators: the first of these that the selector holds splits it.
  for (const char separator : {',', ' ', '>', '+', '~'}) {
    // The blank ranks before '>', '+' and '~', so "a > b" is cut at its blanks and the '>' is
    // handled as a word of its own.
    if (!held(separator)) continue;
    for_each_delimited_piece(selector, std::string_view(&separator, 1), [&](std::string_view part, bool, bool last) {
      const std::string_view word = trim_spaces_view(part);
      // An empty part goes together with its separator, so a run of blanks between two words
      // shrinks to one.
      if (word.empty()) return;
      const auto english = selector_tag(word);
      out += english ? *english : part;
      if (!last) out += separator;
    });
    return;
  }

  if (t.empty()) return;
  const auto english = selector_tag(t);
  out += english ? *english : t;
}

void append_rule_declarations(Text& out, std::string_view rule_text) {
  const std::string_view body = begins_with(rule_text, "{") ? rule_text.substr(1) : rule_text;
  out += '{';
  // Marks the output just after the "{", so that the search for "}" at the end does not see text
  // appended earlier.
  const size_t joined = out.size();
  for_each_delimited_piece(body, ";", [&](std::string_view piece, bool closed, bool) {
    const size_t colon = find_char(piece, ':');
    const std::string_view property = colon == std::string_view::npos ? std::string_view() : before(piece, colon);
    const auto english = property.empty() ? std::nullopt : css_property_name(trim_spaces_view(property));
    if (english) {
      out += *english;
      out += from(piece, colon);  // values of one-line rules stay as written
    } else {
      out += piece;
    }
    if (closed) out += ';';
  });
  // The rule text starts at the last "{" of the line, so the line's "}" may stand before it, as in
  // "a} b{c:d;"; the rule is then closed here.
  if (!holds_char(std::string_view(out).substr(joined), '}')) out += '}';
}

void append_function_line(Text& out, std::string_view line) {
  const size_t start = out.size();
  for_each_piece(line, ' ', [&](std::string_view word) {
    if (word.empty()) return;
    const size_t colon = find_char(word, ':');
    if (colon != std::string_view::npos) {
      const auto english = css_property_name(trim_spaces_view(before(word, colon)));
      if (english) {
        out += *english;
        out += from(word, colon);
      } else {
        out += word;
      }
    } else if (!holds_char(word, ';')) {
      // A word without a colon is tried as a property name too, since a value may itself name a
      // property.
      const auto english = css_property_name(word);
      out += english ? *english : word;
    } else {
      const std::string_view name = trim_spaces_view(word.substr(0, word.size() - 1));
      if (name.empty()) return;
      const auto english = css_property_name(name);
      out += english ? *english : word;
    }
    out += ' ';
  });
  // The joined words, trimmed at both ends.
  const std::string_view joined = std::string_view(out).substr(start);
  // `kept` points into `out`, so its offset, its size and the semicolon test are all taken before
  // the first erase. The tail is erased before the head; the other way round, the tail's offset
  // would be too large by `kept_from`.
  const std::string_view kept = trim_spaces_view(joined);
  const bool semicolon = holds(kept, ";");
  const size_t kept_from = static_cast<size_t>(kept.data() - joined.data());
  const size_t kept_size = kept.size();
  out.erase(start + kept_from + kept_size);
  out.erase(start, kept_from);
  if (!semicolon) out += ';';
  out += kCrLf;
}

// Everything before the last "{" must match as a single tag. On a match the blanks around the word
// are dropped; a compound selector that has no row of its own leaves the line as written.
void append_selector_line(Text& out, std::string_view line) {
  const int open = search_text_backward(line, "{");
  if (open > 0) {
    const auto at = static_cast<size_t>(open - 1);
    if (const auto english = selector_tag(trim_spaces_view(before(line, at)))) {
      out += *english;
      out += from(line, at);
      out += kCrLf;
      return;
    }
  }
  out += line;
  out += kCrLf;
}

void append_rule_line(Text& out, std::string_view line) {
  const int open = search_text_backward(line, "{");
  if (open < 0) {
    out += line;
    out += kCrLf;
    return;
  }
  // The search counts from 1, so a "{" in the first column gives 0 here and an empty selector.
  const auto at = static_cast<size_t>(open - 1);
  append_rule_selector(out, before(line, at));
  append_rule_declarations(out, from(line, at));
  out += kCrLf;
}

template <typename F>
Text appended(F&& append) {
  Text out;
  append(out);
  return out;
}

}  // namespace

Text translate_css_text(std::string_view text) {
  // Folding comes first because the line routes look for half-width signs; append_css_text does
  // not fold and relies on its caller for it.
  const Text folded = fold_to_half_width(text);
  Text out;
  out.reserve(folded.size() + folded.size() / 4);
  append_css_text(out, folded);
  return out;
}

void append_css_text(Text& out, std::string_view folded) {
  for_each_piece(folded, kCrLf, [&](std::string_view line) {
    const AsciiHeld held(line);
    const bool colon = held(':'), semicolon = held(';');
    const bool open = held('{'), close = held('}');
    // The order of these tests matters. "a:hover {" has no ";" and so reaches the selector branch,
    // while a line with "{", ":" and ";" but no "}" is taken as declarations. A declaration
    // without its ";" matches no branch and is copied.
    if (open && close && colon && semicolon) {
      append_rule_line(out, line);
    } else if (colon && semicolon) {
      // Values with parentheses can hold several words, so they are handled word by word instead
      // of as one table entry.
      if (held('(') && held(')')) {
        append_function_line(out, line);
      } else {
        append_css_declarations(out, line, BarePieces::keep);
      }
    } else if (open && !close) {
      append_selector_line(out, line);
    } else {
      out += line;
      out += kCrLf;
    }
  });
}

Text translate_css_declarations(std::string_view text, BarePieces bare) {
  return appended([&](Text& out) { append_css_declarations(out, text, bare); });
}

// A piece with a property always ends in ";", even if the text did not close it. A translated
// piece loses the blanks around its property name, while an unknown one keeps them and also ends
// its output line at once, wherever it stands in the text.
void append_css_declarations(Text& out, std::string_view text, BarePieces bare) {
  for_each_delimited_piece(text, ";", [&](std::string_view piece, bool closed, bool last) {
    const size_t colon = find_char(piece, ':');
    const std::string_view property =
        colon == std::string_view::npos ? std::string_view() : trim_spaces_view(before(piece, colon));
    if (property.empty()) {
      // No property to translate: a comment end, blanks, or a stray word.
      if (bare == BarePieces::drop) return;
      out += piece;
      if (closed) out += ';';
      if (last) out += kCrLf;
      return;
    }
    if (const auto english = css_property_name(property)) {
      out += *english;
      append_css_value(out, from(piece, colon));
      out += ';';
      if (last) out += kCrLf;
    } else {
      out += piece;
      out += ';';
      out += kCrLf;
    }
  });
}

Text translate_css_value(std::string_view value) {
  return appended([&](Text& out) { append_css_value(out, value); });
}

Text translate_css_function_line(std::string_view line) {
  return appended([&](Text& out) { append_function_line(out, line); });
}

Text translate_css_selector_line(std::string_view line) {
  return appended([&](Text& out) { append_selector_line(out, line); });
}

Text translate_css_rule_line(std::string_view line) {
  return appended([&](Text& out) { append_rule_line(out, line); });
}

Text translate_css_rule_declarations(std::string_view rule_text) {
  return appended([&](Text& out) { append_rule_declarations(out, rule_text); });
}

// Only the name between "[" and the operator is translated; the value stays as written. For
// "[x~=y]z", `close` is 6, `inside` is "[x~=y", the operator is at 2, the name is "x", the tail
// "~=y" and the rest "z". Without a "]" the whole text counts as inside, and a translated result
// gains one.
Text translate_css_attribute_selector(std::string_view text) {
  const int close = search_text(text, "]");
  // Operators count only inside the brackets.
  const std::string_view inside = close > 0 ? text.substr(0, static_cast<size_t>(close - 1)) : text;
  size_t op = std::string_view::npos;
  // The bare "=" must come last: it is part of every other operator, and finding it first would
  // leave the "~" or "^" in the name and make the lookup miss.
  for (const std::string_view candidate : {"~=", "^=", "$=", "*=", "|=", "="}) {
    op = find_text(inside, candidate);
    if (op != std::string_view::npos) break;
  }
  const bool has_op = op != std::string_view::npos;
  const std::string_view name = has_op ? inside.substr(1, op - 1) : (inside.empty() ? inside : inside.substr(1));
  const std::string_view tail = has_op ? inside.substr(op) : std::string_view();
  if (name.empty()) return Text(text);
  const auto english = find_keyword(KeywordTable::html_attribute, name);
  if (!english) return Text(text);
  const std::string_view after = close > 0 ? text.substr(static_cast<size_t>(close)) : std::string_view();
  Text out = "[";
  out += *english;
  out += tail;
  out += ']';
  out += after;
  return out;
}

}  // namespace corvane
