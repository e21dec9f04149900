#include "codegen/records.h"

namespace corvane {

const Text& name_marker() { return GB("|qovtemr名称|"); }
const Text& content_start_marker() { return GB("qovtemr开始#￥%*"); }
const Text& content_end_marker() { return GB("qovtemr结束#￥%*"); }

std::vector<Text> code_record_fields(std::string_view record) {
  return split_at_delimiter(record, kFieldOpener);
}

Text code_record_field(std::string_view record, int n) {
  if (n < 1) return {};
  const std::vector<Text> fields = code_record_fields(record);
  return static_cast<size_t>(n) <= fields.size() ? fields[static_cast<size_t>(n - 1)] : Text();
}

Text code_record_name(std::string_view name_field) {
  const int at = search_text(name_field, name_marker());
  return at > 0 ? Text(name_field.substr(0, static_cast<size_t>(at - 1))) : Text();
}

std::string_view field_key(std::string_view field) {
  const int eq = search_text(field, "=");
  return eq > 0 ? field.substr(0, static_cast<size_t>(eq - 1)) : std::string_view();
}

std::string_view field_value(std::string_view field) {
  const int eq = search_text(field, "=");
  return eq > 0 ? field.substr(static_cast<size_t>(eq)) : field;
}

Text combo_items_text_of_block(std::string_view block) {
  const int start = search_text(block, content_start_marker());
  const int end = search_text_backward(block, content_end_marker());
  if (start < 1 || end < 1) return {};
  const size_t from = static_cast<size_t>(start - 1) + content_start_marker().size();
  const size_t to = static_cast<size_t>(end - 1);
  return to > from ? Text(block.substr(from, to - from)) : Text();
}

}  // namespace corvane
