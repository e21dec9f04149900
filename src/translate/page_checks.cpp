// What a compiled or previewed page needs besides its translation: its
// character set declared, and the Chinese names the translator left.
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "translate/compile.h"
#include "translate/html_translator.h"
#include "translate/split_walk.h"

namespace corvane {
namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The first position at or after `from` where the ASCII `word` stands, in
// any letter case, at the start of a character; npos when there is none.
// Byte by byte, and a match checked for standing at a character's start:
// a head of thousands of style blocks is searched once per page written.
size_t find_ascii_nocase(std::string_view text, std::string_view word, size_t from = 0) {
  if (word.empty() || text.size() < word.size()) return std::string_view::npos;
  const size_t last = text.size() - word.size();
  for (size_t i = from; i <= last; ++i) {
    if (lower(text[i]) != word[0]) continue;
    size_t k = 1;
    while (k < word.size() && lower(text[i + k]) == word[k]) ++k;
    if (k == word.size() && character_start_from(text, i) == i) return i;
  }
  return std::string_view::npos;
}

// The position after the ">" that closes the tag beginning at `at`, or npos.
size_t after_tag(std::string_view text, size_t at) {
  const size_t close = find_text(text, ">", at);
  return close == std::string_view::npos ? close : close + 1;
}

// The tag named `name` ("<head"), whole (followed by ">" or a blank).
size_t find_tag(std::string_view text, std::string_view name) {
  for (size_t at = find_ascii_nocase(text, name); at != std::string_view::npos;
       at = find_ascii_nocase(text, name, at + 1)) {
    const size_t end = at + name.size();
    if (end < text.size() && (text[end] == '>' || text[end] == ' ' || text[end] == '\t' || text[end] == '\r'))
      return at;
  }
  return std::string_view::npos;
}

bool holds_lead_byte(std::string_view text) {
  for (char c : text)
    if (is_lead_byte(c)) return true;
  return false;
}

bool ends_name(char c) { return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '='; }

// The Chinese tag and attribute names of one translated line.
void collect_names(std::string_view line, std::vector<Text>& names) {
  for (size_t i = 0; i < line.size(); i += char_width_at(line, i)) {
    if (line[i] != '<') continue;
    size_t j = i + 1;
    if (j < line.size() && line[j] == '/') ++j;
    if (j >= line.size() || line[j] == '!') continue;
    size_t end = j;
    while (end < line.size() && !ends_name(line[end])) end += char_width_at(line, end);
    const std::string_view name = line.substr(j, end - j);
    if (!name.empty() && holds_lead_byte(name)) names.push_back(Text(line.substr(i, end - i)));
    if (name.empty()) continue;
    // The attribute words up to the tag's ">" outside double quotes.
    bool quoted = false;
    size_t word = end;
    for (size_t k = end; k <= line.size(); ++k) {
      const bool at_end = k == line.size();
      const char c = at_end ? '>' : line[k];
      if (c == '"') quoted = !quoted;
      if (quoted && !at_end) continue;
      if (c == ' ' || c == '>' || c == '\t') {
        std::string_view w = line.substr(word, k - word);
        const size_t equals = find_text(w, "=");
        if (equals != std::string_view::npos) w = w.substr(0, equals);
        w = trim_spaces_view(w);
        if (!w.empty() && w != "/" && holds_lead_byte(w)) names.push_back(Text(w));
        word = k + 1;
        if (c == '>') break;
      }
    }
  }
}

constexpr std::string_view kCharsetMeta = "<META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">";

// Where the page's character set declaration goes: right after its head tag
// (or its html tag, or its document type line), else at its start; npos for
// a page that declares one already, or an empty page.
size_t charset_declaration_point(std::string_view page) {
  if (page.empty()) return std::string_view::npos;
  const size_t body = find_tag(page, "<body");
  const std::string_view head_part = page.substr(0, body == std::string_view::npos ? page.size() : body);
  if (find_ascii_nocase(head_part, "charset") != std::string_view::npos) return std::string_view::npos;
  for (std::string_view tag : {"<head", "<html", "<!doctype"}) {
    const size_t found = find_tag(head_part, tag);
    if (found != std::string_view::npos) {
      const size_t at = after_tag(page, found);
      if (at != std::string_view::npos) return at;
    }
  }
  return 0;
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Whether the ASCII `word` (lower case) stands at `i` in any letter case.
bool starts_nocase(std::string_view text, size_t i, std::string_view word) {
  if (i > text.size() || text.size() - i < word.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (lower(text[i + k]) != word[k]) return false;
  return true;
}

// The first "<" at or after `from` that begins `word` ("</style") in any
// letter case, or npos. A "<" is never the second byte of a character.
size_t find_tag_start(std::string_view text, std::string_view word, size_t from) {
  while (from < text.size()) {
    const void* hit = std::memchr(text.data() + from, '<', text.size() - from);
    if (!hit) break;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - text.data());
    if (starts_nocase(text, at, word)) return at;
    from = at + 1;
  }
  return std::string_view::npos;
}

// A style block's text as the engine's style sheet parser reads it: whole
// when every comment, string and bracket it opens is closed and its last
// rule ended ("}" or ";" last, or nothing at all), so that the next block's
// rules read alike after it; and whether it holds an at-rule.
struct StyleText {
  bool whole = true;
  bool at_rule = false;
};
StyleText read_style_text(std::string_view css) {
  // The bytes that matter outside strings and comments; runs of the others
  // (names, numbers, blanks) are passed over at once.
  static constexpr auto kPlain = [] {
    std::array<bool, 256> plain{};
    for (int c = 0; c < 0x80; ++c) plain[static_cast<size_t>(c)] = true;
    for (const char c : std::string_view("\"'/\\{}()[]@\r\n\f")) plain[static_cast<unsigned char>(c)] = false;
    return plain;
  }();
  StyleText t;
  int depth = 0;
  char quote = 0, last = 0;
  for (size_t i = 0; i < css.size();) {
    if (quote == 0 && kPlain[static_cast<unsigned char>(css[i])]) {
      const size_t start = i;
      while (i < css.size() && kPlain[static_cast<unsigned char>(css[i])]) ++i;
      for (size_t k = i; k > start; --k)
        if (!is_blank(css[k - 1])) {
          last = css[k - 1];
          break;
        }
      continue;
    }
    const size_t width = char_width_at(css, i);
    const char c = css[i];
    if (width > 1) {
      last = 'x';
    } else if (quote != 0) {
      if (c == '\\') i += i + 1 < css.size() ? char_width_at(css, i + 1) : 0;
      else if (c == quote) quote = 0;
      else if (c == '\n' || c == '\r' || c == '\f') return {false, t.at_rule};  // a string ended by the line
    } else if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      const size_t end = css.find("*/", i + 2);
      if (end == std::string_view::npos) return {false, t.at_rule};
      i = end + 2;
      continue;
    } else if (c == '"' || c == '\'') {
      quote = c;
      last = c;
    } else if (c == '\\') {
      i += i + 1 < css.size() ? char_width_at(css, i + 1) : 0;
      last = 'x';
    } else {
      if (c == '{' || c == '(' || c == '[') ++depth;
      if ((c == '}' || c == ')' || c == ']') && --depth < 0) return {false, t.at_rule};
      if (c == '@') t.at_rule = true;
      if (!is_blank(c)) last = c;
    }
    i += width;
  }
  t.whole = quote == 0 && depth == 0 && (last == 0 || last == '}' || last == ';');
  return t;
}

// A src that names a file beside the page or by its path: no scheme or
// drive, no query, fragment, escape or entity, no backslash.
bool names_local_file(std::string_view src) {
  if (src.empty()) return false;
  for (size_t i = 0; i < src.size(); i += char_width_at(src, i)) {
    const char c = src[i];
    if (c == ':' || c == '?' || c == '#' || c == '%' || c == '&' || c == '\\' || is_blank(c)) return false;
  }
  return true;
}

// The <EMBED> tag beginning at `at`: where it ends, and its src attribute's
// value (its place in the page, and whether it stands in quotes).
struct EmbedTag {
  size_t end = std::string_view::npos;
  size_t src_at = 0;
  std::string_view src;
  bool src_quoted = false;
  int src_count = 0;
};
EmbedTag read_embed_tag(std::string_view page, size_t at) {
  EmbedTag tag;
  const size_t n = page.size();
  size_t j = at + 6;  // after "<embed"
  while (j < n) {
    while (j < n && is_blank(page[j])) ++j;
    if (j >= n) return tag;
    if (page[j] == '>') {
      tag.end = j + 1;
      return tag;
    }
    if (page[j] == '/') {
      ++j;
      continue;
    }
    // Byte by byte: a blank, "=", ">" or "/" is never the second byte of a
    // character, and a lead byte before one (a broken character) must not
    // take it.
    const size_t name_start = j;
    while (j < n && !is_blank(page[j]) && page[j] != '=' && page[j] != '>' && page[j] != '/') ++j;
    const std::string_view name = page.substr(name_start, j - name_start);
    std::string_view value;
    size_t value_at = j;
    bool quoted = false;
    size_t k = j;
    while (k < n && is_blank(page[k])) ++k;
    if (k < n && page[k] == '=') {
      ++k;
      while (k < n && is_blank(page[k])) ++k;
      if (k < n && (page[k] == '"' || page[k] == '\'')) {
        const size_t close = page.find(page[k], k + 1);
        if (close == std::string_view::npos) return tag;
        value_at = k + 1;
        value = page.substr(value_at, close - value_at);
        quoted = true;
        j = close + 1;
      } else {
        value_at = k;
        while (k < n && !is_blank(page[k]) && page[k] != '>') ++k;
        value = page.substr(value_at, k - value_at);
        j = k;
      }
    }
    if (name.size() == 3 && starts_nocase(name, 0, "src")) {
      ++tag.src_count;
      tag.src_at = value_at;
      tag.src = value;
      tag.src_quoted = quoted;
    }
  }
  return tag;
}

// A span of the page the preview writes otherwise: left out, or an empty
// src in place of a missing player's media.
struct PreviewEdit {
  size_t from = 0, to = 0;
  std::string_view with;
};

// The preview's edits of the page, in order.
std::vector<PreviewEdit> preview_edits(std::string_view page, const MediaPresent& present) {
  std::vector<PreviewEdit> cuts;
  std::vector<std::pair<std::string_view, bool>> media;  // src, present
  const auto is_present = [&](std::string_view src) {
    for (const auto& [known, there] : media)
      if (known == src) return there;
    media.emplace_back(src, present(src));
    return media.back().second;
  };
  // The end of the last style block's "</STYLE>", while that block can take
  // the next one.
  size_t open_sheet_end = std::string_view::npos;
  const size_t n = page.size();
  for (size_t i = 0; i < n;) {
    const void* hit = std::memchr(page.data() + i, '<', n - i);
    if (!hit) break;
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - page.data());
    // Most tags are none of those looked for: their first letter says so.
    const char first = at + 1 < n ? lower(page[at + 1]) : 0;
    if (first != '!' && first != 's' && first != 'e') {
      i = at + 1;
      continue;
    }
    const char after = at + 6 < n ? page[at + 6] : '>';
    const char after_style = at + 6 < n ? lower(page[at + 6]) : 0;
    if (starts_nocase(page, at, "<!--")) {
      const size_t end = page.find("-->", at + 4);
      i = end == std::string_view::npos ? n : end + 3;
    } else if (starts_nocase(page, at, "<script") && at + 7 < n && (is_blank(page[at + 7]) || page[at + 7] == '>')) {
      const size_t end = find_tag_start(page, "</script", at + 7);
      i = end == std::string_view::npos ? n : end + 8;
    } else if (starts_nocase(page, at, "<style") && (is_blank(after_style) || after_style == '>')) {
      const bool plain = after_style == '>';
      const size_t opener_end = plain ? at + 6 : page.find('>', at);
      const size_t content = opener_end == std::string_view::npos ? opener_end : opener_end + 1;
      const size_t close = content == std::string_view::npos ? content : find_tag_start(page, "</style", content);
      if (close == std::string_view::npos) break;  // the rest of the page is the block's
      const StyleText text = read_style_text(page.substr(content, close - content));
      bool joins = plain && open_sheet_end != std::string_view::npos && !text.at_rule;
      for (size_t k = open_sheet_end; joins && k < at; ++k) joins = is_blank(page[k]);
      if (joins) {
        cuts.push_back({open_sheet_end - 8, open_sheet_end, {}});
        cuts.push_back({at, at + 7, {}});
      }
      const bool plain_close = close + 8 <= n && page[close + 7] == '>';
      open_sheet_end = plain && plain_close && text.whole ? close + 8 : std::string_view::npos;
      i = close + 7;
      continue;
    } else if (starts_nocase(page, at, "<embed") && (is_blank(after) || after == '>' || after == '/')) {
      // An empty src keeps the player's box, and the engine loads nothing.
      const EmbedTag tag = read_embed_tag(page, at);
      if (tag.end != std::string_view::npos && tag.src_count == 1 && names_local_file(tag.src) && !is_present(tag.src))
        cuts.push_back({tag.src_at, tag.src_at + tag.src.size(), tag.src_quoted ? "" : "\"\""});
      i = tag.end == std::string_view::npos ? n : tag.end;
    } else {
      i = at + 1;
    }
  }
  return cuts;
}

}  // namespace

Text declare_page_charset(std::string_view page) {
  const size_t at = charset_declaration_point(page);
  if (at == std::string_view::npos) return Text(page);
  Text out;
  out.reserve(page.size() + kCharsetMeta.size());
  out.append(page.substr(0, at));
  out.append(kCharsetMeta);
  out.append(page.substr(at));
  return out;
}

Text preview_page_text(std::string_view page, const MediaPresent& present) {
  size_t meta_at = charset_declaration_point(page);
  Text out;
  out.reserve(page.size() + kCharsetMeta.size());
  size_t pos = 0;
  const auto copy_to = [&](size_t end) {
    if (meta_at >= pos && meta_at <= end) {
      out.append(page.substr(pos, meta_at - pos));
      out.append(kCharsetMeta);
      pos = meta_at;
      meta_at = std::string_view::npos;
    }
    out.append(page.substr(pos, end - pos));
    pos = end;
  };
  for (const PreviewEdit& edit : preview_edits(page, present)) {
    if (meta_at > edit.from && meta_at < edit.to) meta_at = edit.to;  // never inside what changes
    copy_to(edit.from);
    out.append(edit.with);
    pos = edit.to;
  }
  copy_to(page.size());
  return out;
}

TranslatedChinesePage translate_chinese_page(std::string_view chinese_page) {
  TranslatedChinesePage result;
  int number = 0;
  std::vector<Text> names;
  result.page = translate_html_page_by_line(chinese_page, [&](const TranslatedLine& l) {
    ++number;
    // A tag line's names are looked for in what it became; a tag not closed
    // on its line passes as written; script lines are not looked at.
    if (l.tag_line) collect_names(l.translated, names);
    else if (!l.in_script) collect_names(l.line, names);
    if (!names.empty()) result.untranslated.push_back({number, std::exchange(names, {})});
  });
  return result;
}

std::vector<UntranslatedLine> untranslated_names(std::string_view chinese_page) {
  return translate_chinese_page(chinese_page).untranslated;
}

Text untranslated_report(const std::vector<UntranslatedLine>& lines) {
  if (lines.empty()) return {};
  Text out;
  for (const UntranslatedLine& l : lines) {
    out += GB("   第") + std::to_string(l.line) + GB("行：未能翻译的中文标签或属性：");
    for (size_t i = 0; i < l.names.size(); ++i) {
      if (i) out += GB("、");
      out += l.names[i];
    }
    out += "\r\n";
  }
  out +=
      GB("   编译完成，但有") + std::to_string(lines.size()) + GB("行的中文标签或属性未能翻译，请检查你的代码！\r\n");
  return out;
}

}  // namespace corvane
