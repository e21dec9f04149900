#include "translate/keyword_tables.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "generated/keyword_texts.h"

namespace corvane {
namespace {

constexpr std::string_view k_long_delimiter = "|qovtemr|";
constexpr std::string_view k_short_delimiter = "|qovt|";
constexpr std::string_view k_row_end = "\r\n";

struct RowCut {
  std::string_view key;
  std::string_view value;
};

// Key and value of one row. A row without the delimiter keeps an empty key
// and, as value, the row without as many leading bytes as the delimiter has
// less one (the whole row for a delimiter of one byte or none); that value
// is only ever reached by the empty word.
RowCut cut_row(std::string_view row, std::string_view delimiter) {
  const int p = search_text(row, delimiter);
  RowCut cut;
  if (p > 1) cut.key = row.substr(0, static_cast<size_t>(p - 1));
  const long n = static_cast<long>(row.size()) - p - (static_cast<long>(delimiter.size()) - 1);
  if (n > 0) cut.value = row.substr(row.size() - std::min(static_cast<size_t>(n), row.size()));
  return cut;
}

// A table's rows cut once, with the first row of every key, in an open
// addressing hash table small enough to stay in the cache. Each slot holds
// its row's key and value as places in the table text (constant data), so a
// lookup reads one slot and the row itself.
class TableIndex {
 public:
  TableIndex(std::string_view text, std::string_view delimiter) : text_(text.data()) {
    std::vector<RowCut> rows;
    for_each_piece(text, k_row_end, [&](std::string_view row) { rows.push_back(cut_row(row, delimiter)); });
    size_t capacity = 16;
    while (capacity < rows.size() * 2) capacity *= 2;
    slots_.assign(capacity, Slot{});
    mask_ = capacity - 1;
    for (const RowCut& cut : rows) {
      const uint32_t h = hash(cut.key);
      size_t i = h & mask_;
      while (slots_[i].used && !(slots_[i].hash == h && key_of(slots_[i]) == cut.key)) i = (i + 1) & mask_;
      if (slots_[i].used) continue;  // a later equal key never replaces the first
      slots_[i] = Slot{h,
                       place_of(cut.key),
                       place_of(cut.value),
                       static_cast<uint32_t>(cut.key.size()),
                       static_cast<uint32_t>(cut.value.size()),
                       true};
    }
  }

  std::optional<std::string_view> find(std::string_view word) const {
    const uint32_t h = hash(word);
    for (size_t i = h & mask_; slots_[i].used; i = (i + 1) & mask_) {
      const Slot& slot = slots_[i];
      if (slot.hash == h && slot.key_size == word.size() && same_bytes(text_ + slot.key_at, word))
        return std::string_view(text_ + slot.value_at, slot.value_size);
    }
    return std::nullopt;
  }

 private:
  struct Slot {
    uint32_t hash = 0;
    uint32_t key_at = 0;  // byte offsets into the table text
    uint32_t value_at = 0;
    uint32_t key_size = 0;
    uint32_t value_size = 0;
    bool used = false;
  };

  // Whether the word's bytes stand at `key`: keys are a few bytes long, so
  // a loop here costs less than a call.
  static bool same_bytes(const char* key, std::string_view word) {
    for (size_t i = 0; i < word.size(); ++i)
      if (key[i] != word[i]) return false;
    return true;
  }

  uint32_t place_of(std::string_view part) const {
    return part.empty() ? 0 : static_cast<uint32_t>(part.data() - text_);
  }
  std::string_view key_of(const Slot& slot) const { return {text_ + slot.key_at, slot.key_size}; }

  // Keys are a few bytes long: their length and their first and last eight
  // bytes (or four, or the bytes themselves) mixed, with no walk over every
  // byte. Longer keys that share both ends only cost a longer probe.
  static uint32_t hash(std::string_view word) {
    const size_t n = word.size();
    const char* p = word.data();
    uint64_t a = 0, b = 0;
    if (n >= 8) {
      std::memcpy(&a, p, 8);
      std::memcpy(&b, p + n - 8, 8);
    } else if (n >= 4) {
      uint32_t x = 0, y = 0;
      std::memcpy(&x, p, 4);
      std::memcpy(&y, p + n - 4, 4);
      a = x;
      b = y;
    } else if (n > 0) {
      a = static_cast<unsigned char>(p[0]) | static_cast<uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
          static_cast<uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
    }
    uint64_t h = (a ^ (n * 0x9E3779B97F4A7C15ull)) * 0xBF58476D1CE4E5B9ull;
    h = (h ^ (h >> 31) ^ b) * 0x94D049BB133111EBull;
    return static_cast<uint32_t>(h ^ (h >> 29));
  }

  const char* text_;
  std::vector<Slot> slots_;
  size_t mask_ = 0;
};

constexpr std::array k_all_tables = {
    KeywordTable::html_tag,  KeywordTable::html_attribute, KeywordTable::attribute_value, KeywordTable::css_property,
    KeywordTable::css_value, KeywordTable::script_word,    KeywordTable::selector_tag,
};

std::vector<TableIndex> build_indexes() {
  std::vector<TableIndex> built;
  built.reserve(k_all_tables.size());
  for (const KeywordTable t : k_all_tables) built.emplace_back(keyword_table_text(t), keyword_table_delimiter(t));
  return built;
}

const TableIndex& index_of(KeywordTable table) {
  // Built on first use; the tables never change afterwards.
  static const std::vector<TableIndex> indexes = build_indexes();
  return indexes[static_cast<size_t>(table)];
}

bool reads_any_case(KeywordTable table) {
  return table == KeywordTable::html_tag || table == KeywordTable::html_attribute ||
         table == KeywordTable::attribute_value;
}

// Of the keys that give one value alike, those the Chinese page writer
// writes.
bool is_written_word(std::string_view key) {
  static const std::vector<Text> words = [] {
    std::vector<Text> out;
    for (std::string_view w :
         {"宽度", "标题", "行数", "列数", "路径", "大小", "循环播放", "隐藏画面", "风格", "<多媒体>", "</多媒体>"})
      out.push_back(gb(w));
    return out;
  }();
  return std::find(words.begin(), words.end(), key) != words.end();
}

// Value to key, for the keys whose first row gives the value. A value that
// several keys give keeps the one the page writer writes, if it is one of
// them, or none.
class SourceIndex {
 public:
  SourceIndex(KeywordTable table) : any_case_(reads_any_case(table)) {
    const std::string_view delimiter = keyword_table_delimiter(table);
    std::unordered_map<std::string_view, bool> seen_keys;
    std::unordered_map<Text, std::vector<std::string_view>> keys_of;
    for_each_piece(keyword_table_text(table), k_row_end, [&](std::string_view row) {
      const RowCut cut = cut_row(row, delimiter);
      if (cut.key.empty() || !seen_keys.emplace(cut.key, true).second) return;
      keys_of[key_form(cut.value)].push_back(cut.key);
    });
    for (auto& [value, keys] : keys_of) {
      if (keys.size() == 1) {
        sources_.emplace(value, keys.front());
        continue;
      }
      for (std::string_view key : keys)
        if (is_written_word(key)) sources_.emplace(value, key);
    }
  }
  std::optional<std::string_view> find(std::string_view value) const {
    const auto found = sources_.find(key_form(value));
    if (found == sources_.end()) return std::nullopt;
    return found->second;
  }

 private:
  Text key_form(std::string_view value) const { return any_case_ ? ascii_lower(value) : Text(value); }
  bool any_case_;
  std::unordered_map<Text, std::string_view> sources_;
};

const SourceIndex& source_index_of(KeywordTable table) {
  static const std::vector<SourceIndex> indexes = [] {
    std::vector<SourceIndex> built;
    for (const KeywordTable t : k_all_tables) built.emplace_back(t);
    return built;
  }();
  return indexes[static_cast<size_t>(table)];
}

}  // namespace

std::optional<std::string_view> find_keyword_source(KeywordTable table, std::string_view value) {
  if (value.empty()) return std::nullopt;
  return source_index_of(table).find(value);
}

std::string_view keyword_table_text(KeywordTable table) {
  switch (table) {
    case KeywordTable::html_tag: return data::html_tag_table_text();
    case KeywordTable::html_attribute: return data::html_attribute_table_text();
    case KeywordTable::attribute_value: return data::attribute_value_table_text();
    case KeywordTable::css_property: return data::css_property_table_text();
    case KeywordTable::css_value: return data::css_value_table_text();
    case KeywordTable::script_word: return data::script_word_table_text();
    case KeywordTable::selector_tag: return data::selector_tag_table_text();
  }
  return {};
}

std::string_view keyword_table_delimiter(KeywordTable table) {
  return table == KeywordTable::selector_tag ? k_short_delimiter : k_long_delimiter;
}

std::optional<Text> scan_keyword_rows(std::string_view table_text, std::string_view delimiter, std::string_view word) {
  for (const Text& row : split_at_delimiter(table_text, k_row_end)) {
    const RowCut cut = cut_row(row, delimiter);
    if (cut.key == word) return Text(cut.value);
  }
  return std::nullopt;
}

std::optional<std::string_view> find_keyword(KeywordTable table, std::string_view word) {
  return index_of(table).find(word);
}

std::optional<Text> lookup_keyword(KeywordTable table, std::string_view word) {
  const auto value = find_keyword(table, word);
  if (!value) return std::nullopt;
  return Text(*value);
}

Text translate_keyword(KeywordTable table, std::string_view word) {
  std::optional<Text> value = lookup_keyword(table, word);
  return value ? std::move(*value) : Text(word);
}

}  // namespace corvane
