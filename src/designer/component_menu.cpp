#include "designer/component_menu.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "codegen/remove_code.h"
#include "designer/code_sync.h"
#include "designer/handles.h"
#include "designer/hooks.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/placement.h"
#include "designer/selection.h"
#include "window_data/designer_window.h"
#include "model/design_records.h"
#include "model/kind_descriptor.h"
#include "model/program_state.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

bool is_paste_item(std::string_view item) {
  return item == designer_window::kPasteComponentItem || item == designer_window::kPasteTextItem;
}

// Whether a delete of this kind hides the handles before it looks at the
// component: every kind but labels, buttons and radio buttons.
bool hides_handles_first(ComponentKind kind) {
  return kind != ComponentKind::label && kind != ComponentKind::button && kind != ComponentKind::radio_button;
}

void set_lock(Forms& f, int pointer) {
  if (const std::optional<Selection> sel = selected_component(f)) f.set_int(sel->ref, Prop::mouse_pointer, pointer);
}

}  // namespace

void open_component_menu(Forms& f, bool over_component) {
  for (std::string_view item : designer_window::kComponentMenuItems)
    f.set_int(ui::designer_control(f, item), Prop::visible, over_component || is_paste_item(item) ? 1 : 0);
  f.popup_menu(ui::designer_control(f, designer_window::kComponentMenu));
}

void copy_component(Forms& f) {
  const std::optional<Selection> sel = selected_component(f);
  if (!sel) return;  // the buffer keeps the last copy
  ProgramState& s = state();
  s.copied.width = f.get_int(sel->ref, Prop::width);
  s.copied.height = f.get_int(sel->ref, Prop::height);
  s.copied.name = component_name(sel->kind, f.get_int(sel->ref, Prop::tag));
}

void paste_component(Forms& f) {
  ProgramState& s = state();
  const std::optional<ComponentKind> kind = kind_of_component_name(s.copied.name);
  if (!kind) return;  // nothing copied yet
  const ComponentRef ref = create_next_component(f, *kind, {1, 1, s.copied.width, s.copied.height});
  if (!f.is_live(ref)) return;
  // The pasted component becomes the selection, as a placed one does: the
  // grid shows its rows and the handles stand on it. A label's or button's
  // record keeps the name the grid's fill gives it; an edit box's the input
  // mode the grid shows before.
  const bool named_by_grid = *kind == ComponentKind::label || *kind == ComponentKind::button;
  if (named_by_grid) show_component_properties(f, *kind, ref);
  append_first_record(f, *kind, ref, RecordOrigin::paste);
  if (!named_by_grid) show_component_properties(f, *kind, ref);
  select_new_component(f, *kind, ref);
  // Hand edits in the page source stay: the new component's code is
  // inserted as a placement's is (an empty page is generated whole).
  insert_placed_component_code(f, *kind, code_name(f, *kind, ref));
}

void delete_component(Forms& f) {
  ProgramState& s = state();
  if (!s.selection.kind) return;  // the page
  const ComponentKind selected_kind = *s.selection.kind;
  if (hides_handles_first(selected_kind)) hide_handles(f);
  const std::optional<Selection> sel = selected_component(f);
  std::vector<ComponentRef>& list = s.design.components_of(selected_kind);
  const auto at = sel ? std::find(list.begin(), list.end(), sel->ref) : list.end();
  if (at == list.end()) {
    // Deleted already (the selection still names it).
    if (selected_kind == ComponentKind::player || selected_kind == ComponentKind::text_box) show_page_properties(f);
    return;
  }
  const ComponentKind kind = sel->kind;
  const ComponentRef ref = sel->ref;
  // A locked component stays.
  if (f.get_int(ref, Prop::mouse_pointer) == kLockedPointer) {
    f.services().message_box(GB("本组件已锁定！\r\n请解锁后在进行删除。"), Text(), platform::Buttons::ok,
                             platform::Icon::warning);
    return;
  }
  // Its names, read before its control goes.
  const Text own_name = component_name(kind, f.get_int(ref, Prop::tag));
  const Text name_in_code = code_name(f, kind, ref);
  // The control, its list entry, its record (found by name: rebuilt
  // records move to the front) and a combo box's items.
  f.destroy_control(ref);
  list.erase(at);
  check_text_refusal(f, ref);  // its text went with it
  std::vector<DesignRecord>& records = s.design.records_of(kind);
  if (const int r = find_design_record(records, own_name); r >= 0) records.erase(records.begin() + r);
  if (kind == ComponentKind::combo_box) {
    std::vector<ComboItems>& items = s.design.combo_items;
    const auto c = std::find_if(items.begin(), items.end(), [&](const ComboItems& i) { return i.combo == own_name; });
    if (c != items.end()) items.erase(c);
  }
  s.design.code_names.erase(own_name);
  // The grid shows the page once the component is gone.
  show_page_properties(f);
  // The code leaves the page source only while generation is on and the
  // page holds text; the preview follows whether or not code was found.
  if (!page_source_is_empty(f) && dynamic_generation_on(f)) {
    const bool written = patch_page_source(f, state().page_mode, [&](const PageLines& lines, PageMode mode) {
      return remove_component_code(lines, kind, mode, name_in_code);
    });
    if (written) refresh_live_preview_aside(f);
  }
  // The handles go with it, unless they went before.
  if (!hides_handles_first(kind)) hide_handles(f);
}

void lock_component(Forms& f) { set_lock(f, kLockedPointer); }

void unlock_component(Forms& f) { set_lock(f, 0); }

void paste_external_text(Forms& f) {
  const std::optional<Selection> sel = selected_component(f);
  if (!sel || kind_descriptor(sel->kind).content != KindContent::text) return;
  const std::optional<Text> text = f.services().clipboard_text();
  if (!text) {
    show_information(f, GB("剪贴板中的文字有无法以GB2312保存的字符，未粘贴。"));
    return;
  }
  if (text->empty()) return;  // no text on the clipboard
  f.set_text(sel->ref, Prop::caption, *text);
}

void bind_component_menu(Forms& f) {
  auto on = [&f](std::string_view item, void (*handler)(Forms&)) {
    f.bind(WindowId::designer, gb(item), EventKind::menu_item, [&f, handler](EventArgs&) { handler(f); });
  };
  on(designer_window::kCopyComponentItem, copy_component);
  on(designer_window::kPasteComponentItem, paste_component);
  on(designer_window::kDeleteComponentItem, delete_component);
  on(designer_window::kLockComponentItem, lock_component);
  on(designer_window::kUnlockComponentItem, unlock_component);
  on(designer_window::kPasteTextItem, paste_external_text);
}

}  // namespace corvane::designer
