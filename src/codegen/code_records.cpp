#include "codegen/code_records.h"

#include "codegen/code_names.h"
#include "codegen/event_code.h"

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

#include "model/design_records.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// Where a field's value comes from.
enum class Source {
  design_field,  // a field of the component's DesignRecord
  left,
  top,
  width,
  height,
  caption,
  visible,
  text,
  first_cell_height,  // height of the table's cell (0, 0), -1 without one
  first_cell_width,
  row_count,
  column_count,
};

using Content = KindContent;

struct FieldSpec {
  std::string_view chinese_key;  // UTF-8
  std::string_view english_key;  // empty: the Chinese key in both modes
  Source source;
  int design_field = 0;
};

struct KindLayout {
  std::vector<FieldSpec> fields;  // from field 3 on
};

// The field prefixes of one kind, " key=" in each mode, converted once.
struct CompiledField {
  Text chinese_prefix, english_prefix;
  Source source;
  int design_field;
};

struct CompiledLayout {
  bool named_by_caption = false;
  Content content = Content::none;
  bool reads_design_record = false;
  bool reads_caption = false;
  std::vector<CompiledField> fields;
};

std::array<KindLayout, kComponentKindCount> kind_layouts() {
  const FieldSpec left{"左边", "left", Source::left};
  const FieldSpec top{"上边", "top", Source::top};
  const FieldSpec width{"宽度", "width", Source::width};
  const FieldSpec height{"高度", "height", Source::height};
  const FieldSpec visible{"可视", "", Source::visible};
  const FieldSpec caption{"标题", "", Source::caption};
  auto record = [](std::string_view cn, std::string_view en, int n) {
    return FieldSpec{cn, en, Source::design_field, n};
  };

  std::array<KindLayout, kComponentKindCount> l{};
  auto at = [&l](ComponentKind k) -> KindLayout& { return l[kind_index(k)]; };
  at(ComponentKind::label) = {{record("名称", "", 3), left, top, width, height, caption, visible,
                               record("网页地址", "", 10)}};
  at(ComponentKind::button) = {{record("名称", "", 3), left, top, width, height, caption, visible,
                                record("按钮类型", "", 10)}};
  at(ComponentKind::edit_box) = {{left, top, width, height, visible, record("输入方式", "", 8),
                                  record("行数", "rows", 9), record("列数", "cols", 10),
                                  FieldSpec{"内容", "", Source::text}}};
  at(ComponentKind::picture_box) = {{left, top, width, height, visible, record("说明", "alt", 8),
                                     record("路径", "src", 9), record("网页地址", "", 10)}};
  at(ComponentKind::radio_button) = {{left, top, width, height, caption, visible}};
  at(ComponentKind::check_box) = at(ComponentKind::radio_button);
  at(ComponentKind::combo_box) = {{left, top, width, height, visible, record("标题", "value", 8)}};
  at(ComponentKind::player) = {{left, top, width, height, visible, record("路径", "src", 8),
                                record("开始时间", "starttime", 9), record("音量", "volume", 10),
                                record("风格", "controls", 11), record("自动播放", "autostart", 12),
                                record("循环播放", "loop", 13), record("隐藏画面", "hidden", 14)}};
  at(ComponentKind::text_box) = {{left, top, width, height, visible, record("颜色", "color", 8),
                                  record("字体", "face", 9), record("大小", "size", 10)}};
  at(ComponentKind::table) = {{left, top, width, height,
                               FieldSpec{"行高", "", Source::first_cell_height},
                               FieldSpec{"列宽", "", Source::first_cell_width},
                               FieldSpec{"行数", "", Source::row_count},
                               FieldSpec{"列数", "", Source::column_count},
                               record("边框", "border", 11), record("间距", "cellspacing", 12),
                               record("距离", "framespacing", 13),
                               record("边框颜色", "bordercolor", 14),
                               record("左上颜色", "bordercolorlight", 15),
                               record("右下颜色", "bordercolordark", 16),
                               record("背景颜色", "bgcolor", 17)}};
  at(ComponentKind::rectangle_bar) = {{left, top, width, height, visible,
                                       record("背景颜色", "background-color", 8)}};
  return l;
}

const CompiledLayout& compiled_layout(ComponentKind kind) {
  static const std::array<CompiledLayout, kComponentKindCount> compiled = [] {
    std::array<CompiledLayout, kComponentKindCount> c{};
    const auto layouts = kind_layouts();
    for (int i = 0; i < kComponentKindCount; ++i) {
      c[i].named_by_caption = kind_descriptor(static_cast<ComponentKind>(i)).named_by_caption;
      c[i].content = kind_descriptor(static_cast<ComponentKind>(i)).content;
      for (const FieldSpec& f : layouts[i].fields) {
        const Text cn = " " + gb(f.chinese_key) + "=";
        const Text en = f.english_key.empty() ? cn : " " + Text(f.english_key) + "=";
        c[i].fields.push_back({cn, en, f.source, f.design_field});
        if (f.source == Source::design_field) c[i].reads_design_record = true;
        if (f.source == Source::caption) c[i].reads_caption = true;
      }
    }
    return c;
  }();
  return compiled[kind_index(kind)];
}

const Text& truth_text(bool b) { return b ? GB("真") : GB("假"); }

// The cells of a table, row by row, each cell followed by "-", every row
// ended by CR LF after its last cell.
Text table_cells_text(const ComponentReader& reader, ComponentRef c, int rows, int columns,
                      RecordUse use) {
  Text cells;
  for (int r = 0; r < rows; ++r) {
    for (int col = 0; col < columns; ++col) {
      if (use == RecordUse::design_file)
        cells += escape_stored_value(reader.cell_text(c, r, col), StoredValue::table_cell);
      else
        cells += reader.cell_text(c, r, col);
      cells += '-';
    }
    if (columns > 0) cells += "\r\n";
  }
  return cells;
}

}  // namespace

bool has_content_blocks(ComponentKind kind) { return compiled_layout(kind).content != Content::none; }

const Text& kind_field_key() { return GB(" 类别"); }

const Text& code_name_field_key() { return GB(" 代码名称"); }

KindCodeRecords write_code_records(ComponentKind kind, DesignModel& design,
                                   const ComponentReader& reader, PageMode mode, RecordUse use) {
  const CompiledLayout& layout = compiled_layout(kind);
  const bool stored = use == RecordUse::design_file;
  // Appends a value as the use wants it.
  const auto append = [stored](Text& record, std::string_view value) {
    if (stored) record += escape_stored_value(value);
    else record += value;
  };
  const Text& word = kind_word(kind);
  std::vector<Text>& scratch = design.code_records_of(kind);
  scratch.clear();
  KindCodeRecords out;

  std::optional<DesignRecordIndex> records;
  if (layout.reads_design_record) records.emplace(design.records_of(kind));

  // Combo boxes: the first combo_items entry of each name gives the items.
  std::unordered_map<std::string_view, std::string_view> items_by_name;
  if (layout.content == Content::combo_items) {
    for (const Text& entry : design.combo_items) {
      const int bar = search_text(entry, "|");
      const std::string_view e(entry);
      const std::string_view name = bar > 0 ? e.substr(0, static_cast<size_t>(bar - 1)) : e;
      const std::string_view items = bar > 0 ? e.substr(static_cast<size_t>(bar)) : std::string_view();
      items_by_name.try_emplace(name, items);
    }
  }

  for (const ComponentRef c : design.components_of(kind)) {
    const Text own_name = word + reader.tag(c);
    std::vector<Text> record_fields;
    if (records)
      if (const Text* r = records->find(own_name)) record_fields = design_record_fields(*r);

    // Live values read once each, only where the kind uses them.
    Text caption, text;
    int rows = 0, columns = 0;
    const bool is_table = layout.content == Content::table_cells;
    if (layout.reads_caption) caption = reader.caption(c);
    if (layout.content == Content::text) text = reader.text(c);
    if (is_table) {
      rows = reader.row_count(c);
      columns = reader.column_count(c);
    }
    const bool has_first_cell = rows > 0 && columns > 0;

    Text record;
    // A radio button's or check box's code goes by its code name in the
    // page (as a page code name, which a name kept from an older page may
    // not be yet); a design file keeps the caption itself, and the code name
    // in a last field.
    const Text code_name =
        layout.named_by_caption ? component_code_name(design, kind, own_name, caption) : Text();
    append(record, !layout.named_by_caption ? own_name : stored ? caption : page_code_name(code_name));
    record += name_marker();
    record += kFieldOpener;
    record += GB(" 句柄=");
    record += std::to_string(reader.handle(c));
    for (const CompiledField& f : layout.fields) {
      record += kFieldOpener;
      record += mode == PageMode::chinese ? f.chinese_prefix : f.english_prefix;
      switch (f.source) {
        case Source::design_field:
          if (static_cast<size_t>(f.design_field) <= record_fields.size())
            append(record, record_fields[static_cast<size_t>(f.design_field - 1)]);
          break;
        case Source::left: record += std::to_string(reader.left(c)); break;
        case Source::top: record += std::to_string(reader.top(c)); break;
        case Source::width: record += std::to_string(reader.width(c)); break;
        case Source::height: record += std::to_string(reader.height(c)); break;
        case Source::caption: append(record, caption); break;
        case Source::visible: record += truth_text(reader.visible(c)); break;
        case Source::text: append(record, text); break;
        case Source::first_cell_height:
          record += std::to_string(has_first_cell ? reader.cell_height(c, 0, 0) : -1);
          break;
        case Source::first_cell_width:
          record += std::to_string(has_first_cell ? reader.cell_width(c, 0, 0) : -1);
          break;
        case Source::row_count: record += std::to_string(rows); break;
        case Source::column_count: record += std::to_string(columns); break;
      }
    }
    if (stored && layout.named_by_caption) {
      record += kFieldOpener;
      record += kind_field_key();
      record += '=';
      record += own_name;
      record += kFieldOpener;
      record += code_name_field_key();
      record += '=';
      append(record, code_name);
    }
    scratch.push_back(std::move(record));

    switch (layout.content) {
      case Content::none: break;
      case Content::text:
        out.content_blocks.push_back(own_name + content_start_marker() +
                                     (stored ? escape_stored_value(text, StoredValue::content) : text) + own_name +
                                     content_end_marker());
        break;
      case Content::table_cells:
        out.content_blocks.push_back(own_name + content_start_marker() +
                                     table_cells_text(reader, c, rows, columns, use) + own_name +
                                     content_end_marker());
        break;
      case Content::combo_items: {
        const auto it = items_by_name.find(own_name);
        const std::string_view items = it == items_by_name.end() ? std::string_view() : it->second;
        out.content_blocks.push_back(own_name + content_start_marker() +
                                     (stored ? escape_stored_value(items, StoredValue::content) : Text(items)) +
                                     content_end_marker() + own_name);
        break;
      }
    }
  }
  out.records = scratch;
  return out;
}

}  // namespace corvane
