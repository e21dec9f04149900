/*
 * Edits the items of one combo box in a modal dialog and carries the result into the design
 * records and the page source. open_combo_items_dialog puts a session into the program state and
 * waits; meanwhile the button handlers read the list control, change a copy and write it back.
 * Only confirming stores the items and marks the session as confirmed, and the opener then patches
 * the page. The events have to be bound before the dialog loads, because its created event fills
 * the list.
 */
#include "properties/combo_items_dialog.h"

#include <optional>
#include <string>
#include <vector>

#include "codegen/combo_options.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "window_data/combo_items_window.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "properties/fill_properties.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

std::optional<ComboItemsSession>& session() { return state().combo_dialog_session; }

ComponentRef dialog_control(Forms& f, std::string_view name) { return ui::control(f, WindowId::combo_items, name); }
ComponentRef item_list(Forms& f) { return dialog_control(f, combo_items_window::kItemList); }
void enable_insert_before(Forms& f, bool enabled) {
  f.set_bool(dialog_control(f, combo_items_window::kInsertBeforeButton), Prop::disabled, !enabled);
}

// The items as the list holds them, and the current item (-1 for none).
struct ListState {
  std::vector<Text> items;
  int current = -1;
};
ListState list_state(Forms& f) {
  ListState l{f.items(item_list(f)), f.get_int(item_list(f), Prop::current_item)};
  // An index past the end counts as no current item, so the handlers can use any current of 0 or
  // more as a position without checking it again.
  if (l.current >= static_cast<int>(l.items.size())) l.current = -1;
  return l;
}
void show_list(Forms& f, const ListState& l) {
  f.set_items(item_list(f), l.items);
  // An index into the new items, hence set after them.
  f.set_int(item_list(f), Prop::current_item, l.current);
}

// The text typed for a new item, stored so that it stays one item; the
// edit box is emptied. Nothing, the box keeping the text and the
// information pane naming the character, for a text holding a character
// GB2312 cannot store.
std::optional<Text> take_typed_item(Forms& f) {
  const ComponentRef edit = dialog_control(f, combo_items_window::kItemBox);
  const std::optional<Text> read = f.try_get_text(edit, Prop::caption);
  if (!read) {
    designer::show_refusal(f, GB("组合框的项目中") +
                                  designer::unstorable_words(f.unstorable_character(edit, Prop::caption)) +
                                  GB("，项目未添加。"));
    return std::nullopt;
  }
  f.set_text(edit, Prop::caption, {});
  return record_value(*read);
}

void prepare_combo_items_dialog(Forms& f) {
  ProgramState& s = state();
  // The dialog stays unfilled without a session or when the combo box is gone.
  if (!session() || !f.is_live(session()->combo)) return;
  const Text name = component_name(ComponentKind::combo_box, f.get_int(session()->combo, Prop::tag));
  f.set_text(dialog_control(f, combo_items_window::kComboNameLabel), Prop::caption, name);
  // confirm_combo_items looks for the entry to replace under this name.
  s.combo_dialog_record_name = name;
  // The last entry of the name holds the items.
  ListState l;
  for (const ComboItems& entry : s.design.combo_items)
    if (entry.combo == name) l.items = entry.items;
  if (!l.items.empty()) l.current = 0;
  show_list(f, l);
  enable_insert_before(f, true);
}

void insert_combo_item_before(Forms& f) {
  ListState l = list_state(f);
  const std::optional<Text> item = take_typed_item(f);
  if (!item) return;
  state().combo_dialog_item_count = static_cast<int>(l.items.size());
  // The new item takes over the current position and so becomes current: X before B in A, B, C
  // with current 1 gives A, X, B, C, still with current 1.
  if (l.current >= 0) l.items.insert(l.items.begin() + l.current, *item);
  show_list(f, l);
  enable_insert_before(f, true);
}

void insert_combo_item_after(Forms& f) {
  ListState l = list_state(f);
  const std::optional<Text> item = take_typed_item(f);
  if (!item) return;
  state().combo_dialog_item_count = static_cast<int>(l.items.size());
  // With no current item the new one goes to the front; with current 1 it goes to position 2. The
  // new item then becomes current.
  const int at = l.items.empty() || l.current < 0 ? 0 : l.current + 1;
  l.items.insert(l.items.begin() + at, *item);
  l.current = at;
  show_list(f, l);
  enable_insert_before(f, true);
}

void delete_combo_item(Forms& f) {
  ListState l = list_state(f);
  // Judged by the count before the deletion: two items leave one and the button stays on, a single
  // item leaves none and it goes off.
  enable_insert_before(f, l.items.size() >= 2);
  if (l.current >= 0) l.items.erase(l.items.begin() + l.current);
  // The count noted before the last insertion serves as the position to select. If 3 was noted and
  // one of 4 items is deleted, 3 lies past the end of the remaining three, so the last item, 2,
  // becomes current.
  const int next = state().combo_dialog_item_count;
  if (l.items.empty()) {
    l.current = -1;
  } else if (next >= 0 && next < static_cast<int>(l.items.size())) {
    l.current = next;
  } else {
    l.current = static_cast<int>(l.items.size()) - 1;
  }
  show_list(f, l);
}

void confirm_combo_items(Forms& f) {
  if (!session()) return;
  ProgramState& s = state();
  std::vector<Text> items = f.items(item_list(f));
  std::vector<ComboItems>& list = s.design.combo_items;
  for (auto it = list.begin(); it != list.end(); ++it) {
    if (it->combo == s.combo_dialog_record_name) {
      // Erasing invalidates the iterator, so the loop has to stop here. The replacement goes to
      // the end of the list, where prepare_combo_items_dialog lets the last entry of a name win.
      list.erase(it);
      break;
    }
  }
  // Each item stored with a "|" after it.
  list.push_back({s.combo_dialog_record_name, items, true});
  // Moved from only after the record has taken its copy, and set before the window is destroyed,
  // since that ends the opener's wait and an unset value there means cancelled.
  session()->confirmed = std::move(items);
  f.destroy_window(WindowId::combo_items);
}

// The combo box's title, which every option carries: its record's title
// field.
Text combo_title(Forms& f, ComponentRef combo) {
  const Text name = component_name(ComponentKind::combo_box, f.get_int(combo, Prop::tag));
  const std::vector<DesignRecord>& records = state().design.records_of(ComponentKind::combo_box);
  const int at = find_design_record(records, name);
  // Without a design record there is no title field to read, so a fixed title stands in.
  if (at < 0) return GB("无标题");
  return records[static_cast<size_t>(at)].field(8);
}

}  // namespace

void open_combo_items_dialog(Forms& f) {
  const std::optional<ShownComponent> shown = shown_component(f);
  if (!shown || shown->kind != ComponentKind::combo_box) return;
  // Has to be set before loading, because the created handler reads it during load_modal_window.
  session() = ComboItemsSession{shown->ref, std::nullopt};
  f.load_modal_window(WindowId::combo_items, WindowId::main);
  // Copied out so that the shared session can be cleared before the page is changed.
  const ComboItemsSession done = *session();
  session().reset();
  // The combo box may have been removed while the dialog was open, so it is checked again before
  // its tag is read.
  if (!done.confirmed || !f.is_live(done.combo)) return;
  const Text name = component_name(ComponentKind::combo_box, f.get_int(done.combo, Prop::tag));
  const Text title = combo_title(f, done.combo);
  designer::sync_page_source(f, [&](const PageLines& lines, PageMode mode) {
    return patch_combo_options(lines, mode, name, *done.confirmed, title);
  });
}

void bind_combo_items_dialog(Forms& f) {
  constexpr WindowId w = WindowId::combo_items;
  // The empty control name binds to the window itself.
  f.bind(w, "", EventKind::created, [&f](EventArgs&) { prepare_combo_items_dialog(f); });
  f.bind(w, gb(combo_items_window::kInsertBeforeButton), EventKind::clicked,
         [&f](EventArgs&) { insert_combo_item_before(f); });
  f.bind(w, gb(combo_items_window::kInsertAfterButton), EventKind::clicked,
         [&f](EventArgs&) { insert_combo_item_after(f); });
  f.bind(w, gb(combo_items_window::kDeleteItemButton), EventKind::clicked, [&f](EventArgs&) { delete_combo_item(f); });
  f.bind(w, gb(combo_items_window::kOkButton), EventKind::clicked, [&f](EventArgs&) { confirm_combo_items(f); });
}

}  // namespace corvane::properties
