#include "translate/html_translator.h"

#include <vector>

#include "translate/css_translator.h"
#include "translate/keyword_tables.h"
#include "translate/split_walk.h"
#include "translate/script_translator.h"

namespace corvane {
namespace {

using translate_detail::AsciiHeld;
using translate_detail::ends_with;
using translate_detail::for_each_piece;

constexpr std::string_view kLineEnd = "\r\n";

// A bare attribute name: its row's value, or the word as written.
void append_bare_attribute(Text& out, std::string_view word) {
  const auto value = find_keyword(KeywordTable::html_attribute, word);
  out += value ? *value : word;
}

// Whether a value may be an inline style: only a style attribute's is.
enum class ValueKind { any, not_style };

void append_attribute_value(Text& out, std::string_view value, ValueKind kind = ValueKind::any);

bool is_style_name(std::string_view name) {
  if (name.size() != 5) return false;
  for (size_t i = 0; i < 5; ++i)
    if ((name[i] | 0x20) != "style"[i]) return false;
  return true;
}

// One attribute word translated, then one blank. Only a style attribute's
// value is read as declarations: a caption or text that holds ":" and ";"
// (an escaped "&gt;" among them) stays whole.
void append_html_attribute(Text& out, std::string_view word) {
  if (word.empty()) return;
  const size_t equals = find_text(word, "=");
  // A bare attribute, or a lone "=value" of «name = value»: kept, the name
  // translated where the table has it.
  if (equals == std::string_view::npos) {
    append_bare_attribute(out, word);
  } else if (equals == 0) {
    out += word;
  } else {
    const std::string_view name = word.substr(0, equals);
    const auto english = find_keyword(KeywordTable::html_attribute, name);
    const std::string_view written = english ? std::string_view(*english) : name;
    out += written;
    out += '=';
    append_attribute_value(out, word.substr(equals + 1),
                           is_style_name(trim_spaces_view(written)) ? ValueKind::any : ValueKind::not_style);
  }
  out += ' ';
}

void append_html_tag(Text& out, std::string_view piece) {
  const size_t close = find_text(piece, ">");
  if (close == std::string_view::npos) {
    out += piece;
    return;
  }
  // The tag is "<" and the piece through its first ">".
  Text tag;
  tag.reserve(close + 2);
  tag += '<';
  tag += piece.substr(0, close + 1);
  const auto value = find_keyword(KeywordTable::html_tag, tag);
  out += value ? *value : std::string_view(tag);
  out += piece.substr(close + 1);
}

void append_attribute_value(Text& out, std::string_view value, ValueKind kind) {
  const std::string_view v = trim_spaces_view(value);
  if (v.empty()) return;
  const bool quoted = v[0] == '"';
  const std::string_view opening = quoted ? "\"" : "";
  std::string_view inner = v;
  if (quoted) {
    const int last_quote = search_text_backward(v, "\"");
    inner = last_quote > 1 ? v.substr(1, static_cast<size_t>(last_quote - 2)) : std::string_view();
  }
  std::string_view closing;
  if (quoted || holds(v, "\"")) {
    const long count = static_cast<long>(v.size()) - static_cast<long>(inner.size()) - 1;
    if (count > 0) closing = v.substr(v.size() - static_cast<size_t>(count));
  }
  // An inline style value.
  if (kind == ValueKind::any && holds(v, ";") && holds(inner, ":")) {
    Text css = translate_css_declarations(inner, BarePieces::drop);
    if (ends_with(css, kLineEnd)) css.resize(css.size() - kLineEnd.size());
    out += opening;
    out += css;
    out += closing;
    return;
  }
  const auto english = find_keyword(KeywordTable::attribute_value, inner);
  if (!english) {
    out += v;
    return;
  }
  out += opening;
  out += *english;
  out += closing;
}

// A piece that holds a blank and an "=": a tag with attributes, then the rest
// of the piece after the tag's ">". `lt` is the "<" the split took from the
// piece (empty for the text before a line's first "<").
// Where the tag of a piece ends: its first ">" outside double quotes, so
// that a quoted value holding ">" stays whole; a piece whose quotes do not
// close before such a ">" ends at its first ">". Quotes and ">" are never
// the second byte of a character.
size_t tag_close(std::string_view piece) {
  bool quoted = false;
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == '"') quoted = !quoted;
    else if (piece[i] == '>' && !quoted) return i;
  }
  return find_text(piece, ">");
}

// Calls f(word) for the words of a tag part split at blanks outside double
// quotes (empty words stay); a tag part with an unclosed quote splits at
// every blank.
template <typename F>
void for_each_tag_word(std::string_view tag_part, F&& f) {
  size_t quotes = 0;
  for (char c : tag_part) quotes += c == '"';
  if (quotes % 2 != 0) {
    for_each_piece(tag_part, " ", f);
    return;
  }
  bool quoted = false;
  size_t start = 0;
  for (size_t i = 0; i < tag_part.size(); ++i) {
    if (tag_part[i] == '"') {
      quoted = !quoted;
    } else if (tag_part[i] == ' ' && !quoted) {
      f(tag_part.substr(start, i - start));
      start = i + 1;
    }
  }
  if (start < tag_part.size()) f(tag_part.substr(start));
}

void append_attribute_piece(Text& out, std::string_view piece, std::string_view lt) {
  const size_t close = tag_close(piece);
  // A tag not closed on the line, or one whose blank and "=" lie only after
  // its ">", is copied as written.
  if (close == std::string_view::npos || !holds(piece.substr(0, close + 1), " ")) {
    out += lt;
    out += piece;
    return;
  }
  const std::string_view tag_part = piece.substr(0, close + 1);
  const std::string_view rest = piece.substr(close + 1);

  // The words of the tag part: the tag name, the attributes, and a last word
  // that ends in the tag's ">". Each attribute is written once the next word
  // shows it is not the last.
  std::string_view last;
  size_t count = 0;
  for_each_tag_word(tag_part, [&](std::string_view word) {
    if (count == 0) {
      // The tag name: its translation without the closing ">" (nor the blank
      // that ends a value such as «<OBJECT> »), then a blank.
      Text name(word);
      name += '>';
      Text tag;
      append_html_tag(tag, name);
      const std::string_view kept = trim_trailing_spaces_view(tag);
      out += ends_with(kept, ">") ? kept.substr(0, kept.size() - 1) : kept;
      out += ' ';
    } else if (count >= 2) {
      append_html_attribute(out, last);
    }
    last = word;
    ++count;
  });

  // The last word ends in the tag's ">".
  const size_t k_start = out.size();
  if (holds(last, "=")) {
    append_html_attribute(out, last);
  } else {
    const std::string_view name = last.substr(0, last.size() - 1);
    if (!name.empty()) append_bare_attribute(out, name);
  }
  if (!holds(std::string_view(out).substr(k_start), ">")) out += '>';
  out += rest;
}

void append_tag_line(Text& out, std::string_view line) {
  bool first = true;
  for_each_piece(trim_spaces_view(line), "<", [&](std::string_view piece) {
    const std::string_view lt = first ? "" : "<";
    first = false;
    if (piece.empty()) return;
    const AsciiHeld held(piece);
    if (held(' ') && held('=')) {
      append_attribute_piece(out, piece, lt);
    } else if (held('>')) {
      append_html_tag(out, piece);
    } else {
      // Text such as «a<b» keeps its "<".
      out += lt;
      out += piece;
    }
  });
  out += kLineEnd;
}

}  // namespace

Text normalise_html_text(std::string_view page_text) {
  const Text& left_quote = GB("“");
  if (!holds(page_text, left_quote)) return fold_to_half_width(page_text);
  return fold_to_half_width(replace_all(replace_all(page_text, left_quote, "\""), GB("”"), "\""));
}

void translate_page_line(Text& out, std::string_view line, bool& script_mode) {
  const Text& script_open = GB("<脚本");
  const Text& script_close = GB("</脚本");
  bool tag_line = holds(line, "<") && holds(line, ">");
  bool opens = false, closes = false;
  if (tag_line) {
    opens = holds(line, script_open);
    closes = holds(line, script_close);
  }
  // Inside a script only the script tags themselves are markup; a
  // comparison such as «a < b && c > d» is script.
  if (script_mode && tag_line) tag_line = opens || closes;
  if (tag_line) {
    if (opens) script_mode = true;
    if (closes) script_mode = false;
    append_tag_line(out, line);
  } else if (script_mode) {
    // The script translator trims a single line whole; the line keeps its
    // indentation here. A blank line, or one of blanks alone, is copied:
    // every line of a script reaches the page, so that a template string
    // keeps its value and the page's line numbers stay those of the source.
    const Text script = translate_script_block(line);
    if (script.empty()) {
      out += line;
      out += kLineEnd;
    } else {
      out += line.substr(0, line.size() - trim_leading_spaces_view(line).size());
      out += script;
    }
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
}

Text normalise_html_line(std::string_view line, bool page_has_left_quote) {
  if (!page_has_left_quote) return fold_to_half_width(line);
  return fold_to_half_width(replace_all(replace_all(line, GB("“"), "\""), GB("”"), "\""));
}

Text translate_html_page(std::string_view page_text) {
  const Text text = normalise_html_text(page_text);
  Text out;
  out.reserve(text.size() + text.size() / 4);
  bool script_mode = false;
  for_each_piece(text, kLineEnd, [&](std::string_view line) { translate_page_line(out, line, script_mode); });
  return out;
}

Text translate_html_tag(std::string_view piece) {
  Text out;
  append_html_tag(out, piece);
  return out;
}

Text translate_html_attribute(std::string_view word) {
  Text out;
  append_html_attribute(out, word);
  return out;
}

Text translate_attribute_value(std::string_view value) {
  Text out;
  append_attribute_value(out, value);
  return out;
}

}  // namespace corvane
