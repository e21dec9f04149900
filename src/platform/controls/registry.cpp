// The class of each kind of control: the one place a new kind is registered.
#include "platform/controls/button.h"
#include "platform/controls/control.h"
#include "platform/controls/edit_box.h"
#include "platform/controls/file_dialog.h"
#include "platform/controls/grid.h"
#include "platform/controls/hosted_editor.h"
#include "platform/controls/lists.h"
#include "platform/controls/menu.h"
#include "platform/controls/painted.h"
#include "platform/controls/slider.h"
#include "platform/controls/tab_control.h"
#include "platform/controls/timer.h"
#include "platform/controls/toolbar.h"
#include "platform/controls/tree.h"

namespace corvane::platform {

namespace {

// Returns the object as a Control pointer, so every case below can assign its own class to the
// same variable.
template <class K>
std::unique_ptr<Control> make() {
  return std::make_unique<K>();
}

}  // namespace

// Makes the object only. Creating the widget is left to build, which the caller runs afterwards;
// ownership passes to the caller with the returned pointer.
std::unique_ptr<Control> make_control(ControlKind kind) {
  std::unique_ptr<Control> c;
  // There is no default case, so a compiler that checks enum switches can report a new kind that
  // was given no class here.
  switch (kind) {
    case ControlKind::label:
    case ControlKind::picture_box:
    case ControlKind::drawing_panel:
    case ControlKind::splitter: c = make<PaintedControl>(); break;
    case ControlKind::hyperlink: c = make<HyperlinkControl>(); break;
    case ControlKind::colour_picker: c = make<ColourPickerControl>(); break;
    case ControlKind::edit_box:
    case ControlKind::rich_edit: c = make<EditBoxControl>(); break;
    case ControlKind::button:
    case ControlKind::check_box:
    case ControlKind::radio_button: c = make<ButtonControl>(); break;
    case ControlKind::group_box: c = make<GroupBoxControl>(); break;
    case ControlKind::combo_box: c = make<ComboBoxControl>(); break;
    case ControlKind::list_box:
    case ControlKind::list_view: c = make<ListControl>(); break;
    case ControlKind::hscroll:
    case ControlKind::vscroll:
    case ControlKind::slider: c = make<SliderControl>(); break;
    case ControlKind::toolbar: c = make<ToolbarControl>(); break;
    case ControlKind::tab_control: c = make<TabControl>(); break;
    case ControlKind::tree_view: c = make<TreeControl>(); break;
    case ControlKind::grid: c = make<GridControl>(); break;
    case ControlKind::menu_item: c = make<MenuItemControl>(); break;
    case ControlKind::popup_menu: c = make<PopupMenuControl>(); break;
    case ControlKind::timer: c = make<TimerControl>(); break;
    case ControlKind::file_dialog: c = make<FileDialogControl>(); break;
    case ControlKind::code_editor: c = make<CodeEditorControl>(); break;
    case ControlKind::web_browser: c = make<WebBrowserControl>(); break;
  }
  // A number matching no case leaves c null, and the assignment to its kind below would then
  // dereference null. The fallback also means that the result is never null.
  if (!c) c = make<PaintedControl>();  // a kind number outside the list
  // Set before the caller can run build, because classes serving several kinds depend on it:
  // SliderControl::build reads it to choose between a slider and a horizontal or vertical scroll
  // bar.
  c->kind = kind;
  return c;
}

}  // namespace corvane::platform
