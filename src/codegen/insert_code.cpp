#include "codegen/insert_code.h"

#include "codegen/event_code.h"

#include <array>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/content_sync.h"
#include "codegen/code_records.h"
#include "codegen/style_block.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// The literals of one mode that every kind shares.
struct ModeWords {
  Text title_marker;  // the line the style block follows
  Text body_marker;   // the line the element block follows
  Text opener;        // followed by the name and ">\r\n"
  Text closer;        // the element's last line
};

const ModeWords& mode_words(PageMode mode) {
  static const ModeWords chinese{gb("<标题>"), gb("<内容"), gb("<定义元素 身份="), gb("</定义元素>\r\n")};
  static const ModeWords english{"<TITLE>", "<BODY", "<DIV id=", "</DIV>\r\n"};
  return mode == PageMode::chinese ? chinese : english;
}

// What an element body is built from: the matching code record's fields and
// the component the record was written for.
struct BodySource {
  const RecordFields& fields;
  PageMode mode;
  const ComponentReader& reader;
  ComponentRef component;
  std::string_view content_block;  // "" for kinds without content blocks

  bool chinese() const { return mode == PageMode::chinese; }
  // Field n, counted from 1; "" when the record has fewer fields.
  const Text& field(int n) const { return fields[n]; }
  // Field n less its first `cut` bytes (its blank, key and "="): the value.
  Text field_less(int n, size_t cut) const { return corvane::field_less(fields[n], cut); }
};

// "宽度:80px;高度:30px;" (English "width:80px;height:30px;"): each field's
// key, ":", its value and "px;", blanks trimmed at both ends.
Text size_declarations(std::string_view width_field, std::string_view height_field) {
  return size_declaration(width_field) + size_declaration(height_field);
}

// --- Element bodies, one per kind -------------------------------------------

Text label_body(const BodySource& s) {
  Text body(html_line_text(s.field_less(8, 6)));  // the caption
  body += "\r\n";
  return body;
}

Text button_body(const BodySource& s) {
  constexpr ComponentKind K = ComponentKind::button;
  const Text type = s.field_less(kRecordField<K, Property::button_type>, 10);
  const Text caption = attribute_text(s.field_less(kRecordField<K, Property::caption>, 6));
  const Text size =
      size_declarations(s.field(kRecordField<K, Property::width>), s.field(kRecordField<K, Property::height>));
  // A submit button opens a form it never closes.
  const bool submit = type == GB("提交按钮");
  Text body;
  if (s.chinese()) {
    if (submit) body += GB("<表单 名称=xxx 提交地址=xxx 方式=post >\r\n");
    body += GB("<输入域 类型=");
    body += type;
    body += GB(" 标题=");
    body += caption;
    body += GB(" 样式=");
  } else {
    if (submit) body += "<FORM name=xxx action=xxx method=post >\r\n";
    body += english_button_opener(type);
    body += caption;
    body += " style=";
  }
  body += size;
  append_tag_attributes<K>(body, s.fields);
  body += " >\r\n";
  return body;
}

Text edit_box_body(const BodySource& s) {
  const Text mode = s.field_less(8, 10);
  const Text content = s.field_less(11, 6);
  const Text size = size_declarations(s.field(5), s.field(6));
  const bool cn = s.chinese();
  Text body;
  const bool single_line = mode == GB("单行输入");
  if (single_line || mode == GB("密码方式")) {
    // A single-line box holds its whole text, its lines in one value.
    std::optional<Text> value;
    if (single_line && !content.empty() && content != "\r\n") value = attribute_text(content);
    if (cn) {
      body += GB("<输入域 类型=");
      body += mode;
      if (value) body += GB(" 标题=") + *value;
      body += GB(" 样式=");
    } else {
      body += single_line ? "<INPUT type=Text" : "<INPUT type=Password";
      if (value) body += " value=" + *value;
      body += " style=";
    }
    body += size;
    body += " >\r\n";
  } else {
    // The Chinese keys are the ones the translator knows (行数 rows, 列数
    // cols) and the page generator writes; "行=" and "列=" reached the
    // preview untranslated.
    body += cn ? GB("<文字区块  行数=") : Text("<TEXTAREA  rows=");
    body += attribute_text(s.field_less(9, 6));
    body += cn ? GB(" 列数=") : Text(" cols=");
    body += attribute_text(s.field_less(10, 6));
    body += cn ? GB(" 样式=") : Text(" style=");
    body += size;
    body += " >\r\n";
    body += text_area_lines(content);
    body += cn ? GB("</文字区块>\r\n") : Text("</TEXTAREA>\r\n");
  }
  return body;
}

Text picture_box_body(const BodySource& s) {
  const bool cn = s.chinese();
  Text body = cn ? GB("<图片 ") : Text("<IMG ");
  body += s.field(5);
  body += cn ? "  " : " ";
  body += s.field(6);
  body += ' ';
  body += attribute_field_text(s.field(8));
  body += cn ? GB("  路径=") : Text("  src=");
  body += attribute_text(s.field_less(9, cn ? 6 : 5), true);
  body += " >\r\n";
  body += cn ? GB("</图片>\r\n") : Text("</IMG>\r\n");
  return body;
}

// Radio buttons and check boxes: an input element that shows the
// component's own checked state, its caption beside it.
Text choice_body(const BodySource& s, bool radio) {
  Text body = choice_box_opener(radio, s.mode);
  body += s.reader.checked(s.component) ? " checked >" : " >";
  body += html_text(value_after_equals(s.field(7)));
  body += "\r\n";
  return body;
}

Text radio_button_body(const BodySource& s) { return choice_body(s, true); }
Text check_box_body(const BodySource& s) { return choice_body(s, false); }

Text combo_box_body(const BodySource& s) {
  const bool cn = s.chinese();
  const std::string_view title_field = s.field(8);
  Text body = cn ? GB("<组合框 名称=") : Text("<SELECT name=");
  body += attribute_text(field_value(title_field));
  body += cn ? GB(" 样式=") : Text(" style=");
  body += size_declarations(s.field(5), s.field(6));
  body += " >\r\n";
  // Every option carries the box's title field; its item follows on the
  // next line.
  for (const Text& item : split_at_delimiter(combo_items_text_of_block(s.content_block), "|")) {
    body += cn ? GB("<选项 ") : Text("<OPTION ");
    body += attribute_field_text(title_field);
    body += " >\r\n";
    body += html_line_text(item);
    body += "\r\n";
  }
  body += cn ? GB("</组合框>\r\n") : Text("</SELECT>\r\n");
  return body;
}

Text player_body(const BodySource& s) {
  Text body;
  if (s.chinese()) {
    body += GB("<多媒体  ");
    body += s.field(5);
    body += "  ";
    body += s.field(6);
    body += GB("  路径=");
    body += attribute_text(s.field_less(8, 6), true);
    body += ' ';
    body += attribute_field_text(s.field(9));
    body += "  ";
    body += attribute_field_text(s.field(10));
    for (int n = 11; n <= 13; ++n) {
      body += ' ';
      body += s.field(n);
    }
    if (writes_player_hidden(s.field(14))) {
      body += ' ';
      body += s.field(14);
    }
    body += " >\r\n";
    body += GB("</多媒体>\r\n");
  } else {
    body += "<EMBED ";
    body += s.field(5);
    body += ' ';
    body += s.field(6);
    body += "  src=";
    body += attribute_text(s.field_less(8, 5), true);
    body += ' ';
    body += attribute_field_text(s.field(9));
    body += "  ";
    body += attribute_field_text(s.field(10));
    body += " controls=";
    body += player_controls_value(s.field(11));
    body += " autostart=";
    body += truth_word(s.field(12));
    body += " loop=";
    body += truth_word(s.field(13));
    if (writes_player_hidden(s.field(14))) body += " hidden=true";
    body += " >\r\n";
    body += "</EMBED>\r\n";
  }
  return body;
}

Text text_box_body(const BodySource& s) {
  const bool cn = s.chinese();
  Text body = cn ? GB("<设置文字 ") : Text("<FONT ");
  // The colour field keeps its key and the seven colour characters only.
  body += leading_whole_characters(s.field(kRecordField<ComponentKind::text_box, Property::text_colour>), cn ? 13 : 14);
  body += ' ';
  append_tag_attributes<ComponentKind::text_box>(body, s.fields);
  body += " >\r\n";
  body += text_box_lines(s.reader.text(s.component), cn ? GB("<换行> \r\n") : Text("<BR> \r\n"));
  body += cn ? GB("</设置文字>\r\n") : Text("</FONT>\r\n");
  return body;
}

// A table colour field cut after "#" and its six hexadecimal digits.
std::string_view table_colour(const BodySource& s, int n) {
  const std::string_view f = s.field(n);
  if (s.chinese()) return leading_whole_characters(f, 17);  // blank, four-character key, "=", colour
  return colour_field_through_digits(f);
}

Text table_body(const BodySource& s) {
  const bool cn = s.chinese();
  Text body = cn ? GB("<表格 ") : Text("<TABLE ");
  body += s.field(5);
  body += ' ';
  body += s.field(6);
  body += ' ';
  body += attribute_field_text(s.field(11));
  body += "  ";
  body += attribute_field_text(s.field(12));
  body += ' ';
  body += attribute_field_text(s.field(13));
  for (int n = 14; n <= 17; ++n) {
    body += ' ';
    body += table_colour(s, n);
  }
  body += " >\r\n";

  // The cells come from the live table, one line per row.
  body += table_rows_text(s.reader, s.component, s.mode);
  body += cn ? GB("</表格>\r\n") : Text("</TABLE>\r\n");
  return body;
}

Text rectangle_bar_body(const BodySource&) { return {}; }

using BodyBuilder = Text (*)(const BodySource&);

BodyBuilder body_builder(ComponentKind kind) {
  static constexpr std::array<BodyBuilder, kComponentKindCount> builders = [] {
    std::array<BodyBuilder, kComponentKindCount> b{};
    b[kind_index(ComponentKind::label)] = label_body;
    b[kind_index(ComponentKind::button)] = button_body;
    b[kind_index(ComponentKind::edit_box)] = edit_box_body;
    b[kind_index(ComponentKind::picture_box)] = picture_box_body;
    b[kind_index(ComponentKind::radio_button)] = radio_button_body;
    b[kind_index(ComponentKind::check_box)] = check_box_body;
    b[kind_index(ComponentKind::combo_box)] = combo_box_body;
    b[kind_index(ComponentKind::player)] = player_body;
    b[kind_index(ComponentKind::text_box)] = text_box_body;
    b[kind_index(ComponentKind::table)] = table_body;
    b[kind_index(ComponentKind::rectangle_bar)] = rectangle_bar_body;
    return b;
  }();
  return builders[kind_index(kind)];
}

// --- The skeleton -------------------------------------------------------------

// True when the record's name (field 1 before "|qovtemr名称|") is `name`
// whole: "按钮1" is not "按钮10".
bool record_named(std::string_view record, std::string_view name) {
  if (record.substr(0, name.size()) != name) return false;  // cheap filter
  const int end_of_field = search_text(record, kFieldOpener);
  const std::string_view first = end_of_field > 0 ? record.substr(0, static_cast<size_t>(end_of_field - 1)) : record;
  return code_record_name(first) == name;
}

// Positions of the records whose blocks are inserted. Radio buttons and
// check boxes go by code names, which a design built without them (from
// captions alone) can share: only the one just placed (the kind's current
// component) gets its code, else the first.
std::vector<size_t> chosen_records(const std::vector<Text>& records, std::string_view name, ComponentKind kind,
                                   const DesignModel& design) {
  std::vector<size_t> chosen;
  for (size_t i = 0; i < records.size(); ++i)
    if (record_named(records[i], name)) chosen.push_back(i);
  const bool by_caption = kind_descriptor(kind).named_by_caption;
  if (by_caption && chosen.size() > 1) {
    const auto& components = design.components_of(kind);
    const ComponentRef current = design.current[kind_index(kind)];
    size_t keep = chosen.front();
    for (size_t i : chosen)
      if (i < components.size() && components[i] == current) keep = i;
    chosen.assign(1, keep);
  }
  return chosen;
}

}  // namespace

PagePatch insert_after_markers(const PageLines& lines, PageMode mode, const Text& style, const Text& element) {
  const ModeWords& words = mode_words(mode);
  PagePatch patch;
  // Only a line whose bytes hold a marker can hold it; the lines holding
  // each marker are kept with the page, and only those are looked at.
  const std::vector<int> titles = lines.lines_holding(words.title_marker);
  const std::vector<int> bodies = lines.lines_holding(words.body_marker);
  auto t = titles.begin();
  auto b = bodies.begin();
  while (t != titles.end() || b != bodies.end()) {
    const int i = t == titles.end() ? *b : b == bodies.end() ? *t : std::min(*t, *b);
    if (holds(lines[i], words.title_marker)) patch.insert_before(i + 1, style);
    else if (holds(lines[i], words.body_marker)) patch.insert_before(i + 1, element);
    if (t != titles.end() && *t == i) ++t;
    if (b != bodies.end() && *b == i) ++b;
  }
  patch.end_with_line_end(lines);
  return patch;
}

ComponentBlocks component_blocks(ProgramState& state, const ComponentReader& reader, ComponentKind kind, PageMode mode,
                                 std::string_view component) {
  const Text name = page_code_name_of(component);
  DesignModel& design = state.design;
  ComponentBlocks blocks;
  if (design.components_of(kind).empty()) return blocks;
  // Only the records named `name` are written out: the others' names are
  // enough to pass them by.
  RecordWanted named;
  if (!name.empty()) named = [&name](std::string_view start) { return record_named(start, name); };
  // The component placed or pasted last is the kind's current one, and its
  // record is the one asked for as a rule: that record alone is written,
  // and only when it is not named `name` is every component's name read.
  const ComponentRef current = design.current[kind_index(kind)];
  KindCodeRecords written = write_code_records(kind, design, reader, mode, RecordUse::page_source, named, current);
  std::vector<size_t> chosen = chosen_records(written.records, name, kind, design);
  if (chosen.empty()) {
    written = write_code_records(kind, design, reader, mode, RecordUse::page_source, named);
    chosen = chosen_records(written.records, name, kind, design);
  }
  const ModeWords& words = mode_words(mode);
  const BodyBuilder build_body = body_builder(kind);
  const auto& components = design.components_of(kind);
  for (const size_t i : chosen) {
    const Text& record = written.records[i];
    const RecordFields fields(record);
    const BodySource source{
        fields, mode, reader, i < components.size() ? components[i] : ComponentRef{},
        i < written.content_blocks.size() ? std::string_view(written.content_blocks[i]) : std::string_view()};
    blocks.style += style_block_for_record(kind, record, mode);
    blocks.element += words.opener;
    blocks.element += fields.name();
    blocks.element += ">\r\n";
    blocks.element += build_body(source);
    blocks.element += words.closer;
  }
  return blocks;
}

InsertResult insert_component_code(ProgramState& state, const ComponentReader& reader, ComponentKind kind,
                                   PageMode mode, std::string_view name, const PageLines* lines) {
  InsertResult result;
  if (!lines) {
    // Never write an empty text over the editor's page.
    result.status = InsertStatus::unreadable_page;
    result.message = GB("组件代码未插入：代码编辑框中有无法以GB2312保存的字符，代码未改动。");
    return result;
  }
  if (state.design.components_of(kind).empty()) {
    result.status = InsertStatus::no_components;
    return result;
  }
  const ComponentBlocks blocks = component_blocks(state, reader, kind, mode, name);
  if (lines->empty()) {
    result.status = InsertStatus::empty_page;
    return result;
  }
  result.patch = insert_after_markers(*lines, mode, blocks.style, blocks.element);
  const PatchConversion texts = patch_to_editor_texts(result.patch);
  if (!texts.ok) {
    // A component text holding bytes that are no GB2312 character.
    result.status = InsertStatus::unwritable_page;
    result.bad_line = texts.bad_line;
    result.message = GB("组件代码未插入：插入后的代码第") + std::to_string(texts.bad_line) +
                     GB("行有无法转换的字符（") + bytes_as_hex(texts.bad_bytes) + GB("），代码未改动。");
    return result;
  }
  result.status = InsertStatus::written;
  return result;
}

}  // namespace corvane
