// Design records and combo box items as the tests write them: one text, the
// fields (or items) joined by "|".
#pragma once

#include <string>
#include <string_view>

#include "common/text.h"
#include "model/design_records.h"

namespace corvane::testing {

// The record of a GB2312 text, split at "|" (an empty piece after the last
// "|" is no field).
inline DesignRecord record_of(std::string_view text) { return {split_at_delimiter(text, "|")}; }

// A record's fields joined by "|"; the same in UTF-8.
inline Text record_text(const DesignRecord& record) {
  Text text;
  for (size_t i = 0; i < record.fields.size(); ++i) text += (i > 0 ? "|" : "") + record.fields[i];
  return text;
}
inline std::string record_utf8(const DesignRecord& record) { return utf8(record_text(record)); }

// A combo box's items from an entry of GB2312 text: its name, "|" and the
// items' stored text ("组合框1|甲|乙|").
inline ComboItems items_of(std::string_view entry) {
  const int bar = search_text(entry, "|");
  if (bar <= 0) return {Text(entry), {}, false};
  return combo_items_from_text(Text(entry.substr(0, static_cast<size_t>(bar - 1))),
                               entry.substr(static_cast<size_t>(bar)));
}

// An entry as items_of reads it, in UTF-8.
inline std::string items_utf8(const ComboItems& items) { return utf8(items.combo + "|" + combo_items_text(items)); }

}  // namespace corvane::testing
