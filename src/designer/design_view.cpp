#include "designer/design_view.h"

#include <string>

#include "designer/hooks.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/messages.h"

namespace corvane::designer {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;
using ui::designer_control;
using ui::kDesignerWindowRef;
using ui::kMainWindowRef;
using ui::main_control;

Text scroll_info_text(int canvas_width, int canvas_height, int hpos, int vpos) {
  return GB("当前窗口宽度：") + std::to_string(canvas_width) + GB("\r\n当前窗口高度：") +
         std::to_string(canvas_height) + GB("\r\n当前窗口拉动位置：") + std::to_string(hpos) +
         GB("\r\n当前窗口拉动位置：") + std::to_string(vpos);
}

void on_designer_created(Forms& f) {
  // The property grid stays disabled until a page is opened.
  f.set_bool(main_control(f, main_window::kPropertyGrid), Prop::disabled, true);
  // (Drags map the mouse onto the canvas through the window system
  // at each move: no frame offsets to measure.)
  // The property page of the left panel.
  f.set_int(main_control(f, main_window::kFunctionTabs), Prop::current_item, 2);
  // The templates are never seen. A press on a component (a copy of
  // one) only selects it: a check box is not ticked, a text box gets no
  // caret, so the arrow keys move it; a double click types into a text box,
  // an edit box or a table's cells.
  for (int k = 0; k < kComponentKindCount; ++k) {
    const ComponentRef component_template = designer_control(f, template_name_utf8(static_cast<ComponentKind>(k)));
    ui::set_visible(f, component_template, false);
    f.set_mouse_selects_only(component_template, true);
  }
  // The grid's editor controls.
  for (std::string_view name :
       {main_window::kPictureDialog, main_window::kPictureLabel, main_window::kBorderColourPicker,
        main_window::kTopLeftColourPicker, main_window::kBottomRightColourPicker, main_window::kBackColourPicker,
        main_window::kComboItemsLabel, main_window::kInputModeCombo, main_window::kTextColourPicker,
        main_window::kBarColourPicker}) {
    ui::set_visible(f, main_control(f, name), false);
  }
  // The page's rows.
  show_page_properties(f);
  // No project tab until a document is started.
  ui::set_visible(f, main_control(f, main_window::kProjectTabs), false);
  // The arrow keys move the selected component.
  register_arrow_keys(f);
  // The border of the start page.
  f.set_int(kDesignerWindowRef, Prop::border_style, 2);
}

bool designer_can_close() { return false; }

void on_designer_right_press(Forms& f) { f.set_int(kDesignerWindowRef, Prop::mouse_pointer, 0); }

void on_designer_mouse_move(Forms& f) { f.set_int(kDesignerWindowRef, Prop::mouse_pointer, 0); }

void on_designer_resized(Forms& f) {
  const int width = f.get_int(kDesignerWindowRef, Prop::width);
  const int height = f.get_int(kDesignerWindowRef, Prop::height);
  // The canvas keeps the page's size; the scroll bars follow the window.
  ui::fit_canvas_to_page(f);
  ui::place_designer_scroll_bars(f);
  state().surface.designer_width = width;
  state().surface.designer_height = height;
}

namespace {

// The page's size and where the design view is scrolled to, as they stand.
Text scroll_info_now(Forms& f) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  return scroll_info_text(f.get_int(canvas, Prop::width), f.get_int(canvas, Prop::height),
                          f.get_int(designer_control(f, designer_window::kHorizontalScrollBar), Prop::position),
                          f.get_int(designer_control(f, designer_window::kVerticalScrollBar), Prop::position));
}

// The words are the HTML page's and follow its size and scroll position.
void show_scroll_info(Forms& f) {
  ui::show_checked_message(
      f, Dialect::html, MessageCause::page_size, [&f](const MessageChange&) { return scroll_info_now(f); }, false);
}

}  // namespace

void on_designer_hscroll(Forms& f) {
  const int position = f.get_int(designer_control(f, designer_window::kHorizontalScrollBar), Prop::position);
  f.set_int(designer_control(f, designer_window::kCanvas), Prop::left, -position);
  state().surface.scroll_x = position;
  show_scroll_info(f);
}

void on_designer_vscroll(Forms& f) {
  const int position = f.get_int(designer_control(f, designer_window::kVerticalScrollBar), Prop::position);
  f.set_int(designer_control(f, designer_window::kCanvas), Prop::top, -position);
  state().surface.scroll_y = position;
  show_scroll_info(f);
}

void fit_scroll_range(Forms& f) {
  const ComponentRef canvas = designer_control(f, designer_window::kCanvas);
  f.set_int(designer_control(f, designer_window::kVerticalScrollBar), Prop::maximum, f.get_int(canvas, Prop::height));
  f.set_int(designer_control(f, designer_window::kHorizontalScrollBar), Prop::maximum, f.get_int(canvas, Prop::width));
  ui::check_document_message(f, Dialect::html, MessageCause::page_size);
}

void bind_designer_window(Forms& f) {
  auto on = [&f](std::string_view utf8_name, EventKind kind, void (*handler)(Forms&)) {
    f.bind(WindowId::designer, gb(utf8_name), kind, [&f, handler](EventArgs&) { handler(f); });
  };
  on("", EventKind::created, on_designer_created);
  on("", EventKind::right_down, on_designer_right_press);
  on("", EventKind::mouse_move, on_designer_mouse_move);
  on("", EventKind::resized, on_designer_resized);
  on(designer_window::kHorizontalScrollBar, EventKind::scroll_changed, on_designer_hscroll);
  on(designer_window::kVerticalScrollBar, EventKind::scroll_changed, on_designer_vscroll);
  f.bind(WindowId::designer, "", EventKind::may_close, [](EventArgs& args) { args.refuse = !designer_can_close(); });
}

}  // namespace corvane::designer
