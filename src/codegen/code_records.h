// The record writers: one ComponentCodeRecord per design component of a
// kind, with a ComponentContentBlock for edit boxes, combo boxes, text boxes
// and tables, built from the design model and the components' live state.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "codegen/component_reader.h"
#include "codegen/records.h"
#include "model/program_state.h"

namespace corvane {

struct KindCodeRecords {
  std::vector<Text> records;         // one per component, creation order
  std::vector<Text> content_blocks;  // same positions; empty for kinds without
};

// True for the kinds that have content blocks: edit box, combo box, text box
// and table.
bool has_content_blocks(ComponentKind kind);

// Page source takes the records as they are; a design file's header takes
// them with every value escaped (escape_stored_value), radio buttons and
// check boxes carrying their kind and number and their code name in two
// last fields ("$qovtemr& 类别=单选框3$qovtemr& 代码名称=是_2"), and table
// cells escaped in the content blocks.
enum class RecordUse { page_source, design_file };

// The record writer of `kind`: one record per component of
// design.components_of(kind), in that order, together with the content
// blocks; the design is only read. Values from a DesignRecord come from
// the component's own record, found by its whole name; they are empty when
// it has none. Never fails; each component gets exactly one record.
//
// Given `wanted`, a record it does not want (asked with the record's start:
// its name field and the field opener after it) stays empty, as does its
// content block, and its component is read no further: a caller after one
// component's record pays for the others' names alone. Given `only`, the
// records of every other component stay empty without even a name read: a
// caller that knows the component pays for its record alone.
using RecordWanted = std::function<bool(std::string_view record_start)>;
KindCodeRecords write_code_records(ComponentKind kind, const DesignModel& design, const ComponentReader& reader,
                                   PageMode mode, RecordUse use = RecordUse::page_source,
                                   const RecordWanted& wanted = {}, std::optional<ComponentRef> only = std::nullopt);

// The key of the field that names a radio button's or check box's kind and
// number in a design file: " 类别".
const Text& kind_field_key();
// The key of the field that holds its code name: " 代码名称".
const Text& code_name_field_key();

}  // namespace corvane
