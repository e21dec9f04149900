#include "codegen/style_block.h"

#include "model/kind_descriptor.h"
#include "model/kind_table.h"

namespace corvane {

Text build_style_block(std::string_view left_field, std::string_view top_field,
                       std::optional<std::string_view> width_field, std::optional<std::string_view> height_field,
                       std::string_view name_text, std::optional<std::string_view> colour_field, PageMode mode) {
  const bool chinese = mode == PageMode::chinese;

  Text line = trim_leading_spaces(geometry_declaration(left_field));
  line += geometry_declaration(top_field);
  if (width_field) line += geometry_declaration(*width_field);
  if (height_field) line += geometry_declaration(*height_field);
  if (colour_field) {
    // The colour text alone: a colour edited in the property grid carries
    // its decimal value after the six hexadecimal digits.
    line += field_key(*colour_field);
    line += ':';
    line += leading_whole_characters(field_value(*colour_field), 7);
    line += ';';
  }

  Text block;
  block += chinese ? GB("<样式表>") : Text("<STYLE>");
  block += "\r\n#";
  block += code_record_name(name_text);
  block += " {\r\n";
  block += chinese ? GB("定位:绝对定位;") : Text("position:absolute;");
  block += "\r\n";
  block += line;
  block += "\r\n }\r\n";
  block += chinese ? GB("</样式表>") : Text("</STYLE>");
  block += "\r\n";
  return block;
}

Text style_block_for_record(ComponentKind kind, std::string_view record, PageMode mode) {
  const RecordFields field(record);
  // Labels and buttons keep their name row in field 3, so their geometry
  // starts at field 4; the other kinds' at field 3.
  const int g = geometry_field(kind);
  const bool with_size = kind_descriptor(kind).code.geometry == GeometryRow::rule;
  std::optional<std::string_view> width, height, colour;
  if (with_size) {
    width = field[g + 2];
    height = field[g + 3];
  }
  if (kind == ComponentKind::rectangle_bar)
    colour = field[kRecordField<ComponentKind::rectangle_bar, Property::background_colour>];
  return build_style_block(field[g], field[g + 1], width, height, field[1], colour, mode);
}

}  // namespace corvane
