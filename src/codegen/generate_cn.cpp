#include "codegen/generate_cn.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/code_records.h"
#include "codegen/content_sync.h"
#include "codegen/event_code.h"
#include "codegen/page_attributes.h"
#include "codegen/records.h"
#include "codegen/style_block.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

constexpr PageMode kMode = PageMode::chinese;

const Text& page_name() { return GB("开发窗口"); }

// ---------------------------------------------------------------------------
// Event marks

// The page's script function skeleton for `name`.
Text skeleton(std::string_view name) { return script_skeleton(kMode, SkeletonForm::generated, name); }

// The element event attributes of the component `name`: one per bound event.
Text element_event_attributes(const EventMarks& marks, const Text& name) {
  Text out;
  for (size_t i : marks.of(name)) out += event_attribute(kMode, marks.text_at(i), name);
  return out;
}

// Whether a kind section writes its event attributes and skeletons: an
// event has been picked for one of its components. Labels and rectangle
// bars have none.
bool takes_event_path(ComponentKind kind, const std::optional<PickedEvent>& picked) {
  return kind_descriptor(kind).carries_events && picked && picked->names_an_event();
}

// ---------------------------------------------------------------------------
// The run

struct Run {
  ProgramState& state;
  const ComponentReader& reader;
  const EventMarks& marks;
  Text head;
  Text& body;
};

void open_element(Text& body, std::string_view name) {
  body += GB("<定义元素 身份=");
  body += name;
  body += ">\r\n";
}

void close_element(Text& body) {
  body += GB("</定义元素>");
  body += kCrLf;
}

// One script skeleton per bound event of `name`, in binding order.
void append_skeletons(Run& run, const Text& name) {
  for (size_t n = run.marks.of(name).size(); n > 0; --n) run.body += skeleton(name);
}

// The skeletons of the marks bound to any of `names`, in binding order: the
// table and text-box sections write them together after their last block.
void append_skeletons_of_section(Run& run, const std::vector<Text>& names) {
  const std::unordered_set<Text> written(names.begin(), names.end());
  for (size_t i = 0; i < run.marks.count(); ++i)
    if (written.count(run.marks.name_at(i))) run.body += skeleton(run.marks.name_at(i));
}

// The component's style block for the head: position, and for some kinds
// size and colour, from the fields of its record.
Text style_block(ComponentKind kind, std::string_view record) { return style_block_for_record(kind, record, kMode); }

// The frame of the sections that write one element per record: the
// element's opener, the kind's `lines` (given the record's fields, its
// position and the element's event attributes, "" off the event path), the
// closer, the style block in the head and, on the event path, one skeleton
// per bound event after the element.
template <typename Lines>
void write_each_record(Run& run, ComponentKind kind, const std::vector<Text>& records, bool events, Lines&& lines) {
  for (size_t i = 0; i < records.size(); ++i) {
    const RecordFields f(records[i]);
    const Text name = f.name();
    const Text attributes = events ? element_event_attributes(run.marks, name) : Text();
    open_element(run.body, name);
    lines(f, i, attributes);
    close_element(run.body);
    run.head += style_block(kind, records[i]);
    if (events) append_skeletons(run, name);
  }
}

// --- Edit boxes -------------------------------------------------------------

void write_edit_boxes(Run& run, const std::vector<Text>& records, bool events) {
  write_each_record(
      run, ComponentKind::edit_box, records, events, [&run](const RecordFields& f, size_t, const Text& attributes) {
        const Text style_value = size_declaration(f[5]) + size_declaration(f[6]);
        const Text mode = field_less(f[8], 10);
        const Text content = field_less(f[11], 6);
        if (mode == GB("单行输入")) {
          run.body += GB("<输入域 类型=") + mode;
          if (!content.empty() && content != kCrLf) run.body += GB(" 标题=") + attribute_text(content);
          run.body += GB(" 样式=") + style_value + attributes + " >\r\n";
        } else if (mode == GB("密码方式")) {
          run.body += GB("<输入域 类型=") + mode + GB(" 样式=") + style_value + attributes + " >\r\n";
        } else {
          run.body += GB("<文字区块  行数=") + attribute_text(field_less(f[9], 6)) + GB(" 列数=") +
                      attribute_text(field_less(f[10], 6)) + GB(" 样式=") + style_value + attributes + " >\r\n";
          run.body += text_area_lines(content);
          run.body += GB("</文字区块>");
          run.body += kCrLf;
        }
      });
}

// --- Labels -----------------------------------------------------------------

// Labels have no event path.
void write_labels(Run& run, const std::vector<Text>& records) {
  write_each_record(run, ComponentKind::label, records, false, [&run](const RecordFields& f, size_t, const Text&) {
    const Text caption = html_line_text(field_less(f[8], 6));
    const Text link(field_value(f[10]));
    if (link != "XXX") {
      run.body +=
          GB("<链接 超链接=") + attribute_text(link, true) + ">\r\n" + caption + "\r\n" + GB("</链接>") + "\r\n";
    } else {
      run.body += caption + "\r\n";
    }
  });
}

// --- Buttons ----------------------------------------------------------------

void write_buttons(Run& run, const std::vector<Text>& records, bool events) {
  constexpr ComponentKind K = ComponentKind::button;
  write_each_record(run, K, records, events, [&run](const RecordFields& f, size_t, const Text& attributes) {
    const Text type = field_less(f[kRecordField<K, Property::button_type>], 10);
    // A submit button opens a form that nothing closes.
    if (type == GB("提交按钮")) run.body += GB("<表单 名称=xxx 提交地址=xxx 方式=post >") + "\r\n";
    run.body += GB("<输入域 类型=") + type + GB(" 标题=") +
                attribute_text(field_less(f[kRecordField<K, Property::caption>], 6)) + GB(" 样式=") +
                size_declaration(f[kRecordField<K, Property::width>]) +
                size_declaration(f[kRecordField<K, Property::height>]);
    append_tag_attributes<K>(run.body, f);
    run.body += attributes;
    run.body += " >\r\n";
  });
}

// --- Radio buttons and check boxes ------------------------------------------

void write_choice_boxes(Run& run, ComponentKind kind, const std::vector<Text>& records, bool events) {
  const std::vector<ComponentRef>& components = run.state.design.components_of(kind);
  const Text opener = choice_box_opener(kind == ComponentKind::radio_button, kMode);
  write_each_record(run, kind, records, events, [&](const RecordFields& f, size_t i, const Text& attributes) {
    // The n-th record describes the n-th component of the kind. The box,
    // then its caption beside it, as the canvas shows it.
    const bool checked = i < components.size() && run.reader.checked(components[i]);
    run.body += opener;
    if (checked) run.body += " checked";
    run.body += attributes + " >" + html_text(value_after_equals(f[7])) + "\r\n";
  });
}

// --- Combo boxes ------------------------------------------------------------

// The items of a combo box: its content block's items text split at "|".
std::vector<Text> combo_items_of_block(std::string_view block) {
  return split_at_delimiter(combo_items_text_of_block(block), "|");
}

void write_combo_boxes(Run& run, const std::vector<Text>& records, const std::vector<Text>& blocks, bool events) {
  write_each_record(run, ComponentKind::combo_box, records, events,
                    [&](const RecordFields& f, size_t i, const Text& attributes) {
                      run.body += GB("<组合框 名称=") + attribute_text(field_value(f[8])) + GB(" 样式=") +
                                  size_declaration(f[5]) + size_declaration(f[6]) + attributes + " >\r\n";
                      const Text option = GB("<选项 ") + attribute_field_text(f[8]) + " >\r\n";
                      if (i < blocks.size())
                        for (const Text& item : combo_items_of_block(blocks[i]))
                          run.body += option + html_line_text(item) + "\r\n";
                      run.body += GB("</组合框>");
                      run.body += kCrLf;
                    });
}

// The frame of the sections that write every opener first, then read every
// component's content, then write the blocks, with the skeletons of the
// whole section after the last block. `tag_line` gives the kind's opening
// line up to its event attributes, `content_of` a component's content
// (the n-th component's for the n-th record) and `end_tag` the kind's
// closing tag.
template <typename TagLine, typename ContentOf>
void write_openers_then_contents(Run& run, ComponentKind kind, const std::vector<Text>& records, bool events,
                                 TagLine&& tag_line, ContentOf&& content_of, const Text& end_tag) {
  std::vector<Text> openers, names;
  for (const Text& record : records) {
    const RecordFields f(record);
    const Text name = f.name();
    run.head += style_block(kind, record);
    Text opener;
    open_element(opener, name);
    opener += tag_line(f);
    if (events) opener += element_event_attributes(run.marks, name);
    opener += " >\r\n";
    openers.push_back(std::move(opener));
    names.push_back(name);
  }
  std::vector<Text> contents;
  for (const ComponentRef& ref : run.state.design.components_of(kind)) contents.push_back(content_of(ref));
  for (size_t j = 0; j < openers.size(); ++j) {
    run.body += openers[j];
    if (j < contents.size()) run.body += contents[j];
    run.body += end_tag;
    run.body += kCrLf;
    close_element(run.body);
  }
  if (events) append_skeletons_of_section(run, names);
}

// --- Text boxes -------------------------------------------------------------

// The lines of every text box are read from the component.
void write_text_boxes(Run& run, const std::vector<Text>& records, bool events) {
  write_openers_then_contents(
      run, ComponentKind::text_box, records, events,
      [](const RecordFields& f) {
        constexpr ComponentKind K = ComponentKind::text_box;
        Text line =
            GB("<设置文字 ") + Text(leading_whole_characters(f[kRecordField<K, Property::text_colour>], 13)) + " ";
        append_tag_attributes<K>(line, f);
        return line;
      },
      [&run](ComponentRef ref) { return text_box_lines(run.reader.text(ref), GB("<换行> ") + "\r\n"); },
      GB("</设置文字>"));
}

// --- Picture boxes ----------------------------------------------------------

void write_picture_boxes(Run& run, const std::vector<Text>& records, bool events) {
  write_each_record(run, ComponentKind::picture_box, records, events,
                    [&run](const RecordFields& f, size_t, const Text& attributes) {
                      const Text link(field_value(f[10]));
                      const bool linked = link != "XXX";
                      if (linked) run.body += GB("<链接 超链接=") + attribute_text(link, true) + ">\r\n";
                      run.body += GB("<图片 ") + f[5] + "  " + f[6] + " " + attribute_field_text(f[8]) + GB("  路径=") +
                                  attribute_text(field_less(f[9], 6), true) + attributes + " >\r\n";
                      run.body += GB("</图片>");
                      run.body += kCrLf;
                      if (linked) {
                        run.body += GB("</链接>");
                        run.body += kCrLf;
                      }
                    });
}

// --- Players ----------------------------------------------------------------

void write_players(Run& run, const std::vector<Text>& records, bool events) {
  write_each_record(run, ComponentKind::player, records, events,
                    [&run](const RecordFields& f, size_t, const Text& attributes) {
                      run.body += GB("<多媒体  ") + f[5] + "  " + f[6] + GB("  路径=") +
                                  attribute_text(field_less(f[8], 6), true) + " " + attribute_field_text(f[9]) + "  " +
                                  attribute_field_text(f[10]) + " " + f[11] + " " + f[12] + " " + f[13];
                      if (writes_player_hidden(f[14])) run.body += " " + f[14];
                      run.body += attributes + " >\r\n";
                      run.body += GB("</多媒体>");
                      run.body += kCrLf;
                    });
}

// --- Tables -----------------------------------------------------------------

// The cells of every table are read from the component, one line per row.
void write_tables(Run& run, const std::vector<Text>& records, bool events) {
  // A colour field cut to its blank, key, "=", "#" and six hexadecimal digits.
  auto colour = [](const Text& field) { return Text(leading_whole_characters(field, 17)); };
  write_openers_then_contents(
      run, ComponentKind::table, records, events,
      [&colour](const RecordFields& f) {
        return GB("<表格 ") + f[5] + " " + f[6] + " " + attribute_field_text(f[11]) + "  " +
               attribute_field_text(f[12]) + " " + attribute_field_text(f[13]) + " " + colour(f[14]) + " " +
               colour(f[15]) + " " + colour(f[16]) + " " + colour(f[17]);
      },
      [&run](ComponentRef ref) { return table_rows_text(run.reader, ref, kMode); }, GB("</表格>"));
}

// --- Rectangle bars ---------------------------------------------------------

// Rectangle bars have no event path and an empty element.
void write_rectangle_bars(Run& run, const std::vector<Text>& records) {
  write_each_record(run, ComponentKind::rectangle_bar, records, false, [](const RecordFields&, size_t, const Text&) {});
}

// ---------------------------------------------------------------------------

// One kind section: the kind and how its components are written.
struct SectionWriter {
  ComponentKind kind;
  void (*write)(Run& run, ComponentKind kind, const KindCodeRecords& lists, bool events);
};

// Indexed by PageSection: the sections in the order the page lists them.
constexpr std::array<SectionWriter, kPageSectionCount> kSectionWriters = {{
    {ComponentKind::edit_box,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool events) { write_edit_boxes(run, l.records, events); }},
    {ComponentKind::label,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool) { write_labels(run, l.records); }},
    {ComponentKind::button,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool events) { write_buttons(run, l.records, events); }},
    {ComponentKind::radio_button, [](Run& run, ComponentKind kind, const KindCodeRecords& l,
                                     bool events) { write_choice_boxes(run, kind, l.records, events); }},
    {ComponentKind::check_box, [](Run& run, ComponentKind kind, const KindCodeRecords& l,
                                  bool events) { write_choice_boxes(run, kind, l.records, events); }},
    {ComponentKind::combo_box, [](Run& run, ComponentKind, const KindCodeRecords& l,
                                  bool events) { write_combo_boxes(run, l.records, l.content_blocks, events); }},
    {ComponentKind::text_box,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool events) { write_text_boxes(run, l.records, events); }},
    {ComponentKind::picture_box, [](Run& run, ComponentKind, const KindCodeRecords& l,
                                    bool events) { write_picture_boxes(run, l.records, events); }},
    {ComponentKind::player,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool events) { write_players(run, l.records, events); }},
    {ComponentKind::table,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool events) { write_tables(run, l.records, events); }},
    {ComponentKind::rectangle_bar,
     [](Run& run, ComponentKind, const KindCodeRecords& l, bool) { write_rectangle_bars(run, l.records); }},
}};

static_assert(
    [] {
      for (int i = 0; i < kPageSectionCount; ++i)
        if (kind_code_rows(kSectionWriters[i].kind).section != static_cast<PageSection>(i)) return false;
      return true;
    }(),
    "each kind's section writer stands at the kind's page section");

void write_section(Run& run, const SectionWriter& section) {
  const ComponentKind kind = section.kind;
  DesignModel& design = run.state.design;
  if (design.components_of(kind).empty()) return;
  const KindCodeRecords lists = write_code_records(kind, design, run.reader, kMode);
  const bool events = takes_event_path(kind, design.picked_event[kind_index(kind)]);
  section.write(run, kind, lists, events);
}

// The page events: attributes for the body tag and skeletons at the top of
// the body, all calling the function named after the page title, once a
// page event has been picked (项目创建完毕 too, which builds the page anew
// with its bound events); 项目创建完毕 itself is never written.
Text write_page_events(Run& run, const Text& title) {
  Text attributes;
  const std::optional<PickedEvent>& picked = run.state.picked_window_event;
  const Text& page = page_name();
  if (!picked || picked->component != page) return attributes;
  const Text& project_created = GB("√ 项目创建完毕");
  for (size_t i : run.marks.of(page)) {
    if (run.marks.text_at(i) == project_created) continue;
    attributes += event_attribute(kMode, run.marks.text_at(i), title);
    run.body += skeleton(title);
  }
  return attributes;
}

}  // namespace

GeneratedPage generate_page_source_cn(ProgramState& state, const ComponentReader& reader) {
  const EventMarks marks(state.event_marks);
  state.page_body_text.clear();
  Run run{state, reader, marks, Text(), state.page_body_text};

  const Text title = reader.page_title();
  const Text page_event_attributes = write_page_events(run, title);
  for (const SectionWriter& section : kSectionWriters) write_section(run, section);

  GeneratedPage result;
  Text& page = result.page;
  page.reserve(run.head.size() + run.body.size() + 256);
  page += GB("<文件声明>") + "\r\n" + GB("<开头>") + "\r\n" + GB("<标题>") + html_text(title) + GB("</标题>") + "\r\n";
  page += run.head;
  page += GB("</开头>") + "\r\n" + GB("<内容");
  page += page_colour_attribute(state, PageMode::chinese);
  page += page_picture_attribute(state, PageMode::chinese);
  page += page_event_attributes;
  page += ">\r\n";
  page += run.body;
  page += GB("</内容>") + "\r\n" + GB("</文件声明>") + "\r\n";
  state.page_body_text.clear();

  result.editor = page_to_editor_text(page);
  return result;
}

}  // namespace corvane
