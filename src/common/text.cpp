#include "common/text.h"

#include <iconv.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace corvane {
namespace {

inline bool starts_with_at(std::string_view t, size_t i, std::string_view p) {
  return t.size() - i >= p.size() && std::memcmp(t.data() + i, p.data(), p.size()) == 0;
}

bool is_space_at(std::string_view t, size_t i, size_t* width) {
  if (t[i] == ' ') {
    *width = 1;
    return true;
  }
  if (i + 1 < t.size() && static_cast<unsigned char>(t[i]) == 0xA1 && static_cast<unsigned char>(t[i + 1]) == 0xA1) {
    *width = 2;
    return true;
  }
  return false;
}

std::string charset_name(std::string_view name) {
  std::string n(name);
  for (auto& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (n == "GB2312" || n == "GBK" || n == "CP936") return "GBK";
  return n;
}

}  // namespace

size_t find_text(std::string_view text, std::string_view pattern, size_t from, size_t anchor) {
  if (pattern.empty() || pattern.size() > text.size()) return std::string_view::npos;
  const char* const d = text.data();
  const size_t last = text.size() - pattern.size();  // the last byte a match can begin at
  if (from > last) return std::string_view::npos;
  // A short text (a word, an attribute, most lines) is walked character by
  // character: cheaper than a library search and a walk back at each find.
  if (text.size() - from <= 48) {
    const char first = pattern[0];
    const std::string_view rest = pattern.substr(1);
    for (size_t i = character_start_from(text, from, anchor); i <= last; i += char_width_at(text, i))
      if (d[i] == first && text.substr(i + 1, rest.size()) == rest) return i;
    return std::string_view::npos;
  }
  size_t known = anchor;  // a byte known to begin a character
  for (size_t i = from; i <= last;) {
    const void* hit = std::memchr(d + i, pattern[0], last - i + 1);
    if (!hit) break;
    const size_t j = static_cast<size_t>(static_cast<const char*>(hit) - d);
    // j begins a character, or j + 1 does (j being a second byte).
    known = character_start_from(text, j, known);
    const bool begins = known == j;
    if (begins && (pattern.size() == 1 || std::memcmp(d + j + 1, pattern.data() + 1, pattern.size() - 1) == 0))
      return j;
    i = j + 1;
  }
  return std::string_view::npos;
}

int search_text(std::string_view text, std::string_view pattern, int start) {
  const size_t at = find_text(text, pattern, static_cast<size_t>(std::max(start, 1) - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at + 1);
}

namespace {

// Whether the character of `width` bytes at byte `i` is a word character.
bool word_character_at(std::string_view t, size_t i, size_t width) {
  const auto c = static_cast<unsigned char>(t[i]);
  if (width == 2) return !(c == 0xA1 && static_cast<unsigned char>(t[i + 1]) == 0xA1);
  if (is_lead_byte(t[i])) return true;  // a lone lead byte at the end
  return std::isalnum(c) || c == '_' || c == '-';
}

}  // namespace

int search_whole(std::string_view text, std::string_view pattern, int start) {
  if (pattern.empty()) return -1;
  start = std::max(start, 1);
  const size_t from = static_cast<size_t>(start - 1);
  // The pattern's own ends decide which sides must be free.
  const bool check_before = word_character_at(pattern, 0, char_width_at(pattern, 0));
  size_t last = 0;
  for (size_t j = 0; j < pattern.size(); j += char_width_at(pattern, j)) last = j;
  const bool check_after = word_character_at(pattern, last, pattern.size() - last);
  const char first = pattern[0];
  bool word_before = false;  // whether the character before byte i is a word character
  size_t i = 0;
  if (!check_before && never_second_byte(first)) {
    // Only the side after the pattern needs looking at: no walk.
    for (size_t at = text.find(pattern, from); at != std::string_view::npos; at = text.find(pattern, at + 1)) {
      if (!at_character_start(text, at)) continue;
      const size_t end = at + pattern.size();
      if (!check_after || end >= text.size() || !word_character_at(text, end, char_width_at(text, end)))
        return static_cast<int>(at + 1);
    }
    return -1;
  }
  while (i < text.size()) {
    const size_t w = char_width_at(text, i);
    if (i >= from && text[i] == first && starts_with_at(text, i, pattern) && !(check_before && word_before)) {
      const size_t end = i + pattern.size();
      if (!check_after || end >= text.size() || !word_character_at(text, end, char_width_at(text, end)))
        return static_cast<int>(i + 1);
    }
    word_before = word_character_at(text, i, w);
    i += w;
  }
  return -1;
}

int search_text_backward(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return -1;
  if (static_cast<unsigned char>(pattern[0]) < 0x80) {
    // A first byte below 0x80 ends every walk back over double-byte
    // characters, so the finds from the end cost no more than the text.
    // Each find looks for the pattern's first byte (memrchr), then the rest.
    if (pattern.size() > text.size()) return -1;
    const char* const d = text.data();
    for (size_t limit = text.size() - pattern.size() + 1; limit > 0;) {
      const void* hit = memrchr(d, pattern[0], limit);
      if (!hit) break;
      const auto at = static_cast<size_t>(static_cast<const char*>(hit) - d);
      if (text.compare(at, pattern.size(), pattern) == 0 && at_character_start(text, at))
        return static_cast<int>(at + 1);
      limit = at;
    }
    return -1;
  }
  int last = -1;
  size_t from = 0, anchor = 0;
  for (size_t at; (at = find_text(text, pattern, from, anchor)) != std::string_view::npos;) {
    last = static_cast<int>(at + 1);
    anchor = at;
    from = at + 1;
  }
  return last;
}

int search_utf8_backward(std::string_view text, std::string_view pattern) {
  if (pattern.empty()) return -1;
  int last = -1;
  size_t i = 0;
  while (i < text.size()) {
    if (starts_with_at(text, i, pattern)) last = static_cast<int>(i + 1);
    // A lead byte announces its length; a stray continuation byte counts alone.
    const auto b = static_cast<unsigned char>(text[i]);
    i += b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  }
  return last;
}

std::vector<Text> split_at_delimiter(std::string_view text, std::string_view delimiter) {
  std::vector<Text> pieces;
  for_each_piece(text, delimiter, [&pieces](std::string_view piece) { pieces.emplace_back(piece); });
  return pieces;
}

std::string_view leading_whole_characters(std::string_view text, size_t limit) {
  size_t i = 0;
  while (i < text.size()) {
    const size_t w = char_width_at(text, i);
    if (i + w > limit) break;
    i += w;
  }
  return text.substr(0, i);
}

std::string_view trim_leading_spaces_walk(std::string_view text) {
  size_t i = 0, w = 0;
  while (i < text.size() && is_space_at(text, i, &w)) i += w;
  return text.substr(i);
}

std::string_view trim_trailing_spaces_walk(std::string_view text) {
  // Only the tail made of blanks and 0xA1 bytes can hold trailing spaces; the
  // character before it, or one in it holding another byte, is kept.
  size_t tail = text.size();
  while (tail > 0 && may_be_space_byte(text[tail - 1])) --tail;
  if (tail == text.size()) return text;
  // Walk forward from a character start at or before the tail, so that a
  // second byte 0xA1 is never taken for half a space.
  size_t i = tail;
  while (i > 0 && static_cast<unsigned char>(text[i - 1]) >= 0x80) --i;
  size_t keep = i, w = 0;
  while (i < text.size()) {
    if (is_space_at(text, i, &w)) {
      i += w;
    } else {
      i += char_width_at(text, i);
      keep = i;
    }
  }
  return text.substr(0, keep);
}

Text trim_leading_spaces(std::string_view text) { return Text(trim_leading_spaces_view(text)); }
Text trim_trailing_spaces(std::string_view text) { return Text(trim_trailing_spaces_view(text)); }
Text trim_spaces(std::string_view text) { return Text(trim_spaces_view(text)); }

namespace {
char lower_ascii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

Text ascii_lower(std::string_view text) {
  Text out(text);
  for (char& c : out) c = lower_ascii(c);
  return out;
}

bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
  return true;
}

Text fold_to_half_width(std::string_view text) {
  // Every character that folds begins with A1 or A3: the walk goes from one
  // such byte to the next, copying the runs between them whole.
  if (text.empty()) return {};
  const char* const d = text.data();
  const size_t n = text.size();
  const auto next_byte = [&](unsigned char byte, size_t from) {
    const void* hit = std::memchr(d + from, byte, n - from);
    return hit ? static_cast<size_t>(static_cast<const char*>(hit) - d) : n;
  };
  Text out;
  out.reserve(n);
  size_t copied = 0, known = 0;  // `known` begins a character
  size_t next_a1 = next_byte(0xA1, 0), next_a3 = next_byte(0xA3, 0);
  for (;;) {
    const size_t j = std::min(next_a1, next_a3);
    if (j + 1 >= n) break;                         // none left, or a lone lead byte at the end
    known = character_start_from(text, j, known);  // j, or j + 1 when j is a second byte
    if (known == j) {
      const auto a = static_cast<unsigned char>(d[j]);
      const auto b = static_cast<unsigned char>(d[j + 1]);
      char folded = 0;
      if (a == 0xA3 && b >= 0xA1 && b <= 0xFE) {
        folded = static_cast<char>(b - 0x80);
      } else if (a == 0xA1 && b == 0xA1) {
        folded = ' ';
      } else if (a == 0xA1 && b == 0xAB) {
        folded = '~';
      } else if (a == 0xA1 && (b == 0xEE || b == 0xEF)) {
        folded = '*';
      }
      if (folded != 0) {
        out.append(text, copied, j - copied);
        out.push_back(folded);
        copied = j + 2;
      }
      known = j + 2;
    }
    if (next_a1 < known) next_a1 = next_byte(0xA1, known);
    if (next_a3 < known) next_a3 = next_byte(0xA3, known);
  }
  out.append(text, copied, n - copied);
  return out;
}

double parse_number(std::string_view text) {
  const Text t = fold_to_half_width(text);
  size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) negative = t[i++] == '-';
  double value = 0;
  bool any = false;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
    value = value * 10 + (t[i++] - '0');
    any = true;
  }
  if (i < t.size() && t[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
      value += (t[i++] - '0') * scale;
      scale /= 10;
      any = true;
    }
  }
  if (!any) return 0;
  return negative ? -value : value;
}

int parse_int(std::string_view text) {
  const double v = std::trunc(parse_number(text));
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

Text mid_text(std::string_view text, int position, int count) {
  if (position < 1) position = 1;
  const size_t from = static_cast<size_t>(position - 1);
  if (from >= text.size()) return {};
  if (count < 0) return Text(text.substr(from));
  return Text(text.substr(from, static_cast<size_t>(count)));
}

Text join_lines(const std::vector<Text>& parts, std::string_view terminator) {
  size_t total = 0;
  for (const auto& p : parts) total += p.size() + terminator.size();
  Text out;
  out.reserve(total);
  for (const auto& p : parts) {
    out += p;
    out += terminator;
  }
  return out;
}

Text replace_all(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return Text(text);
  Text out;
  out.reserve(text.size());
  size_t i = 0;
  // The byte after a replaced occurrence begins a character.
  for (size_t at; (at = find_text(text, from, i, i)) != std::string_view::npos;) {
    out.append(text, i, at - i);
    out += to;
    i = at + from.size();
  }
  out.append(text, i, text.size() - i);
  return out;
}

namespace {

// UTF-8 to GBK by a table of the characters of two bytes or more. The table
// is read off iconv once: each GBK character that iconv reads back as one
// character of the basic plane, and that iconv writes back as the same
// bytes, goes in. A text converts by the table to the bytes iconv gives it;
// a text with anything the table lacks (a stray or cut byte, a character
// GBK does not hold) is left to iconv, which says why it fails.
// GBK to UTF-8 goes by a second table read off iconv alike: each pair of
// bytes that iconv reads as one character of the basic plane.
class GbkTable {
 public:
  static const GbkTable& instance() {
    static const GbkTable table;
    return table;
  }

  std::optional<std::string> convert(std::string_view u) const {
    // GBK never takes more bytes than UTF-8 for a character of the basic
    // plane, and the table holds no other.
    std::string out(u.size(), '\0');
    size_t o = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(u.data());
    const size_t n = u.size();
    for (size_t i = 0; i < n;) {
      const unsigned char c = d[i];
      if (c < 0x80) {
        out[o++] = static_cast<char>(c);
        ++i;
        continue;
      }
      char32_t cp;
      // Only the shortest forms of characters of the basic plane, never a
      // surrogate: the only forms iconv reads as those characters.
      if (c >= 0xC2 && c <= 0xDF && i + 1 < n && (d[i + 1] & 0xC0) == 0x80) {
        cp = static_cast<char32_t>((c & 0x1F) << 6 | (d[i + 1] & 0x3F));
        i += 2;
      } else if (c >= 0xE0 && c <= 0xEF && i + 2 < n && (d[i + 1] & 0xC0) == 0x80 && (d[i + 2] & 0xC0) == 0x80 &&
                 !(c == 0xE0 && d[i + 1] < 0xA0) && !(c == 0xED && d[i + 1] >= 0xA0)) {
        cp = static_cast<char32_t>((c & 0x0F) << 12 | (d[i + 1] & 0x3F) << 6 | (d[i + 2] & 0x3F));
        i += 3;
      } else {
        return std::nullopt;
      }
      const std::uint16_t code = codes_[cp];
      if (code == 0) return std::nullopt;
      if (code > 0xFF) out[o++] = static_cast<char>(code >> 8);
      out[o++] = static_cast<char>(code & 0xFF);
    }
    out.resize(o);
    return out;
  }

  std::optional<std::string> convert_to_utf8(std::string_view gbk) const {
    // A character of two bytes takes three at most in UTF-8.
    std::string out(gbk.size() / 2 * 3 + gbk.size() % 2, '\0');
    size_t o = 0;
    const auto* d = reinterpret_cast<const unsigned char*>(gbk.data());
    const size_t n = gbk.size();
    for (size_t i = 0; i < n;) {
      const unsigned char c = d[i];
      if (c < 0x80) {
        out[o++] = static_cast<char>(c);
        ++i;
        continue;
      }
      if (i + 1 == n) return std::nullopt;
      const char32_t cp = chars_[static_cast<size_t>(c) << 8 | d[i + 1]];
      if (cp == 0) return std::nullopt;
      i += 2;
      if (cp < 0x800) {
        out[o++] = static_cast<char>(0xC0 | cp >> 6);
      } else {
        out[o++] = static_cast<char>(0xE0 | cp >> 12);
        out[o++] = static_cast<char>(0x80 | (cp >> 6 & 0x3F));
      }
      out[o++] = static_cast<char>(0x80 | (cp & 0x3F));
    }
    out.resize(o);
    return out;
  }

 private:
  GbkTable() : codes_(0x10000, 0), chars_(0x10000, 0) {
    iconv_t to_utf8 = iconv_open("UTF-8", "GBK");
    iconv_t to_gbk = iconv_open("GBK", "UTF-8");
    if (to_utf8 != reinterpret_cast<iconv_t>(-1) && to_gbk != reinterpret_cast<iconv_t>(-1)) {
      for (unsigned lead = 0x80; lead <= 0xFF; ++lead) {
        learn(to_utf8, to_gbk, {static_cast<char>(lead)});
        for (unsigned trail = 0x40; trail <= 0xFF; ++trail)
          learn(to_utf8, to_gbk, {static_cast<char>(lead), static_cast<char>(trail)});
      }
    }
    if (to_utf8 != reinterpret_cast<iconv_t>(-1)) iconv_close(to_utf8);
    if (to_gbk != reinterpret_cast<iconv_t>(-1)) iconv_close(to_gbk);
  }

  // Converts `in` whole with `cd`; false when iconv refuses any of it.
  static bool whole(iconv_t cd, const std::string& in, std::string& out) {
    char buffer[16];
    char* in_ptr = const_cast<char*>(in.data());
    size_t in_left = in.size();
    char* out_ptr = buffer;
    size_t out_left = sizeof buffer;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<size_t>(-1) || in_left != 0) return false;
    out.assign(buffer, sizeof buffer - out_left);
    return true;
  }

  void learn(iconv_t to_utf8, iconv_t to_gbk, const std::string& gbk) {
    std::string u, back;
    if (!whole(to_utf8, gbk, u) || u.size() < 2 || u.size() > 3) return;
    const auto* d = reinterpret_cast<const unsigned char*>(u.data());
    // One character, not one and an ASCII byte.
    const bool one = u.size() == 2 ? (d[0] & 0xE0) == 0xC0 && (d[1] & 0xC0) == 0x80
                                   : (d[0] & 0xF0) == 0xE0 && (d[1] & 0xC0) == 0x80 && (d[2] & 0xC0) == 0x80;
    if (!one) return;
    const char32_t cp = u.size() == 2 ? static_cast<char32_t>((d[0] & 0x1F) << 6 | (d[1] & 0x3F))
                                      : static_cast<char32_t>((d[0] & 0x0F) << 12 | (d[1] & 0x3F) << 6 | (d[2] & 0x3F));
    if (cp < 0x80) return;
    if (gbk.size() == 2)
      chars_[static_cast<size_t>(static_cast<unsigned char>(gbk[0])) << 8 | static_cast<unsigned char>(gbk[1])] =
          static_cast<char16_t>(cp);
    if (!whole(to_gbk, u, back) || back != gbk) return;
    codes_[cp] = static_cast<std::uint16_t>(gbk.size() == 1 ? static_cast<unsigned char>(gbk[0])
                                                            : static_cast<unsigned char>(gbk[0]) << 8 |
                                                                  static_cast<unsigned char>(gbk[1]));
  }

  std::vector<std::uint16_t> codes_;
  std::vector<char16_t> chars_;  // by lead byte * 256 + trail byte; 0 where iconv reads no one character
};

}  // namespace

namespace {

// The converter from `from` to `to`, opened once for each thread and pair
// and reset to its initial state for each use: opening one costs more than
// converting a short text, and the program converts a text for every control
// it reads or writes.
iconv_t open_converter(const std::string& to, const std::string& from) {
  struct Converter {
    std::string to, from;
    iconv_t cd;
  };
  struct Converters {
    std::vector<Converter> open;
    ~Converters() {
      for (const Converter& c : open) iconv_close(c.cd);
    }
  };
  thread_local Converters converters;
  for (const Converter& c : converters.open) {
    if (c.to == to && c.from == from) {
      iconv(c.cd, nullptr, nullptr, nullptr, nullptr);
      return c.cd;
    }
  }
  iconv_t cd = iconv_open(to.c_str(), from.c_str());
  if (cd != reinterpret_cast<iconv_t>(-1)) converters.open.push_back({to, from, cd});
  return cd;
}

}  // namespace

std::optional<std::string> transcode_bytes(std::string_view bytes, std::string_view from, std::string_view to) {
  if (bytes.empty()) return std::string();
  const std::string f = charset_name(from), t = charset_name(to);
  // A long text goes by the table, which costs a fraction of iconv's walk.
  constexpr size_t kByTableFrom = 256;
  if (bytes.size() >= kByTableFrom && f == "UTF-8" && t == "GBK") {
    if (auto by_table = GbkTable::instance().convert(bytes)) return by_table;
  }
  if (bytes.size() >= kByTableFrom && f == "GBK" && t == "UTF-8") {
    if (auto by_table = GbkTable::instance().convert_to_utf8(bytes)) return by_table;
  }
  iconv_t cd = open_converter(t, f);
  if (cd == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  std::string out;
  out.resize(bytes.size() * 2 + 16);
  char* in_ptr = const_cast<char*>(bytes.data());
  size_t in_left = bytes.size();
  char* out_ptr = out.data();
  size_t out_left = out.size();
  bool ok = true;
  while (in_left > 0) {
    const size_t r = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    if (r != static_cast<size_t>(-1)) continue;
    if (errno == E2BIG) {
      const size_t used = out.size() - out_left;
      out.resize(out.size() * 2);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
      continue;
    }
    ok = false;  // EILSEQ or EINVAL: a character the target cannot hold, or a cut one
    break;
  }
  if (ok) {
    // Flush any shift state.
    while (iconv(cd, nullptr, nullptr, &out_ptr, &out_left) == static_cast<size_t>(-1)) {
      if (errno != E2BIG) {
        ok = false;
        break;
      }
      const size_t used = out.size() - out_left;
      out.resize(out.size() * 2);
      out_ptr = out.data() + used;
      out_left = out.size() - used;
    }
  }
  if (!ok) return std::nullopt;
  out.resize(out.size() - out_left);
  return out;
}

Text gb(std::string_view utf8_text) {
  auto r = transcode_bytes(utf8_text, "UTF-8", "GB2312");
  return r ? std::move(*r) : Text();
}

std::string utf8(std::string_view gb_text) {
  auto r = transcode_bytes(gb_text, "GB2312", "UTF-8");
  return r ? std::move(*r) : std::string();
}

std::string first_unconvertible_utf8(std::string_view u) {
  size_t i = 0;
  while (i < u.size()) {
    const auto c = static_cast<unsigned char>(u[i]);
    size_t w = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + w > u.size()) w = u.size() - i;
    const std::string_view ch = u.substr(i, w);
    if (!transcode_bytes(ch, "UTF-8", "GB2312")) return std::string(ch);
    i += w;
  }
  return {};
}

namespace {

// "U+1F600": the code point of the first UTF-8 character of `u`.
std::string code_point_text(std::string_view u) {
  if (u.empty()) return "U+?";
  const auto b = [&](size_t i) { return i < u.size() ? static_cast<unsigned char>(u[i]) & 0x3Fu : 0u; };
  const auto c = static_cast<unsigned char>(u[0]);
  unsigned cp = c;
  if ((c >> 5) == 6) cp = ((c & 0x1Fu) << 6) | b(1);
  else if ((c >> 4) == 14) cp = ((c & 0x0Fu) << 12) | (b(1) << 6) | b(2);
  else if ((c >> 3) == 30) cp = ((c & 0x07u) << 18) | (b(1) << 12) | (b(2) << 6) | b(3);
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", cp);
  return buf;
}

}  // namespace

Text gb2312_for_display(std::string_view utf8_text, std::string* first_unholdable) {
  if (std::optional<Text> whole = transcode_bytes(utf8_text, "UTF-8", "GB2312")) return std::move(*whole);
  Text out;
  size_t i = 0;
  while (i < utf8_text.size()) {
    const auto c = static_cast<unsigned char>(utf8_text[i]);
    size_t w = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
    if (i + w > utf8_text.size()) w = utf8_text.size() - i;
    const std::string_view ch = utf8_text.substr(i, w);
    if (std::optional<Text> held = transcode_bytes(ch, "UTF-8", "GB2312")) {
      out += *held;
    } else {
      out += '?';
      if (first_unholdable && first_unholdable->empty()) *first_unholdable = code_point_text(ch);
    }
    i += w;
  }
  return out;
}

UnstorableCharacter find_unstorable_character(std::string_view utf8_text) {
  size_t start = 0;
  int line = 1;
  while (start < utf8_text.size()) {
    size_t end = utf8_text.find('\n', start);  // UTF-8: a byte below 0x80 is a character
    end = end == std::string_view::npos ? utf8_text.size() : end + 1;
    const std::string_view text = utf8_text.substr(start, end - start);
    if (!transcode_bytes(text, "UTF-8", "GB2312")) return {line, code_point_text(first_unconvertible_utf8(text))};
    start = end;
    ++line;
  }
  return {};
}

namespace {

// The GB2312 bytes a UTF-8 byte starts: one for ASCII, two for the lead
// byte of any other character, none for a continuation byte.
int gb2312_bytes_started_by(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 ? 1 : byte >= 0xC0 ? 2 : 0;
}

}  // namespace

int gb2312_length_of_utf8(std::string_view utf8_text) {
  int length = 0;
  for (const char c : utf8_text) length += gb2312_bytes_started_by(c);
  return length;
}

int utf8_offset_of_gb2312(std::string_view utf8_text, int gb_offset, bool round_up) {
  size_t at = 0;
  int gb = 0;
  while (at < utf8_text.size() && gb < gb_offset) {
    size_t next = at + 1;
    while (next < utf8_text.size() && (static_cast<unsigned char>(utf8_text[next]) & 0xC0) == 0x80) ++next;
    const int width = gb2312_bytes_started_by(utf8_text[at]);
    if (gb + width > gb_offset) return static_cast<int>(round_up ? next : at);
    gb += width;
    at = next;
  }
  return static_cast<int>(at);
}

}  // namespace corvane
