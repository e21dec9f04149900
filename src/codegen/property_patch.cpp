#include "codegen/property_patch.h"

#include "codegen/attribute_text.h"
#include "codegen/code_names.h"
#include "codegen/property_edits.h"
#include "model/kind_table.h"

namespace corvane {

using namespace patching;

std::optional<PatchProperty> patch_property_of_row(ComponentKind kind, std::string_view row_caption) {
  for (const PropertyDescription& d : kind_properties_of(kind))
    if (row_caption == gb(d.caption))
      return kind_table(kind).row_of(d.property) ? std::optional<PatchProperty>(d.property) : std::nullopt;
  return std::nullopt;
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

PagePatch patch_page_property(const PageLines& lines, PageMode mode, const PatchRequest& request) {
  static const Literal colour = lit("背景颜色=", "bgcolor="), picture = lit("背景图片=", "background=");
  static const Literal body = lit("<内容", "<BODY");
  const bool is_colour = request.property == PatchProperty::background_colour;
  if (!is_colour && request.property != PatchProperty::picture_path) return {};
  const Literal& key = is_colour ? colour : picture;
  const Text value = attribute_text(request.value, !is_colour);

  // The body line: the first line holding a body tag.
  int line_no = -1;
  size_t tag_end = 0;
  for (std::string_view tag : body.in(mode)) {
    for (int i = lines.next_line_containing(tag, 0); i >= 0 && (line_no < 0 || i < line_no);
         i = lines.next_line_containing(tag, i + 1)) {
      const int at = search_whole(lines[i], tag);
      if (at > 0) {
        line_no = i;
        tag_end = static_cast<size_t>(at - 1) + tag.size();
        break;
      }
    }
  }
  if (line_no < 0) return {};
  const std::string_view line = lines[line_no];
  PagePatch patch;
  if (find_key(line, key.in(mode))) {
    if (std::optional<Text> t = edit_key(line, key.in(mode), key.written(mode), value, Term::attribute))
      patch.set_line(lines, line_no, *t);
  } else {
    // Added where the page generators write it: after the tag's name, a
    // picture after the colour.
    size_t at = tag_end;
    if (!is_colour)
      if (const std::optional<KeyAt> c = find_key(line, colour.in(mode))) {
        const size_t end = value_end(line, c->at + c->key.size(), Term::attribute);
        if (end != std::string_view::npos) at = end;
      }
    Text out(line.substr(0, at));
    out += ' ';
    out += key.written(mode);
    out += value;
    out.append(line.substr(at));
    patch.set_line(lines, line_no, out);
  }
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
