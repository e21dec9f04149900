#include "translate/html_translator.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "translate/css_translator.h"
#include "translate/keyword_tables.h"
#include "translate/split_walk.h"
#include "translate/script_translator.h"

namespace corvane {
namespace {

using translate_detail::AsciiHeld;
using translate_detail::begins_with;
using translate_detail::ends_with;
using translate_detail::find_char;
using translate_detail::for_each_piece;
using translate_detail::holds_char;

// A bare attribute name: its row's value, or the word as written.
void append_bare_attribute(Text& out, std::string_view word) {
  const auto value = find_keyword(KeywordTable::html_attribute, word);
  out += value ? *value : word;
}

// What a value may be read as: an inline style (a style attribute's only),
// a keyword of the value table, or neither (the texts and names the page
// writers write: a caption or text, a description, a name, an id, an
// address).
enum class ValueKind { any, not_style, text };

void append_attribute_value(Text& out, std::string_view value, ValueKind kind = ValueKind::any);

// Whether `name` is `lower` (ASCII lower case) in any case.
bool is_name(std::string_view name, std::string_view lower) {
  if (name.size() != lower.size()) return false;
  for (size_t i = 0; i < lower.size(); ++i)
    if ((name[i] | 0x20) != lower[i]) return false;
  return true;
}

ValueKind value_kind(std::string_view name) {
  // Views made once: a list of literals would measure each one at every call.
  static constexpr std::string_view kTextNames[] = {"value", "alt", "name", "id", "href", "src", "title"};
  if (is_name(name, "style")) return ValueKind::any;
  for (const std::string_view text : kTextNames)
    if (is_name(name, text)) return ValueKind::text;
  return ValueKind::not_style;
}

// One attribute word translated, then one blank. Only a style attribute's
// value is read as declarations: a caption or text that holds ":" and ";"
// (an escaped "&gt;" among them) stays whole.
void append_html_attribute(Text& out, std::string_view word) {
  if (word.empty()) return;
  const size_t equals = find_char(word, '=');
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
    append_attribute_value(out, word.substr(equals + 1), value_kind(trim_spaces_view(written)));
  }
  out += ' ';
}

void append_html_tag(Text& out, std::string_view piece) {
  const size_t close = find_char(piece, '>');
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
  const AsciiHeld held(v);
  std::string_view closing;
  if (quoted || held('"')) {
    const long count = static_cast<long>(v.size()) - static_cast<long>(inner.size()) - 1;
    if (count > 0) closing = v.substr(v.size() - static_cast<size_t>(count));
  }
  // An inline style value.
  if (kind == ValueKind::any && held(';') && holds_char(inner, ':')) {
    out += opening;
    const size_t css = out.size();
    append_css_declarations(out, inner, BarePieces::drop);
    if (ends_with(std::string_view(out).substr(css), kCrLf)) out.resize(out.size() - kCrLf.size());
    out += closing;
    return;
  }
  const auto english = kind == ValueKind::text ? std::nullopt : find_keyword(KeywordTable::attribute_value, inner);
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
// `quotes_closed` tells whether the quotes before that ">" are known to pair,
// `unquoted` whether there are none.
size_t tag_close(std::string_view piece, bool& quotes_closed, bool& unquoted) {
  // Most tags hold no quote before their ">".
  const size_t first_close = piece.find('>');
  unquoted = first_close != std::string_view::npos && piece.substr(0, first_close).find('"') == std::string_view::npos;
  if (unquoted) {
    quotes_closed = true;
    return first_close;
  }
  bool quoted = false;
  for (size_t i = 0; i < piece.size(); ++i) {
    if (piece[i] == '"') {
      quoted = !quoted;
    } else if (piece[i] == '>' && !quoted) {
      quotes_closed = true;
      return i;
    }
  }
  quotes_closed = false;
  return find_char(piece, '>');
}

// Calls f(word) for the words of a tag part split at blanks outside double
// quotes (empty words stay); a tag part with an unclosed quote splits at
// every blank. `quotes_closed`: the quotes are known to pair; `unquoted`:
// there are none.
template <typename F>
void for_each_tag_word(std::string_view tag_part, bool quotes_closed, bool unquoted, F&& f) {
  size_t start = 0;
  if (unquoted) {
    // Every blank byte splits.
    for (size_t at; (at = tag_part.find(' ', start)) != std::string_view::npos; start = at + 1)
      f(tag_part.substr(start, at - start));
    if (start < tag_part.size()) f(tag_part.substr(start));
    return;
  }
  size_t quotes = 0;
  if (!quotes_closed)
    for (char c : tag_part) quotes += c == '"';
  if (quotes % 2 != 0) {
    for_each_piece(tag_part, ' ', f);
    return;
  }
  bool quoted = false;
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

// The tag name of an attribute piece: "<" + word + ">" translated as
// append_html_tag translates the word and a ">", written without its closing
// ">" (nor the blank that ends a value such as «<OBJECT> »), then a blank.
void append_tag_name(Text& out, std::string_view word) {
  Text bracketed;
  bracketed.reserve(word.size() + 2);
  bracketed += '<';
  bracketed += word;
  bracketed += '>';
  const std::string_view b = bracketed;
  const size_t found = find_char(b.substr(1), '>');
  std::string_view tag_text = b.substr(1);
  Text joined;
  if (found != std::string_view::npos) {
    const std::string_view key = b.substr(0, found + 2);
    const auto value = find_keyword(KeywordTable::html_tag, key);
    tag_text = value ? *value : key;
    const std::string_view after = b.substr(found + 2);
    if (!after.empty()) {
      joined = Text(tag_text) + Text(after);
      tag_text = joined;
    }
  }
  const std::string_view kept = trim_trailing_spaces_view(tag_text);
  out += ends_with(kept, ">") ? kept.substr(0, kept.size() - 1) : kept;
  out += ' ';
}

void append_attribute_piece(Text& out, std::string_view piece, std::string_view lt) {
  bool quotes_closed = false, unquoted = false;
  const size_t close = tag_close(piece, quotes_closed, unquoted);
  // A tag not closed on the line is copied as written.
  if (close == std::string_view::npos) {
    out += lt;
    out += piece;
    return;
  }
  // Attributes are read inside the tag only: a tag whose blank or "=" lie
  // only in the text after its ">" is a plain tag, that text is text.
  const std::string_view tag_part = piece.substr(0, close + 1);
  if (!holds_char(tag_part, ' ') || !holds_char(tag_part, '=')) {
    append_html_tag(out, piece);
    return;
  }
  const std::string_view rest = piece.substr(close + 1);

  // The words of the tag part: the tag name, the attributes, and a last word
  // that ends in the tag's ">". Each attribute is written once the next word
  // shows it is not the last.
  std::string_view last;
  size_t count = 0;
  for_each_tag_word(tag_part, quotes_closed, unquoted, [&](std::string_view word) {
    if (count == 0) {
      append_tag_name(out, word);
    } else if (count >= 2) {
      append_html_attribute(out, last);
    }
    last = word;
    ++count;
  });

  // The last word ends in the tag's ">".
  const size_t k_start = out.size();
  if (holds_char(last, '=')) {
    append_html_attribute(out, last);
  } else {
    const std::string_view name = last.substr(0, last.size() - 1);
    if (!name.empty()) append_bare_attribute(out, name);
  }
  if (!holds_char(std::string_view(out).substr(k_start), '>')) out += '>';
  out += rest;
}

// One walk over a line's characters: the characters below 64 that it holds
// (every one the tag-line test, the script tags and the style test ask
// about), where its "<" stand (the first kMaxOpens of them), and the
// characters below 64 (" ", "=", ">" among them) of each stretch between
// two "<". Over a whole page, the walk ends at the line's CR LF (the first
// that begins a character, as a split at CR LF finds it).
class LineWalk {
 public:
  static constexpr size_t kMaxOpens = 16;

  explicit LineWalk(std::string_view line) : LineWalk(line, 0, false) {}
  LineWalk(std::string_view text, size_t from, bool to_line_end) {
    const auto* const d = reinterpret_cast<const unsigned char*>(text.data());
    const size_t n = text.size();
    uint64_t low = 0, stretch = 0;  // kept in registers during the walk
    size_t i = from;
    while (i < n) {
      const unsigned c = d[i];
      if (c >= 0x80) {
        i += c > 0x80 && i + 1 < n ? 2 : 1;
        continue;
      }
      if (c < 64) {
        const uint64_t bit = uint64_t{1} << c;
        if (c == '<') {
          if (opens_ < kMaxOpens) {
            at_[opens_] = i - from;
            stretch_[opens_] = stretch;
          }
          ++opens_;
          low |= stretch | bit;
          stretch = 0;
        } else if (c == '\r' && to_line_end && i + 1 < n && d[i + 1] == '\n') {
          break;
        } else {
          stretch |= bit;
        }
      }
      ++i;
    }
    end_ = std::min(i, n);
    if (opens_ <= kMaxOpens) stretch_[opens_] = stretch;
    bits_ = low | stretch;
  }
  // Where the walk ended: the line's CR LF or the text's end.
  size_t end() const { return end_; }
  // Whether the line holds c, a character below 64.
  bool held(char c) const { return ((bits_ >> static_cast<unsigned char>(c)) & 1) != 0; }
  // Calls f(at, k) for the byte of each "<" in order, k counting from 0.
  template <typename F>
  void each_open(std::string_view line, F&& f) const {
    size_t at = std::string_view::npos;
    for (size_t k = 0; k < opens_; ++k) {
      at = k < kMaxOpens ? at_[k] : find_text(line, "<", at + 1, at + 1);
      if (!f(at, k)) return;
    }
  }
  // Whether stretch k (before "<" number k; the last after the last "<")
  // holds the ASCII character c below 64, when the walk kept that stretch.
  std::optional<bool> stretch_holds(size_t k, char c) const {
    if (k > opens_ || k > kMaxOpens || (k == kMaxOpens && opens_ != kMaxOpens)) return std::nullopt;
    return ((stretch_[k] >> static_cast<unsigned char>(c)) & 1) != 0;
  }

 private:
  uint64_t bits_ = 0;
  size_t end_ = 0;
  size_t opens_ = 0;
  size_t at_[kMaxOpens];
  uint64_t stretch_[kMaxOpens + 1];
};

// A tag line split at its "<" (the line trimmed of blanks first), each piece
// translated as a tag, a tag with attributes or text.
void append_tag_line(Text& out, std::string_view line, const LineWalk& walk) {
  const std::string_view trimmed = trim_spaces_view(line);
  const size_t begin = static_cast<size_t>(trimmed.data() - line.data());
  const size_t end = begin + trimmed.size();
  // Piece k is stretch k of the walk unless blanks were trimmed off it.
  const auto append_piece = [&](std::string_view piece, std::string_view lt, size_t k, bool whole) {
    if (piece.empty()) return;
    bool blank, equals, close;
    if (whole && walk.stretch_holds(k, ' ')) {
      blank = *walk.stretch_holds(k, ' ');
      equals = *walk.stretch_holds(k, '=');
      close = *walk.stretch_holds(k, '>');
    } else {
      const AsciiHeld held(piece);
      blank = held(' ');
      equals = held('=');
      close = held('>');
    }
    if (blank && equals) {
      append_attribute_piece(out, piece, lt);
    } else if (close) {
      append_html_tag(out, piece);
    } else {
      // Text such as «a<b» keeps its "<".
      out += lt;
      out += piece;
    }
  };
  // The blanks trimmed hold no "<": every "<" of the line splits the trimmed text.
  size_t start = begin;
  std::string_view lt = "";
  size_t pieces = 0;
  walk.each_open(line, [&](size_t at, size_t k) {
    append_piece(line.substr(start, at - start), lt, k, k > 0 || begin == 0);
    lt = "<";
    start = at + 1;
    pieces = k + 1;
    return true;
  });
  if (start < end) append_piece(line.substr(start, end - start), lt, pieces, end == line.size());
  out += kCrLf;
}

}  // namespace

Text normalise_html_text(std::string_view page_text) {
  const Text& left_quote = GB("“");
  if (!holds(page_text, left_quote)) return fold_to_half_width(page_text);
  return fold_to_half_width(replace_all(replace_all(page_text, left_quote, "\""), GB("”"), "\""));
}

namespace {

// translate_page_line for a line walked already; true when it was read as
// a tag line. `Own` is the page's OwnFunctionNames, or an OwnNamesPass
// gathering them.
template <typename Own>
bool translate_walked_line(Text& out, std::string_view line, const LineWalk& walk, bool& script_mode, Own& own) {
  const Text& script_open = GB("<脚本");
  const Text& script_close = GB("</脚本");
  const auto held = [&walk](char c) { return walk.held(c); };
  bool tag_line = held('<') && held('>');
  bool opens = false, closes = false;
  if (tag_line) {
    // Both tags begin with "<": the line's "<" answer both.
    const std::string_view open_rest = std::string_view(script_open).substr(1);
    const std::string_view close_rest = std::string_view(script_close).substr(1);
    walk.each_open(line, [&](size_t at, size_t) {
      const std::string_view after = line.substr(at + 1);
      if (after.empty()) return true;
      opens = opens || (after[0] == open_rest[0] && begins_with(after, open_rest));
      closes = closes || (after[0] == '/' && begins_with(after, close_rest));
      return !(opens && closes);
    });
  }
  // Inside a script only the script tags themselves are markup; a
  // comparison such as «a < b && c > d» is script.
  if (script_mode && tag_line) tag_line = opens || closes;
  const size_t start = out.size();
  if (tag_line) {
    if (opens) script_mode = true;
    if (closes) script_mode = false;
    append_tag_line(out, line, walk);
    return true;
  }
  if (script_mode) {
    // The script translator trims a single line whole; the line keeps its
    // indentation here. A blank line, or one of blanks alone, is copied:
    // every line of a script reaches the page, so that a template string
    // keeps its value and the page's line numbers stay those of the source.
    out += line.substr(0, line.size() - trim_leading_spaces_view(line).size());
    append_script_block(out, line, own);
  } else if (held(':') && held(';')) {
    // The line is folded already.
    append_css_text(out, line);
  }
  if (out.size() == start || (script_mode && trim_spaces_view(line).empty())) {
    out.resize(start);
    out += line;
    out += kCrLf;
  }
  return false;
}

}  // namespace

void translate_page_line(Text& out, std::string_view line, bool& script_mode, const OwnFunctionNames& own) {
  translate_walked_line(out, line, LineWalk(line), script_mode, own);
}

Text normalise_html_line(std::string_view line, bool page_has_left_quote) {
  if (!page_has_left_quote) return fold_to_half_width(line);
  return fold_to_half_width(replace_all(replace_all(line, GB("“"), "\""), GB("”"), "\""));
}

Text own_function_declared_in(std::string_view line, bool page_has_left_quote) {
  // A "(" comes from a "(" byte or from a full-width one, which begins with
  // 0xA3: a line with neither declares none.
  if (!std::memchr(line.data(), '(', line.size()) && !std::memchr(line.data(), 0xA3, line.size())) return {};
  // Only the bytes A1 and A3 begin a character that normalising changes.
  if (!std::memchr(line.data(), 0xA1, line.size()) && !std::memchr(line.data(), 0xA3, line.size()))
    return own_function_declared(line);
  return own_function_declared(normalise_html_line(line, page_has_left_quote));
}

namespace {

// The normalised page translated onto `out` from byte `start` (a line's
// start) on, with the script state before that line, line by line as a
// split at CR LF gives them (an empty remainder after the last CR LF is no
// line), each walked once; each(line, translated, tag_line, in_script) once
// a line is translated.
template <typename Own, typename F>
void translate_page_lines(Text& out, std::string_view text, size_t start, bool script_mode, Own& own, F&& each) {
  while (start < text.size()) {
    const LineWalk walk(text, start, true);
    const std::string_view line = text.substr(start, walk.end() - start);
    if constexpr (std::is_same_v<Own, OwnNamesPass>) {
      // Every declaration holds a "(".
      if (walk.held('(')) own.note_declaration(line);
      own.begin_line(line.data(), out.size());
    }
    const size_t at = out.size();
    const bool tag_line = translate_walked_line(out, line, walk, script_mode, own);
    each(line, std::string_view(out).substr(at), tag_line, script_mode);
    start = walk.end() + kCrLf.size();
  }
}

void no_line(std::string_view, std::string_view, bool, bool) {}

}  // namespace

Text translate_html_page(std::string_view page_text) {
  // The page's own function names are gathered in the same walk.
  const Text text = normalise_html_text(page_text);
  Text out;
  out.reserve(text.size() + text.size() / 4);
  OwnNamesPass own;
  translate_page_lines(out, text, 0, false, own, no_line);
  if (const auto restart = own.restart()) {
    // The lines from the first that called a function declared further on
    // are translated again, with every name. That line is a script line.
    out.resize(restart->out_at);
    translate_page_lines(out, text, static_cast<size_t>(restart->line - text.data()), true, own.names(), no_line);
  }
  return out;
}

Text translate_html_page_by_line(std::string_view page_text, const std::function<void(const TranslatedLine&)>& each) {
  // Each line's translation is handed on as it is made: the page's own
  // function names are gathered first.
  const Text text = normalise_html_text(page_text);
  const OwnFunctionNames own = own_function_names(text);
  Text out;
  out.reserve(text.size() + text.size() / 4);
  translate_page_lines(out, text, 0, false, own,
                       [&each](std::string_view line, std::string_view translated, bool tag_line, bool in_script) {
                         each({line, translated, tag_line, in_script});
                       });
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
