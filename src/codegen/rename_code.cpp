#include "codegen/rename_code.h"

#include "codegen/attribute_text.h"
#include "codegen/code_names.h"
#include "codegen/event_code.h"
#include "codegen/page_events.h"
#include "codegen/remove_code.h"

#include <map>
#include <optional>
#include <vector>

namespace corvane {
namespace {

// The line with its first whole occurrence of `from` replaced by `to`; the
// line as it was when there is none.
Text replace_first_whole(std::string_view line, std::string_view from, std::string_view to) {
  const int at = search_whole(line, from);
  if (at <= 0) return Text(line);
  const size_t i = static_cast<size_t>(at - 1);
  return Text(line.substr(0, i)) + Text(to) + Text(line.substr(i + from.size()));
}

// Whether the page's body tag calls `name()`: the page's own events use it.
bool page_calls(const PageLines& lines, std::string_view name) {
  const LineSpan body = body_tag_lines(lines);
  const Text call = Text(name) + "()";
  for (int i = body.first; body.closed() && i <= body.last; ++i)
    if (holds_whole(lines[i], call)) return true;
  return false;
}

}  // namespace

PagePatch rename_component_code(const PageLines& lines, PageMode mode, std::string_view old_component,
                                std::string_view new_component) {
  const Text old_name = name_in_page(lines, old_component);
  const Text new_name = page_code_name_of(new_component);
  PagePatch patch;
  if (old_name.empty() || new_name.empty() || old_name == new_name) return patch;
  const bool chinese = mode == PageMode::chinese;
  // The functions go by the page code name, or on a page saved before names
  // were made identifiers by the name as it is.
  std::vector<Text> old_functions{page_code_name(old_name)};
  if (old_functions.front() != old_name) old_functions.push_back(old_name);
  // The new text of each line that changes, by line number.
  std::map<int, Text> changed;
  auto line_now = [&](int i) -> Text {
    const auto it = changed.find(i);
    return it != changed.end() ? it->second : Text(lines[i]);
  };

  const LineSpan rule = find_style_rule(lines, old_name);
  if (rule.opened())
    changed[rule.first] = replace_first_whole(lines[rule.first], "#" + Text(old_name), "#" + Text(new_name));

  const LineSpan block = find_element_block(lines, old_name, element_tags(mode));
  if (block.opened()) {
    std::vector<Text> keys{"id="};
    if (chinese) keys.insert(keys.begin(), GB("身份="));
    for (const Text& key : keys) {
      const Text renamed = replace_first_whole(line_now(block.first), key + Text(old_name), key + Text(new_name));
      if (renamed != lines[block.first]) {
        changed[block.first] = renamed;
        break;
      }
    }
    // "name()" then the closing quote, or ";" and the quote.
    const Text new_call = "\"" + Text(new_name) + "()";
    const int last = block.closed() ? block.last : block.first;
    for (const Text& function : old_functions) {
      const Text old_call = "\"" + function + "()";
      for (int i = block.first; i <= last; ++i) {
        if (!holds(line_now(i), old_call)) continue;
        changed[i] = replace_all(line_now(i), old_call, new_call);
      }
    }
  }

  // When the page's own events call the same name (a caption spelt like the
  // page title), only the component's own skeletons are its functions.
  std::optional<ComponentCode> own;
  for (const Text& function : old_functions)
    if (!own && page_calls(lines, function)) own = find_component_code(lines, ComponentKind::check_box, mode, old_name);
  const auto is_own = [&](int i) {
    if (!own) return true;
    for (const LineSpan& s : own->scripts)
      if (s.contains(i)) return true;
    return false;
  };
  std::vector<Text> function_words{"function "};
  if (chinese) function_words.insert(function_words.begin(), GB("函数 "));
  for (const Text& word : function_words) {
    const Text new_function = word + Text(new_name) + "() {";
    for (const Text& function : old_functions) {
      const Text old_function = word + function + "() {";
      for (int i = lines.next_line_containing(old_function, 0); i >= 0;
           i = lines.next_line_containing(old_function, i + 1)) {
        if (holds(line_now(i), old_function) && is_own(i))
          changed[i] = replace_all(line_now(i), old_function, new_function);
      }
    }
  }

  for (const auto& [i, text] : changed)
    if (text != lines[i]) patch.replace_line(i, text);
  if (!patch.empty()) patch.end_with_line_end(lines);
  return patch;
}

PagePatch recaption_choice_code(const PageLines& lines, PageMode mode, std::string_view old_caption,
                                std::string_view caption) {
  return recaption_choice_code(lines, mode, old_caption, page_code_name_of(caption), caption);
}

PagePatch recaption_choice_code(const PageLines& lines, PageMode mode, std::string_view old_name,
                                std::string_view new_name, std::string_view caption) {
  const PagePatch renamed = rename_component_code(lines, mode, old_name, new_name);
  // The lines the rename changed, by number; each edit is one whole line.
  std::map<int, Text> changed;
  for (const LineEdit& e : renamed.edits())
    if (e.count == 1 && e.text.size() >= 2) changed[e.first] = e.text.substr(0, e.text.size() - 2);

  const Text name = old_name.empty() ? Text() : name_in_page(lines, old_name);
  const LineSpan block = name.empty() ? LineSpan{} : find_element_block(lines, name, element_tags(mode));
  static const Text chinese_input = gb("<输入域");
  for (int i = block.first + 1; block.closed() && i < block.last; ++i) {
    const Text line = changed.count(i) ? changed[i] : Text(lines[i]);
    int at = search_text(line, chinese_input);
    if (at < 1) at = search_text(line, "<INPUT");
    if (at < 1) continue;
    // The tag ends at its first ">" outside double quotes, which are never
    // the second byte of a character.
    bool quoted = false;
    size_t end = std::string_view::npos;
    for (size_t k = static_cast<size_t>(at - 1); k < line.size(); ++k) {
      if (line[k] == '"') quoted = !quoted;
      else if (line[k] == '>' && !quoted) {
        end = k + 1;
        break;
      }
    }
    if (end == std::string_view::npos) break;  // a tag not closed on its line stays
    changed[i] = line.substr(0, end) + html_text(caption);
    break;
  }

  PagePatch patch;
  for (const auto& [i, text] : changed)
    if (text != lines[i]) patch.replace_line(i, text);
  if (!patch.empty()) patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
