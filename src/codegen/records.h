// Component code records and content blocks: the texts every writer of page
// source, the design header and the interface file start from.
//
// A code record is NAME, "|qovtemr名称|", then each field as "$qovtemr&", a
// blank, the key, "=" and the value; values are not escaped in page source.
// In a design file they are (see escape_stored_value). Split at
// "$qovtemr&", field 1 is NAME followed by "|qovtemr名称|", field 2 is
// " 句柄=" and the handle, fields 3 on the kind's fields.
//
// A content block is the kind word and number, "qovtemr开始#￥%*", the
// content, the kind word and number, "qovtemr结束#￥%*" (combo box: the items,
// "qovtemr结束#￥%*组合框" and the number).
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "codegen/attribute_text.h"
#include "common/text.h"
#include "model/dialect.h"
#include "model/kind_table.h"

namespace corvane {

inline constexpr std::string_view kFieldOpener = "$qovtemr&";
// "|qovtemr名称|", which ends a record's name.
const Text& name_marker();
// "qovtemr开始#￥%*" and "qovtemr结束#￥%*", 16 bytes each.
const Text& content_start_marker();
const Text& content_end_marker();

// The field (from 1) of kind K's records that holds property P, the same in
// its design record and its code record; fixed when compiled, so a writer
// or reader looks nothing up per component.
template <ComponentKind K, Property P>
inline constexpr int kRecordField = record_field(K, P);

// The fields of kind K's records that hold the plain attributes of its tag
// (PropertyDescription::tag_attribute), in list order.
template <ComponentKind K>
inline constexpr auto kTagAttributeFields = [] {
  std::array<int, tag_attribute_count(K)> fields{};
  size_t i = 0;
  for (const PropertyDescription& d : kind_properties_of(K))
    if (d.tag_attribute) fields[i++] = record_field(K, d.property);
  return fields;
}();

// Where a kind's geometry starts in its records: the field of its left, which
// top, width and height follow.
inline constexpr std::array<int, kComponentKindCount> kGeometryFields = [] {
  std::array<int, kComponentKindCount> fields{};
  for (ComponentKind k : kAllComponentKinds) {
    const int g = record_field(k, Property::left);
    const bool in_a_row = g >= kFirstPropertyField && record_field(k, Property::top) == g + 1 &&
                          record_field(k, Property::width) == g + 2 && record_field(k, Property::height) == g + 3;
    fields[kind_index(k)] = in_a_row ? g : -1;
  }
  return fields;
}();
static_assert(std::find(kGeometryFields.begin(), kGeometryFields.end(), -1) == kGeometryFields.end(),
              "a record keeps left, top, width and height in a row");
constexpr int geometry_field(ComponentKind kind) { return kGeometryFields[kind_index(kind)]; }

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
// The text after a field's first "=", or "" when it holds none (where a
// field without "=" must give no value rather than the whole field).
Text value_after_equals(std::string_view field);
// A field less its first `count` bytes (its blank, key and "="): a value
// taken by position. "" when the field is that short.
Text field_less(std::string_view field, size_t count);

// A geometry declaration: key (with its blank), ":", value and "px;". A
// field without "=" gives ":", the whole field and "px;".
Text geometry_declaration(std::string_view field);
// The same with the blanks at both ends removed, as element tags carry
// their sizes: " 宽度=120" gives "宽度:120px;".
Text size_declaration(std::string_view field);

// A colour field cut after "=#" and the six hexadecimal digits: a colour
// edited in the property grid carries its decimal value after them. A field
// without "=#" stays whole; the cut never ends inside a double-byte
// character. (Fields of a fixed key length are cut by leading_whole_characters.)
std::string_view colour_field_through_digits(std::string_view field);

// A player's panel style and the English page's "controls" word for it.
struct PlayerStyle {
  Text word;                 // "正常面板", ...
  std::string_view control;  // "console", ...
};
const std::array<PlayerStyle, 6>& player_styles();

// The English player's "controls" value for its panel-style field: the value
// of the first style word the field holds, "" when it holds none.
std::string_view player_controls_value(std::string_view style_field);
// "true" when a field's value holds "真", else "false".
std::string_view truth_word(std::string_view field);

// Whether a player's code carries its hidden attribute: only when its
// "隐藏画面" field holds "真", as a browser hides an EMBED that has the
// attribute at all, whatever its value.
bool writes_player_hidden(std::string_view hidden_field);

// The start of an English button's input line for its type field, up to
// the caption: "提交按钮" gives Submit, "撤销按钮" Reset, any other Button.
std::string_view english_button_opener(std::string_view type_field);

// A radio button's or check box's input tag up to its checked mark:
// "<输入域 类型=单选框 名称=单选组" (English "<INPUT type=Radio name=单选组"),
// "<输入域 类型=选择框" ("<INPUT type=Checkbox"). The radio buttons of a page
// share one name and so make one group, as they do on the canvas.
Text choice_box_opener(bool radio, PageMode mode);

// The fields of one code record, numbered from 1 as above; a field the
// record lacks reads empty.
class RecordFields {
 public:
  explicit RecordFields(std::string_view record) : fields_(code_record_fields(record)) {}

  const Text& operator[](int n) const {
    static const Text empty;
    return n >= 1 && n <= static_cast<int>(fields_.size()) ? fields_[static_cast<size_t>(n - 1)] : empty;
  }

  // The component's name: field 1 before "|qovtemr名称|" ("" without one).
  Text name() const { return code_record_name((*this)[1]); }

  // The name compared with event marks and used for script functions by
  // the English page: field 1 before its first "|" (the name unless the
  // name holds a "|").
  Text handler_name() const;

 private:
  std::vector<Text> fields_;
};

// Kind K's plain tag attributes as its element writers write them, each
// field (" 字体=默认", English " face=默认") with its value written by
// attribute_field_text.
template <ComponentKind K>
void append_tag_attributes(Text& out, const RecordFields& fields) {
  for (const int n : kTagAttributeFields<K>) out += attribute_field_text(fields[n]);
}

// Values stored in a design file or an interface file keep the structure
// around them: a line break, "$qovtemr&" or "|qovtemr名称|" inside a value
// (and in a table cell also "-" and the content markers "qovtemr开始#￥%*"
// and "qovtemr结束#￥%*") is written as "qovtemr%" and one letter, and
// "qovtemr%" itself as "qovtemr%%". The text of an edit box, a text box or
// a combo box's items in the interface file (`content`) has only the
// markers escaped ("qovtemr%s", "qovtemr%e"), and "qovtemr%" where "s", "e"
// or "%" follows it: its line breaks stay, and a text without the markers
// is written as it always was. A value without any of them is written
// unchanged. restore_stored_value undoes it (a content knows only its own
// three letters); "qovtemr%" before any other letter stays as it is.
enum class StoredValue { header_field, table_cell, content };
Text escape_stored_value(std::string_view value, StoredValue where = StoredValue::header_field);
Text restore_stored_value(std::string_view stored, StoredValue where = StoredValue::header_field);

// The items text of a combo box's content block: the part after the first
// start marker and before the last end marker ("" when either is missing).
Text combo_items_text_of_block(std::string_view block);

}  // namespace corvane
