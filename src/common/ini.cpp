/*
 * Parses settings bytes into a list of lines, looks keys up in that list, edits it and joins it
 * again. The lines are the only state: each look-up takes them apart anew with section_of and
 * key_of, so comments, blank lines and unknown text survive an edit. Reading a key from a file
 * loads the file and asks read once; writing loads it, applies write for each key in memory, then
 * hands the joined bytes to write_file_atomic a single time.
 */
#include "common/ini.h"

#include <optional>

#include "common/files.h"

namespace corvane {
namespace {

// Holds for reads and writes alike: a larger file reads as if its keys were missing, and a write
// to it is refused.
constexpr std::size_t kMaxSettingsBytes = 4u * 1024u * 1024u;

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Compares ignoring the case of single-byte letters; a double-byte
// character (whose second byte may be a letter in GBK) must match exactly.
bool equal_names(std::string_view a, std::string_view b) {
  // Equal lengths are what let the loop index b with a's positions.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto ca = static_cast<unsigned char>(a[i]);
    const auto cb = static_cast<unsigned char>(b[i]);
    if (char_width_at(a, i) == 2) {
      if (ca != cb || a[i + 1] != b[i + 1]) return false;
      ++i;
      continue;
    }
    const auto la = (ca >= 'A' && ca <= 'Z') ? ca + 32 : ca;
    const auto lb = (cb >= 'A' && cb <= 'Z') ? cb + 32 : cb;
    if (la != lb) return false;
  }
  return true;
}

// The section name of a "[name]" line, or nullopt for other lines.
std::optional<std::string_view> section_of(std::string_view line) {
  line = trim_blanks(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  const int close = search_text(line, "]");
  if (close < 0) return std::nullopt;
  // search_text counts from 1: in "[ab]" the bracket is at 4, and 4 - 2 leaves the two bytes after
  // "[".
  return trim_blanks(line.substr(1, static_cast<std::size_t>(close) - 2));
}

// The key of a "key=value" line, or nullopt for comments and other lines.
std::optional<std::string_view> key_of(std::string_view line) {
  const std::string_view t = trim_blanks(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  const int eq = search_text(line, "=");
  if (eq < 0) return std::nullopt;
  // The position was found in the untrimmed line, so the cut is made there and not in t. For "k=v"
  // it is 2, which leaves one byte; "=v" gives an empty key, not nullopt.
  return trim_blanks(line.substr(0, static_cast<std::size_t>(eq) - 1));
}

}  // namespace

IniText::IniText(std::string_view bytes) {
  // Lines end in CR LF or LF.
  std::size_t start = 0;
  // Bytes ending in LF add no empty line after it: "a\n" gives one line. A last line without LF is
  // still kept.
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);  // LF is never a GBK trail byte
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines_.emplace_back(line);
    start = end + 1;
  }
}

Text IniText::read(std::string_view section, std::string_view key) const {
  section = trim_blanks(section);
  key = trim_blanks(key);
  bool inside = false;
  for (const auto& line : lines_) {
    if (const auto s = section_of(line)) {
      // Set anew at every header, so the search goes on into a later section of the same name. The
      // first matching key wins.
      inside = equal_names(*s, section);
      continue;
    }
    if (!inside) continue;
    if (const auto k = key_of(line); k && equal_names(*k, key)) {
      const int eq = search_text(line, "=");
      // Counted from 1, the position of "=" is also the index from 0 of the byte after it, where
      // the value starts.
      return Text(trim_blanks(std::string_view(line).substr(static_cast<std::size_t>(eq))));
    }
  }
  return {};
}

void IniText::write(std::string_view section, std::string_view key, std::string_view value) {
  section = trim_blanks(section);
  key = trim_blanks(key);
  const Text entry = Text(key) + "=" + Text(value);
  bool inside = false;
  std::optional<std::size_t> section_end;  // index after the section's last key line
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    if (const auto s = section_of(lines_[i])) {
      // Unlike read, a write looks only at the first section of that name.
      if (inside) break;  // the matching section ended
      inside = equal_names(*s, section);
      // A section without keys takes the new one directly below its header.
      if (inside) section_end = i + 1;
      continue;
    }
    if (!inside) continue;
    if (const auto k = key_of(lines_[i])) {
      if (equal_names(*k, key)) {
        // k is a view into this very line; the new text is built in full before the assignment
        // replaces the bytes it points to.
        lines_[i] = Text(*k) + "=" + Text(value);  // the file's own spelling of the key stays
        return;
      }
      // Only key lines move the mark, so blank lines and comments that close a section stay below
      // an added key.
      section_end = i + 1;
    }
  }
  if (section_end) {
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(*section_end), entry);
    return;
  }
  lines_.push_back("[" + Text(section) + "]");
  lines_.push_back(entry);
}

std::string IniText::bytes() const { return join_lines(lines_); }

Text read_settings_key(const std::filesystem::path& path, std::string_view section, std::string_view key) {
  const auto bytes = read_file(path, kMaxSettingsBytes);
  if (!bytes) return {};
  return IniText(*bytes).read(section, key);
}

bool write_settings_key(const std::filesystem::path& path, std::string_view section, std::string_view key,
                        std::string_view value) {
  std::error_code error;
  return write_settings_keys(path, {{Text(section), Text(key), Text(value)}}, error);
}

bool write_settings_keys(const std::filesystem::path& path, const std::vector<SettingsKey>& keys,
                         std::error_code& error) {
  error.clear();
  // A missing file is no error here; an error means the system could not tell whether the file
  // exists, and then nothing is written.
  const bool exists = std::filesystem::exists(path, error);
  if (error) return false;
  const auto bytes = read_file(path, kMaxSettingsBytes);
  if (exists && !bytes) {  // never replace a file we could not read
    error = std::make_error_code(std::errc::io_error);
    return false;
  }
  // A missing file starts as an empty list, so the first write creates both section and key.
  IniText ini(bytes ? *bytes : std::string());
  for (const SettingsKey& k : keys) ini.write(k.section, k.key, k.value);
  return write_file_atomic(path, ini.bytes(), error);
}

}  // namespace corvane
