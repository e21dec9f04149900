#include "codegen/code_names.h"

#include <string>

#include "codegen/event_code.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// Whether `name` is the name of a component of a kind not named by its
// caption: that component's code goes by it whenever it exists.
bool names_a_numbered_component(std::string_view name) {
  const std::optional<ComponentKind> kind = kind_of_component_name(name);
  return kind && !kind_descriptor(*kind).named_by_caption;
}

}  // namespace

Text new_code_name(std::string_view caption, const CodeNameKeys& taken) {
  const Text base = page_code_name(caption);
  const auto free = [&](const Text& name) { return !taken.count(name) && !names_a_numbered_component(name); };
  if (free(base)) return base;
  for (int n = 2;; ++n) {
    Text name = base + "_" + std::to_string(n);
    if (free(name)) return name;
  }
}

CodeNameKeys code_name_keys(const DesignModel& design, const ComponentReader& reader, ComponentRef except) {
  CodeNameKeys keys;
  for (ComponentKind kind : kAllComponentKinds) {
    if (!kind_descriptor(kind).named_by_caption) continue;
    for (const ComponentRef c : design.components_of(kind)) {
      if (c == except) continue;
      const Text own = kind_word(kind) + reader.tag(c);
      const auto it = design.code_names.find(own);
      keys.insert(it != design.code_names.end() ? page_code_name(it->second) : page_code_name(reader.caption(c)));
    }
  }
  return keys;
}

Text component_code_name(const DesignModel& design, ComponentKind kind, std::string_view own_name,
                         std::string_view caption) {
  if (!kind_descriptor(kind).named_by_caption) return Text(own_name);
  const auto it = design.code_names.find(Text(own_name));
  return it != design.code_names.end() ? it->second : page_code_name(caption);
}

Text give_code_name(DesignModel& design, const ComponentReader& reader, ComponentRef component,
                    std::string_view own_name, std::string_view caption) {
  Text name = new_code_name(caption, code_name_keys(design, reader, component));
  design.code_names[Text(own_name)] = name;
  return name;
}

Text name_in_page(const PageLines& lines, std::string_view name) {
  Text code = page_code_name_of(name);
  if (code == name) return code;
  // Element openers of both tag languages: a page of either mode.
  if (find_style_rule(lines, name).opened() ||
      find_element_block(lines, name, element_tags(PageMode::chinese)).opened())
    return Text(name);
  return code;
}

}  // namespace corvane
