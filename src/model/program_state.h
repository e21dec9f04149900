// The program-wide state: everything the program keeps for the whole run.
// One object, created before the main window and dropped after the message
// loop ends. Handlers read and write it; nobody keeps hidden copies.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/text.h"
#include "model/kinds.h"

namespace corvane {

template <typename T>
using PerKind = std::array<T, kComponentKindCount>;

// The design model: one set of lists per component kind, indexed by kind.
struct DesignModel {
  PerKind<std::vector<ComponentRef>> components;  // creation order
  PerKind<std::vector<Text>> records;             // DesignRecord texts
  PerKind<std::vector<Text>> code_records;        // ComponentCodeRecord texts
  PerKind<ComponentRef> current{};                // last created or selected
  PerKind<int> counter{};                         // highest number given
  PerKind<Text> picked_event;                     // "name_event"; labels never set
  std::vector<Text> combo_items;                  // "组合框N|item|item|"

  std::vector<ComponentRef>& components_of(ComponentKind k) { return components[kind_index(k)]; }
  std::vector<Text>& records_of(ComponentKind k) { return records[kind_index(k)]; }
  std::vector<Text>& code_records_of(ComponentKind k) { return code_records[kind_index(k)]; }
  const std::vector<ComponentRef>& components_of(ComponentKind k) const {
    return components[kind_index(k)];
  }
  const std::vector<Text>& records_of(ComponentKind k) const { return records[kind_index(k)]; }
  const std::vector<Text>& code_records_of(ComponentKind k) const {
    return code_records[kind_index(k)];
  }
};

// The position in an editor where a hint list was anchored.
struct HintAnchor {
  int start = 0, end = 0, line = 0, column = 0;
};

struct ProgramState {
  // 1. Design model.
  DesignModel design;

  // 2. Page and events.
  Text page_background_colour;        // "#RRGGBB" followed by the decimal colour
  Text page_background_colour_attr;
  Text page_background_picture_attr;
  Text page_background_picture_path;
  Text page_body_text;
  Text picked_window_event;
  Text picked_event_item;
  std::vector<Text> event_marks;       // "name|index"
  std::vector<Text> event_mark_texts;  // "√" and the event text

  // 3. Selection and copy buffer.
  Text selected_name;                  // "开发窗口" for the page itself
  // The selected component's reference and kind, kept with selected_name so
  // that operations on the selection dispatch on the kind, not on a caption.
  ComponentRef selected_ref;
  int selected_kind = -1;              // kind_index, or -1 for the page or nothing
  Text selected_label_name;
  Text selected_button_name;
  Text copied_name;
  int selected_hwnd = 0;
  int copied_width = 0;
  int copied_height = 0;

  // 4. Design surface.
  std::array<int, 2> press_position{};
  Text main_left_text_tail;
  Text main_top_text_tail;

  // 5. Documents and compile.
  Text current_dialect;
  Text html_file_path, css_file_path, js_file_path, asp_file_path, vs_file_path, php_file_path;
  Text last_compiled_source_path;
  int compile_is_test = 0;

  // 6. Conversion view.
  Text html_convert_saved, css_convert_saved, js_convert_saved;

  // 7. Syntax hints.
  std::vector<Text> html_tag_names, css_property_names, js_object_words, js_member_words;
  std::vector<Text> html_typed_initials, css_typed_initials, js_typed_initials;
  std::vector<Text> html_initial_slots = std::vector<Text>(9);
  std::vector<Text> css_initial_slots = std::vector<Text>(9);
  std::vector<Text> js_initial_slots = std::vector<Text>(9);
  HintAnchor hint_anchor;
  Text hint_mode, html_hint_candidate, css_hint_candidate, js_hint_candidate;
  int html_typed_count = 0, css_typed_count = 0, js_typed_count = 0;
  int palette_insert_pos = 0;

  // 8. Shell and settings.
  Text os_version_name;
  int info_width_adjust = 0, tab_width_adjust = 0, info_height_adjust = 0,
      start_page_top_adjust = 0;
  int banner_step = 0;
  int syntax_hints_enabled = 0;
  int hint_list_back_colour = 0, hint_list_text_colour = 0, hint_list_text_back_colour = 0;
  Text selected_colour_area;
  std::vector<Text> example_paths;
  Text combo_dialog_record_name;
  int combo_dialog_item_count = 0;
};

}  // namespace corvane
