// What a compiled or previewed page needs besides its translation: its
// character set declared, and the Chinese names the translator left.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "translate/compile.h"
#include "translate/kept_preview.h"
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
// a page that declares one already, or an empty page. With it, what it was
// found from.
CharsetPoint find_charset_point(std::string_view page) {
  CharsetPoint point;
  if (page.empty()) return point;
  point.body = find_tag(page, "<body");
  const std::string_view head_part = page.substr(0, point.body == std::string_view::npos ? page.size() : point.body);
  if (find_ascii_nocase(head_part, "charset") != std::string_view::npos) return point;
  for (std::string_view tag : {"<head", "<html", "<!doctype"}) {
    const size_t found = find_tag(head_part, tag);
    if (found != std::string_view::npos) {
      const size_t at = after_tag(page, found);
      if (at != std::string_view::npos) {
        point.at = at;
        point.after_head = tag == "<head";
        return point;
      }
    }
  }
  point.at = 0;
  return point;
}

size_t charset_declaration_point(std::string_view page) { return find_charset_point(page).at; }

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
// drive, no query, fragment, escape or entity, no backslash, no line end
// (looked for byte by byte, since a broken character before one would take
// it as its second byte, and blanking the src would take the line out).
bool names_local_file(std::string_view src) {
  if (src.empty() || src.find_first_of("\r\n") != std::string_view::npos) return false;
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

using MediaAnswers = std::vector<std::pair<Text, bool>>;

// Whether the player's file named `src` is there, asked once per name.
bool media_there(MediaAnswers& media, const MediaPresent& present, std::string_view src) {
  for (const auto& [known, there] : media)
    if (known == src) return there;
  media.emplace_back(Text(src), present(src));
  return media.back().second;
}

// How far apart the scan notes where it stands while it meets nothing it
// looks for.
constexpr size_t kStopSpacing = 2048;

// The preview's scan of `page` from `start` on: the edits it finds and the
// stops it passes, appended; after each stop `done` may end the scan (true).
// True when `done` ended it, false at the page's end.
template <typename Done>
bool scan_preview(std::string_view page, const MediaPresent& present, MediaAnswers& media, PreviewStop start,
                  std::vector<PreviewEdit>& edits, std::vector<PreviewStop>& stops, Done done) {
  const size_t n = page.size();
  size_t i = start.at;
  size_t reach = start.reach;
  // The end of the last style block's "</STYLE>", while that block can take
  // the next one.
  size_t open_sheet_end = start.sheet_end;
  size_t last_stop = i;
  // The scan has read byte k; one past the end means it read where the
  // page ends, which a page that grows there changes.
  const auto read = [&](size_t k) { reach = std::max(reach, k < n ? k + 1 : n + 1); };
  const auto stop_here = [&] {
    stops.push_back({i, reach, open_sheet_end, edits.size()});
    last_stop = i;
    return done(stops.back());
  };
  while (i < n) {
    const void* hit = std::memchr(page.data() + i, '<', n - i);
    if (!hit) {
      read(n);
      break;
    }
    const size_t at = static_cast<size_t>(static_cast<const char*>(hit) - page.data());
    // What follows a "<" is looked at no further than its seventh byte
    // before it is known to begin none of the things looked for.
    read(at + 7);
    // Most tags are none of those looked for: their first letter says so.
    const char first = at + 1 < n ? lower(page[at + 1]) : 0;
    if (first != '!' && first != 's' && first != 'e') {
      i = at + 1;
      if (i - last_stop >= kStopSpacing && stop_here()) return true;
      continue;
    }
    const char after = at + 6 < n ? page[at + 6] : '>';
    const char after_style = at + 6 < n ? lower(page[at + 6]) : 0;
    if (starts_nocase(page, at, "<!--")) {
      const size_t end = page.find("-->", at + 4);
      i = end == std::string_view::npos ? n : end + 3;
      read(end == std::string_view::npos ? n : end + 2);
    } else if (starts_nocase(page, at, "<script") && at + 7 < n && (is_blank(page[at + 7]) || page[at + 7] == '>')) {
      const size_t end = find_tag_start(page, "</script", at + 7);
      i = end == std::string_view::npos ? n : end + 8;
      read(end == std::string_view::npos ? n : end + 7);
    } else if (starts_nocase(page, at, "<style") && (is_blank(after_style) || after_style == '>')) {
      const bool plain = after_style == '>';
      const size_t opener_end = plain ? at + 6 : page.find('>', at);
      const size_t content = opener_end == std::string_view::npos ? opener_end : opener_end + 1;
      const size_t close = content == std::string_view::npos ? content : find_tag_start(page, "</style", content);
      if (close == std::string_view::npos) {
        // The rest of the page is the block's.
        read(n);
        break;
      }
      read(close + 7);
      const StyleText text = read_style_text(page.substr(content, close - content));
      bool joins = plain && open_sheet_end != std::string_view::npos && !text.at_rule;
      for (size_t k = open_sheet_end; joins && k < at; ++k) joins = is_blank(page[k]);
      if (joins) {
        edits.push_back({open_sheet_end - 8, open_sheet_end, {}});
        edits.push_back({at, at + 7, {}});
      }
      const bool plain_close = close + 8 <= n && page[close + 7] == '>';
      open_sheet_end = plain && plain_close && text.whole ? close + 8 : std::string_view::npos;
      i = close + 7;
    } else if (starts_nocase(page, at, "<embed") && (is_blank(after) || after == '>' || after == '/')) {
      // An empty src keeps the player's box, and the engine loads nothing.
      const EmbedTag tag = read_embed_tag(page, at);
      if (tag.end != std::string_view::npos && tag.src_count == 1 && names_local_file(tag.src) &&
          !media_there(media, present, tag.src))
        edits.push_back({tag.src_at, tag.src_at + tag.src.size(), tag.src_quoted ? "" : "\"\""});
      i = tag.end == std::string_view::npos ? n : tag.end;
      read(tag.end == std::string_view::npos ? n : tag.end - 1);
    } else {
      i = at + 1;
      if (i - last_stop >= kStopSpacing && stop_here()) return true;
      continue;
    }
    if (stop_here()) return true;
  }
  return false;
}

// The page with the charset declaration put in at `meta_at` (npos: none)
// and the edits made, onto `out`.
void write_preview(std::string_view page, size_t meta_at, const std::vector<PreviewEdit>& edits, Text& out) {
  out.clear();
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
  for (const PreviewEdit& edit : edits) {
    if (meta_at > edit.from && meta_at < edit.to) meta_at = edit.to;  // never inside what changes
    copy_to(edit.from);
    out.append(edit.with);
    pos = edit.to;
  }
  copy_to(page.size());
}

constexpr auto kNeverDone = [](const PreviewStop&) { return false; };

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
  MediaAnswers media;
  std::vector<PreviewEdit> edits;
  std::vector<PreviewStop> stops;
  scan_preview(page, present, media, PreviewStop{}, edits, stops, kNeverDone);
  Text out;
  write_preview(page, charset_declaration_point(page), edits, out);
  return out;
}

void KeptPreviewText::make_whole(std::string_view page, const MediaPresent& present) {
  media_.clear();
  edits_.clear();
  stops_.clear();
  scan_preview(page, present, media_, PreviewStop{}, edits_, stops_, kNeverDone);
  charset_ = find_charset_point(page);
  scanned_ = page.size();
}

bool KeptPreviewText::fits(std::string_view page, const std::vector<TextChange>& changes) const {
  const std::string_view old = page_;
  size_t old_at = 0, new_at = 0;
  const auto same = [&](size_t old_to, size_t new_to) {
    return old_to >= old_at && new_to >= new_at && old_to - old_at == new_to - new_at && old_to <= old.size() &&
           new_to <= page.size() && std::memcmp(old.data() + old_at, page.data() + new_at, old_to - old_at) == 0;
  };
  for (const TextChange& c : changes) {
    if (c.to < c.from || c.new_to < c.new_from || !same(c.from, c.new_from)) return false;
    old_at = c.to;
    new_at = c.new_to;
  }
  return same(old.size(), page.size());
}

void KeptPreviewText::follow_charset_point(std::string_view page, const std::vector<TextChange>& changes) {
  const CharsetPoint& old = charset_;
  // What it was found from lies before `reach`: changes from there on leave
  // it alone.
  const size_t reach = old.body == std::string_view::npos
                           ? std::string_view::npos
                           : std::max(old.body + 6, old.at == std::string_view::npos ? 0 : old.at);
  size_t before = 0;  // the changes before `reach`
  while (before < changes.size() && changes[before].from < reach) ++before;
  if (before == 0) return;
  // Changes between the head tag and the body tag (the body tag's byte
  // before it kept, and plain, so that the tag still begins a character)
  // keep the place, and the body tag moves with them, unless a body tag or
  // a "charset" shows up where they changed the page.
  const TextChange& last = changes[before - 1];
  bool follows = old.after_head && old.at != std::string_view::npos && old.body != std::string_view::npos &&
                 changes.front().from >= old.at && last.to < old.body &&
                 static_cast<unsigned char>(page[old.body - 1 - last.to + last.new_to]) < 0x80;
  for (size_t k = 0; follows && k < before; ++k) {
    // The bytes around the change, from a byte after a plain one (where a
    // character begins whatever came before) to past the bytes whose
    // character start the change may move and a word after them.
    size_t from = changes[k].new_from > 8 ? changes[k].new_from - 8 : 0;
    while (from > 0 && static_cast<unsigned char>(page[from - 1]) >= 0x80) --from;
    size_t to = changes[k].new_to;
    while (to < page.size() && static_cast<unsigned char>(page[to]) >= 0x80) ++to;
    to = std::min(page.size(), to + 8);
    const std::string_view around = page.substr(from, to - from);
    follows = find_ascii_nocase(around, "<body") == std::string_view::npos &&
              find_ascii_nocase(around, "charset") == std::string_view::npos;
  }
  if (!follows) {
    charset_ = find_charset_point(page);
    scanned_ += charset_.body == std::string_view::npos ? page.size() : charset_.body;
    return;
  }
  charset_.body = old.body - last.to + last.new_to;
}

void KeptPreviewText::follow_edits(std::string_view page, const std::vector<TextChange>& changes,
                                   const MediaPresent& present) {
  constexpr size_t npos = std::string_view::npos;
  std::vector<PreviewEdit>& edits = spare_edits_;
  std::vector<PreviewStop>& stops = spare_stops_;
  edits.clear();
  stops.clear();
  size_t j = 0;    // the next old stop
  long shift = 0;  // where an old byte after the changes handled so far stands now
  const auto move = [](size_t at, long by) { return static_cast<size_t>(static_cast<long>(at) + by); };
  // The old stops, and their edits, up to the first whose scan had read
  // byte `limit` or beyond, moved by `by`.
  const auto keep_stops = [&](size_t limit, long by) {
    for (; j < stops_.size() && stops_[j].reach <= limit; ++j) {
      const PreviewStop& s = stops_[j];
      for (size_t e = j == 0 ? 0 : stops_[j - 1].edits; e < s.edits; ++e)
        edits.push_back({move(edits_[e].from, by), move(edits_[e].to, by), edits_[e].with});
      stops.push_back(
          {move(s.at, by), move(s.reach, by), s.sheet_end == npos ? npos : move(s.sheet_end, by), edits.size()});
    }
  };
  bool ended = false;
  for (size_t k = 0; k < changes.size();) {
    keep_stops(changes[k].from, shift);
    const PreviewStop start = stops.empty() ? PreviewStop{} : stops.back();
    // The scan goes on from the last stop before the change until it
    // stands where the old scan stood after the change, knowing the same.
    size_t last = k;  // the last change the scan has read into
    const auto after = [&] { return static_cast<long>(changes[last].new_to) - static_cast<long>(changes[last].to); };
    const auto synced = [&](const PreviewStop& s) {
      while (last + 1 < changes.size() && s.reach > changes[last + 1].new_from) ++last;
      if (s.at < changes[last].new_to) return false;
      const long by = after();
      while (j < stops_.size() && move(stops_[j].at, by) < s.at) ++j;
      if (j == stops_.size() || move(stops_[j].at, by) != s.at) return false;
      const PreviewStop& old = stops_[j];
      if (last + 1 < changes.size() && old.reach > changes[last + 1].from) return false;
      if (old.sheet_end == npos) return s.sheet_end == npos;
      return old.sheet_end >= changes[last].to && s.sheet_end == move(old.sheet_end, by);
    };
    const size_t scan_from = start.at;
    const bool met = scan_preview(page, present, media_, start, edits, stops, synced);
    scanned_ += (met ? stops.back().at : page.size()) - scan_from;
    if (!met) {
      ended = true;
      break;
    }
    ++j;  // the stop met stands for the old one
    shift = after();
    k = last + 1;
  }
  if (!ended) keep_stops(npos, shift);
  edits_.swap(edits);
  stops_.swap(stops);
}

bool KeptPreviewText::follow(std::string_view page, const std::vector<TextChange>* changes,
                             const MediaPresent& present) {
  scanned_ = 0;
  bool whole = !kept_ || !changes;
  // A player's file that came or went since changes what every player
  // naming it gets.
  for (size_t k = 0; !whole && k < media_.size(); ++k) whole = present(media_[k].first) != media_[k].second;
  if (whole) {
    make_whole(page, present);
  } else if (!changes->empty()) {
    follow_charset_point(page, *changes);
    follow_edits(page, *changes, present);
  }
  kept_ = true;
  lines_kept_ = false;
  return whole || !changes->empty();
}

const Text& KeptPreviewText::update(std::string_view page, const std::vector<TextChange>* changes,
                                    const MediaPresent& present) {
  const bool fitting = changes && page_kept_ && fits(page, *changes);
  if (follow(page, fitting ? changes : nullptr, present)) {
    page_.assign(page);
    write_preview(page, charset_.at, edits_, out_);
  }
  page_kept_ = true;
  return out_;
}

const Text& KeptPreviewText::update_known(std::string_view page, const std::vector<TextChange>* changes,
                                          const MediaPresent& present) {
  if (follow(page, changes, present)) write_preview(page, charset_.at, edits_, out_);
  if (page_kept_) {
    Text().swap(page_);
    page_kept_ = false;
  }
  return out_;
}

const Text& KeptPreviewText::update(std::string_view page, const LineIndex& lines, const MediaPresent& present) {
  std::vector<TextChange> changes;
  const bool known = kept_ && lines_kept_ && page_kept_;
  if (known) {
    for (const LineChange& c : line_changes(page_, lines_, page, lines))
      changes.push_back({lines_.start(c.first), lines_.start(c.first + c.count), lines.start(c.new_first),
                         lines.start(c.new_first + c.new_count)});
  }
  update(page, known ? &changes : nullptr, present);
  lines_ = lines;
  lines_kept_ = true;
  return out_;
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
