/*
 * Builds a whole page as standard HTML from the design model, the bound events and the live
 * components. Text gathers in two streams: style blocks in a local head, elements and scripts in
 * `state.page_body_text`, because each record adds to both while the page needs them apart. Page
 * events come first, then run_section takes each kind in kSections order, fetches its records and
 * wraps each record's element in a DIV. The element functions only append to the body from what
 * ElementInput gives them. The streams are joined at the end, so the order of these calls is the
 * order of the page.
 */
#include "codegen/generate_en.h"

#include <array>
#include <string>
#include <utility>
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

// The component name page events are bound under: it is compared with the picked window event and
// used to look up their marks.
const Text& page_owner() { return GB("开发窗口"); }

// The element lines written between "<DIV id=NAME>" and "</DIV>".
struct ElementInput {
  // A reference to a local of run_section's record loop, like `attributes` below, so an
  // ElementInput must not be kept beyond its iteration.
  const RecordFields& fields;
  const Text& attributes;                 // event attributes of the component, maybe empty
  // Null when the writer gave fewer blocks than records.
  const Text* content_block;              // the writer's content block at this position, if any
  // Paired with the record by position; empty when there are more records than components.
  std::optional<ComponentRef> component;  // the component the record belongs to
  const ComponentReader& reader;
};

// Picks the tag from the input mode: the two named modes give an INPUT, and any other value falls
// through to a TEXTAREA.
void edit_box_element(const ElementInput& in, Text& out) {
  const RecordFields& p = in.fields;
  const Text sizes = size_declaration(p[5]) + size_declaration(p[6]);
  const Text mode = field_less(p[8], 10);
  const Text text = field_less(p[11], 6);
  if (mode == GB("单行输入")) {
    // A lone CR LF counts as empty, so no value attribute is written for it.
    if (text.empty() || text == kCrLf) {
      out += "<INPUT type=Text style=" + sizes + in.attributes + " >\r\n";
    } else {
      out += "<INPUT type=Text value=" + attribute_text(text) + " style=" + sizes + in.attributes + " >\r\n";
    }
  } else if (mode == GB("密码方式")) {
    out += "<INPUT type=Password style=" + sizes + in.attributes + " >\r\n";
  } else {
    out += "<TEXTAREA  rows=" + attribute_text(field_less(p[9], 6)) + " cols=" + attribute_text(field_less(p[10], 6)) +
           " style=" + sizes + in.attributes + " >\r\n";
    out += text_area_lines(text);
    out += "</TEXTAREA>\r\n";
  }
}

void label_element(const ElementInput& in, Text& out) {
  // "XXX" stands for no link: the caption is then written bare instead of inside an A element.
  const Text link = value_after_equals(in.fields[10]);
  const Text caption = html_line_text(field_less(in.fields[8], 6));
  if (link == "XXX") {
    out += caption + "\r\n";
  } else {
    out += "<A href=" + attribute_text(link, true) + ">\r\n" + caption + "\r\n</A>\r\n";
  }
}

void button_element(const ElementInput& in, Text& out) {
  constexpr ComponentKind K = ComponentKind::button;
  const RecordFields& p = in.fields;
  const Text sizes =
      size_declaration(p[kRecordField<K, Property::width>]) + size_declaration(p[kRecordField<K, Property::height>]);
  const Text caption = attribute_text(field_less(p[kRecordField<K, Property::caption>], 6));
  const Text type = field_less(p[kRecordField<K, Property::button_type>], 10);
  if (type == GB("提交按钮")) out += "<FORM name=xxx action=xxx method=post >\r\n";
  // The caption follows the opener with nothing between, so the opener must end where that
  // attribute's value belongs.
  out += Text(english_button_opener(type)) + caption + " style=" + sizes;
  append_tag_attributes<K>(out, p);
  out += in.attributes;
  out += " >\r\n";
}

// The box, then its caption beside it, as the canvas shows it.
void checkable_element(bool radio, const ElementInput& in, Text& out) {
  // The state comes from the live component, not from the record; without a component at this
  // position the box is written unchecked.
  const bool checked = in.component && in.reader.checked(*in.component);
  out += choice_box_opener(radio, PageMode::english);
  if (checked) out += " checked";
  out += in.attributes + " >" + html_text(value_after_equals(in.fields[7])) + "\r\n";
}

// The items of a combo box's content block, split at "|".
std::vector<Text> combo_items_of(const Text* block) {
  // Without a block there are no items, and the SELECT is written with no options.
  if (block == nullptr) return {};
  return split_at_delimiter(combo_items_text_of_block(*block), "|");
}

void combo_box_element(const ElementInput& in, Text& out) {
  const RecordFields& p = in.fields;
  const Text title = attribute_text(value_after_equals(p[8]));
  out +=
      "<SELECT name=" + title + " style=" + size_declaration(p[5]) + size_declaration(p[6]) + in.attributes + " >\r\n";
  for (const Text& item : combo_items_of(in.content_block)) {
    // Each option repeats field 8 as its attribute and has its item on the next line: items "A|B"
    // give two OPTION tags, followed by A and by B.
    out += "<OPTION " + attribute_field_text(p[8]) + " >\r\n";
    out += html_line_text(item);
    out += kCrLf;
  }
  out += "</SELECT>\r\n";
}

void text_box_element(const ElementInput& in, Text& out) {
  constexpr ComponentKind K = ComponentKind::text_box;
  const RecordFields& p = in.fields;
  // The colour field keeps its key and the seven colour characters only.
  out += "<FONT " + Text(leading_whole_characters(p[kRecordField<K, Property::text_colour>], 14)) + " ";
  append_tag_attributes<K>(out, p);
  out += in.attributes;
  out += " >\r\n";
  // The lines are read from the live component; without one the FONT element stays empty.
  if (in.component) out += text_box_lines(in.reader.text(*in.component), "<BR>\r\n");
  out += "</FONT>\r\n";
}

void picture_box_element(const ElementInput& in, Text& out) {
  const RecordFields& p = in.fields;
  const Text link = value_after_equals(p[10]);
  const bool linked = link != "XXX";
  if (linked) {
    out += "<A href=" + attribute_text(link, true) + ">\r\n";
  }
  out += "<IMG " + p[5] + " " + p[6] + " " + attribute_field_text(p[8]) + "  src=";
  // The cut fits records written in PageMode::english. The Chinese generator cuts this field by 6,
  // so the two numbers cannot be shared.
  out += attribute_text(field_less(p[9], 5), true);
  out += in.attributes + " >\r\n</IMG>\r\n";
  if (linked) out += "</A>\r\n";
}

void player_element(const ElementInput& in, Text& out) {
  const RecordFields& p = in.fields;
  out += "<EMBED " + p[5] + " " + p[6] + "  src=";
  out += attribute_text(field_less(p[8], 5), true);
  // The Chinese generator copies fields 11 to 13 as they stand; here the attribute names are
  // written out and only the values are taken from the fields.
  out += " " + attribute_field_text(p[9]) + "  " + attribute_field_text(p[10]) +
         " controls=" + Text(player_controls_value(p[11])) + " autostart=" + Text(truth_word(p[12])) +
         " loop=" + Text(truth_word(p[13]));
  if (writes_player_hidden(p[14])) out += " hidden=true";
  out += in.attributes + " >\r\n</EMBED>\r\n";
}

void table_element(const ElementInput& in, Text& out) {
  const RecordFields& p = in.fields;
  auto colour = [](const Text& field) { return Text(colour_field_through_digits(field)); };
  out += "<TABLE " + p[5] + " " + p[6] + " " + attribute_field_text(p[11]) + "  " + attribute_field_text(p[12]) + " " +
         attribute_field_text(p[13]) + " " + colour(p[14]) + " " + colour(p[15]) + " " + colour(p[16]) + " " +
         colour(p[17]) + in.attributes + " >\r\n";
  if (in.component) out += table_rows_text(in.reader, *in.component, PageMode::english);
  out += "</TABLE>\r\n";
}

// Writes nothing but must exist, since run_section calls the pointer without a check. The bar's
// DIV stays empty and its look comes from the style block in the head.
void rectangle_bar_element(const ElementInput&, Text&) {}

// The table holds plain function pointers of one signature, so the radio flag is fixed in these
// two wrappers.
void radio_button_element(const ElementInput& in, Text& out) { checkable_element(true, in, out); }
void check_box_element(const ElementInput& in, Text& out) { checkable_element(false, in, out); }

// The kind sections in the order the page is written, indexed by
// PageSection.
struct Section {
  ComponentKind kind;
  void (*element)(const ElementInput&, Text&);
  // Text boxes and tables write the script skeletons of all their
  // components after all their blocks.
  bool skeletons_after_all_blocks;
};

constexpr std::array<Section, kPageSectionCount> kSections = {{
    {ComponentKind::edit_box, edit_box_element, false},
    {ComponentKind::label, label_element, false},
    {ComponentKind::button, button_element, false},
    {ComponentKind::radio_button, radio_button_element, false},
    {ComponentKind::check_box, check_box_element, false},
    {ComponentKind::combo_box, combo_box_element, false},
    {ComponentKind::text_box, text_box_element, true},
    {ComponentKind::picture_box, picture_box_element, false},
    {ComponentKind::player, player_element, false},
    {ComponentKind::table, table_element, true},
    {ComponentKind::rectangle_bar, rectangle_bar_element, false},
}};

// Swapping two entries or inserting one out of place stops the build here.
static_assert(
    [] {
      for (int i = 0; i < kPageSectionCount; ++i)
        if (kind_code_rows(kSections[i].kind).section != static_cast<PageSection>(i)) return false;
      return true;
    }(),
    "each kind's section stands at the kind's page section");

Text attribute_of(const Text& mark_text, const Text& handler) {
  return event_attribute(PageMode::english, mark_text, handler);
}

void append_script_skeleton(Text& out, const Text& function_name) {
  out += script_skeleton(PageMode::english, SkeletonForm::generated, function_name);
}

// A kind section runs with events once an event has been picked for one of
// its components.
bool section_has_events(const ProgramState& state, ComponentKind kind) {
  // One pick switches on the whole kind: every component's marks are then written. Until then,
  // marks already bound stay out of the page.
  const std::optional<PickedEvent>& picked = state.design.picked_event[kind_index(kind)];
  return kind_descriptor(kind).carries_events && picked && picked->names_an_event();
}

void run_section(const Section& section, ProgramState& state, const ComponentReader& reader, const EventMarks& marks,
                 Text& head, Text& body) {
  const ComponentKind kind = section.kind;
  const std::vector<ComponentRef>& components = state.design.components_of(kind);
  if (components.empty()) return;

  const KindCodeRecords written = write_code_records(kind, state.design, reader, PageMode::english);
  const bool with_events = section_has_events(state, kind);

  std::vector<Text> deferred_skeletons;
  for (size_t i = 0; i < written.records.size(); ++i) {
    const Text& record = written.records[i];
    const RecordFields fields(record);
    const Text name = fields.name();
    // The mark lookup, the attributes and the skeletons all use `handler`, so the function a tag
    // calls is the one written; `name` serves only as the DIV's id.
    const Text handler = fields.handler_name();

    Text attributes;
    if (with_events)
      for (size_t m : marks.of(handler)) attributes += attribute_of(marks.text_at(m), handler);

    const ElementInput input{fields, attributes,
                             i < written.content_blocks.size() ? &written.content_blocks[i] : nullptr,
                             i < components.size() ? std::optional<ComponentRef>(components[i]) : std::nullopt, reader};
    body += "<DIV id=" + name + ">\r\n";
    section.element(input, body);
    body += "</DIV>\r\n";
    head += style_block_for_record(kind, record, PageMode::english);

    if (with_events) {
      // One skeleton goes out per mark, matching the attributes: a button with two bound events
      // gets two attributes and two skeletons.
      const auto& owned = marks.of(handler);
      if (section.skeletons_after_all_blocks) {
        // Repeats the handler once per mark, in record order: two marks on A and one on B give A,
        // A, B. The Chinese generator uses binding order here.
        deferred_skeletons.insert(deferred_skeletons.end(), owned.size(), handler);
      } else {
        for (size_t k = 0; k < owned.size(); ++k) append_script_skeleton(body, handler);
      }
    }
  }
  for (const Text& handler : deferred_skeletons) append_script_skeleton(body, handler);
}

}  // namespace

GeneratedPage generate_page_source_en(ProgramState& state, const ComponentReader& reader) {
  const Text title = reader.page_title();
  // Marks and records meet by the page code name of the component.
  const EventMarks marks(state.event_marks);
  Text head;
  Text page_attributes;
  // An alias of the state's collector, cleared first so that text left there cannot enter this
  // page.
  Text& body = state.page_body_text;
  body.clear();

  // The page's events, once a page event has been picked (项目创建完毕 too,
  // which builds the page anew with its bound events); that event itself is
  // never written.
  if (state.picked_window_event && state.picked_window_event->component == page_owner()) {
    const Text project_created = GB("√ 项目创建完毕");
    for (size_t m : marks.of(page_owner())) {
      // Skips the attribute and the skeleton together. With this mark and "√ 窗口创建完毕" bound and the
      // title 示例页, the body tag gets only ' onload="示例页();"' and the body one skeleton.
      if (marks.text_at(m) == project_created) continue;
      page_attributes += attribute_of(marks.text_at(m), title);
      append_script_skeleton(body, title);
    }
  }

  for (const Section& section : kSections) run_section(section, state, reader, marks, head, body);

  Text page;
  // Only a size hint: escaping may lengthen the title, and the text grows if it must.
  page.reserve(head.size() + body.size() + title.size() + page_attributes.size() + 256);
  page += "<HTML>\r\n<HEAD>\r\n<TITLE>";
  page += html_text(title);
  page += "</TITLE>\r\n";
  page += head;
  // The tag stays open so that the colour, picture and event attributes can follow before its ">".
  page += "</HEAD>\r\n<BODY";
  page += page_colour_attribute(state, PageMode::english);
  page += page_picture_attribute(state, PageMode::english);
  page += page_attributes;
  page += ">\r\n";
  page += body;
  page += "</BODY>\r\n</HTML>\r\n";
  // The page holds its own copy by now; callers find the collector empty on return.
  body.clear();

  GeneratedPage result;
  // Must come before the move below, which gives up the contents of `page`.
  result.editor = page_to_editor_text(page);
  result.page = std::move(page);
  return result;
}

}  // namespace corvane
