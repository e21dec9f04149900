// Settings files of bracketed sections and key=value lines, GB2312 texts.
//
// Look-up of sections and keys ignores ASCII case and the blanks around
// them; a missing file, section or key reads as the empty text. A write
// replaces the key's line in place, adds a missing key at the end of its
// section and a missing section at the end of the file, and keeps every
// other line as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "common/text.h"

namespace corvane {

class IniText {
 public:
  IniText() = default;
  explicit IniText(std::string_view bytes);

  Text read(std::string_view section, std::string_view key) const;
  void write(std::string_view section, std::string_view key, std::string_view value);
  // The file's bytes, lines ending in CR LF.
  std::string bytes() const;

 private:
  std::vector<Text> lines_;
};

// Reads one key of the file at `path`; "" when anything is missing.
Text read_settings_key(const std::filesystem::path& path, std::string_view section, std::string_view key);

// Writes one key, creating the file and section when missing. The file is
// replaced atomically; false when it could not be written.
bool write_settings_key(const std::filesystem::path& path, std::string_view section, std::string_view key,
                        std::string_view value);

struct SettingsKey {
  Text section, key, value;
};

// Writes the keys in order, as writing them one by one would, in a single
// atomic replacement of the file. False, with the file as it was and
// `error` saying why, when it could not be written; a file that exists but
// cannot be read is never replaced.
bool write_settings_keys(const std::filesystem::path& path, const std::vector<SettingsKey>& keys,
                         std::error_code& error);

}  // namespace corvane
