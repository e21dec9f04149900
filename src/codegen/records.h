// Component code records and content blocks: the texts every writer of page
// source, the design header and the interface file start from.
//
// A code record is NAME, "|qovtemr名称|", then each field as "$qovtemr&", a
// blank, the key, "=" and the value; values are never escaped. Split at
// "$qovtemr&", field 1 is NAME followed by "|qovtemr名称|", field 2 is
// " 句柄=" and the handle, fields 3 on the kind's fields.
//
// A content block is the kind word and number, "qovtemr开始#￥%*", the
// content, the kind word and number, "qovtemr结束#￥%*" (combo box: the items,
// "qovtemr结束#￥%*组合框" and the number).
#pragma once

#include <string_view>
#include <vector>

#include "common/text.h"

namespace corvane {

// The mode of page source and records: Chinese keys and tags while
// "中文模式_选择框" is checked, English otherwise.
enum class PageMode { chinese, english };

inline constexpr std::string_view kFieldOpener = "$qovtemr&";
// "|qovtemr名称|", which ends a record's name.
const Text& name_marker();
// "qovtemr开始#￥%*" and "qovtemr结束#￥%*", 16 bytes each.
const Text& content_start_marker();
const Text& content_end_marker();

// The fields of a code record, split at "$qovtemr&", field 1 first.
std::vector<Text> code_record_fields(std::string_view record);
// Field n (from 1) of a code record, or "" when it has fewer fields.
Text code_record_field(std::string_view record, int n);
// The name in field 1: its text before "|qovtemr名称|" ("" when it holds none).
Text code_record_name(std::string_view name_field);
// A field's key (its text before the first "=", with the blank in front) and
// value (its text after that "="). A field without "=" has an empty key and
// its whole text as value.
std::string_view field_key(std::string_view field);
std::string_view field_value(std::string_view field);

// The items text of a combo box's content block: the part after the first
// start marker and before the last end marker ("" when either is missing).
Text combo_items_text_of_block(std::string_view block);

}  // namespace corvane
