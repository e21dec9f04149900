#include "codegen/property_patch.h"

#include "codegen/attribute_text.h"
#include "codegen/code_names.h"
#include "codegen/page_attributes.h"
#include "codegen/page_events.h"
#include "codegen/property_edits.h"
#include "codegen/tag_attributes.h"
#include "model/kind_table.h"

namespace corvane {

using namespace patching;

std::optional<PatchProperty> patch_property_of(ComponentKind kind, Property property) {
  if (!has_property(kind, property) || kind_table(kind).row_of(property) == nullptr) return std::nullopt;
  return property;
}

PagePatch patch_component_property(const PageLines& lines, ComponentKind kind, PageMode mode,
                                   std::string_view component, const PatchRequest& request, const PatchCells& cells) {
  const Text name = name_in_page(lines, component);
  const KindTable& table = kind_table(kind);
  const Row* row = table.row_of(request.property);
  if (row == nullptr || name.empty()) return {};
  // A label's caption line reads the same in both tag languages, and the
  // Chinese-mode edit finds the English block too.
  if (row->chinese_in_both_modes) mode = PageMode::chinese;
  std::optional<Text> value = written_value(row->value, request.value, mode);
  if (!value) return {};
  PagePatch patch;
  Call c{lines, mode, *row, std::move(*value), request.value, cells, {}, {}, patch};
  c.rule = find_style_rule(lines, name);
  if (table.has_block) {
    const BlockForm& form = mode == PageMode::chinese ? table.chinese : table.english;
    if (!form.needs_rule || c.rule.opened())
      c.block = find_element_block(lines, name, element_tags(mode, form.opener_blank, form.closer_bracket));
  }
  if (!run_edit(c)) return {};
  patch.end_with_line_end(lines);
  return patch;
}

namespace {

// The title's text replaced in its element, written as the page generators
// write it; the rest of its lines kept.
PagePatch patch_page_title(const PageLines& lines, std::string_view title) {
  const std::optional<TitleText> element = page_title_text(lines);
  if (!element) return {};
  const std::string_view text = lines.page();
  const size_t start = lines.index().start(element->lines.first);
  const size_t end = lines.index().end(element->lines.last);
  Text changed(text.substr(start, element->from - start));
  changed += html_text(title);
  changed.append(text.substr(element->to, end - element->to));
  changed += "\r\n";
  PagePatch patch;
  patch.set_lines(lines, element->lines.first, element->lines.last - element->lines.first + 1, std::move(changed));
  if (!patch.empty()) patch.end_with_line_end(lines);
  return patch;
}

}  // namespace

PagePatch patch_page_property(const PageLines& lines, PageMode mode, const PatchRequest& request) {
  if (request.property == PatchProperty::caption) return patch_page_title(lines, request.value);
  const Literal &colour = page_colour_key(), &picture = page_picture_key();
  const bool is_colour = request.property == PatchProperty::background_colour;
  if (!is_colour && request.property != PatchProperty::picture_path) return {};
  const Literal& key = is_colour ? colour : picture;
  const Text value = attribute_text(request.value, !is_colour);

  // The page's real body tag, never a "<BODY" in a script's string or a
  // comment; an English page's is a BODY tag.
  const std::optional<BodyTag> body = page_body_tag(lines);
  if (!body) return {};
  const std::string_view tag = body->text(lines);
  const std::vector<TagAttribute> attributes = tag_at(tag, 0).attributes;
  const size_t name_end = tag.find_first_of(" \t\r\n/>", 1);
  const size_t after_name = name_end == std::string_view::npos ? tag.size() : name_end;
  if (mode == PageMode::english && !equal_ignoring_ascii_case(tag.substr(1, after_name - 1), "body")) return {};
  Text out;
  const TagAttribute* a = attribute_named(tag, attributes, key.in(mode));
  if (!is_colour && request.value.empty()) {
    // No picture: its attribute goes with the blanks before it, as a page
    // written without one has none.
    if (!a) return {};
    size_t from = a->name_at;
    while (from > 0 && (tag[from - 1] == ' ' || tag[from - 1] == '\t')) --from;
    out = Text(tag.substr(0, from)) + Text(tag.substr(a->value_end));
  } else if (a) {
    out = Text(tag.substr(0, a->name_at)) + key.written(mode) + value + Text(tag.substr(a->value_end));
  } else {
    // Added where the page generators write it: after the tag's name, a
    // picture after the colour.
    size_t at = after_name;
    if (!is_colour)
      if (const TagAttribute* c = attribute_named(tag, attributes, colour.in(mode))) at = c->value_end;
    out = Text(tag.substr(0, at)) + " " + key.written(mode) + value + Text(tag.substr(at));
  }
  PagePatch patch;
  if (!rewrite_body_tag(lines, *body, out, patch)) return {};
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
