#include "events/event_choice.h"

#include <optional>

#include "codegen/insert_events.h"
#include "codegen/page_events.h"
#include "designer/component_state.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/selection.h"
#include "events/event_lists.h"
#include "window_data/main_window.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"
#include "platform/services.h"
#include "ui/controls.h"

namespace corvane::events {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;
using ui::main_control;

namespace {

ComponentRef event_list(Forms& f) { return main_control(f, main_window::kEventList); }

void hide_designer(Forms& f) { ui::set_visible(f, ui::kDesignerWindowRef, false); }

// A separator of the list: one blank and a heading set in dashes.
bool is_separator(const Text& item) {
  const std::string_view rest = trim_leading_spaces_view(item);
  return !rest.empty() && rest.front() == '-';
}

// The whole page of the current mode into the editor; the handlers the
// user wrote into the page it `replaces` stay in it.
void generate_page(Forms& f, const Text* replaces = nullptr) {
  if (state().page_mode == PageMode::chinese) designer::generate_page_source_cn(f, replaces);
  else designer::generate_page_source_en(f, replaces);
}

// The component's event written into the page source: the whole page when
// the editor is empty, else the component's lines alone (an event picked
// again without a further skeleton).
void write_component_event(Forms& f, const designer::Selection& selection, EventPick pick) {
  if (designer::page_source_is_empty(f)) {
    if (designer::dynamic_generation_on(f)) designer::regenerate_page_and_preview(f);
    else generate_page(f);
    return;
  }
  ProgramState& s = state();
  const designer::FormsComponentReader reader(f);
  bool unreadable = false;
  const bool written = designer::patch_page_source(f, state().page_mode, [&](const PageLines& lines, PageMode mode) {
    PagePatch patch = insert_event_code(s, reader, selection.kind, mode, s.selection.name, lines, pick);
    // A component written whole must say what the design says.
    unreadable = reader.unreadable() && *reader.unreadable() == selection.ref;
    return unreadable ? PagePatch() : patch;
  });
  if (unreadable) {
    designer::show_information(f, GB("事件代码未插入：组件的文字中") +
                                      designer::unstorable_words(reader.unreadable_character()) + GB("，代码未改动。"));
    return;
  }
  if (written && designer::dynamic_generation_on(f)) designer::refresh_live_preview_aside(f);
}

}  // namespace

void apply_window_event(Forms& f, const Text& picked_item) {
  ProgramState& s = state();
  const bool regenerate = designer::page_source_is_empty(f) || holds(picked_item, GB("项目创建完毕"));
  // 项目创建完毕 builds the page anew from the design: ask before the
  // editor's text goes.
  if (regenerate && !designer::page_source_is_empty(f) &&
      f.services().message_box(GB("当前编辑区 ：已有内容！，要将其覆盖吗？"), GB("警告"), platform::Buttons::yes_no,
                               platform::Icon::warning) != platform::Answer::yes)
    return;
  const ComponentRef editor_ref = main_control(f, main_window::kHtmlEditor);
  ui::set_visible(f, editor_ref, true);
  ui::set_visible(f, main_control(f, main_window::kComponentBox), false);
  bool written = false;
  if (regenerate) {
    // The handlers written into the page replaced stay in the new one; a
    // page that cannot be read stays as it is (the information pane says why).
    const std::optional<Text> replaced =
        designer::page_source_is_empty(f) ? std::optional<Text>(Text()) : designer::read_page_source(f);
    if (replaced) {
      generate_page(f, &*replaced);
      written = !designer::page_source_is_empty(f);
    }
  } else if (!holds(picked_item, GB("√"))) {
    // Any other page event goes into the page as a component's does: the
    // body tag's attributes and a skeleton, the rest of the page as it is.
    const Text title = designer::FormsComponentReader(f).page_title();
    written = designer::patch_page_source(f, state().page_mode, [&](const PageLines& lines, PageMode mode) {
      return insert_page_event_code(s, mode, title, lines);
    });
  }
  hide_designer(f);
  f.set_int(editor_ref, Prop::width, f.get_int(main_control(f, main_window::kProjectTabs), Prop::width));
  const platform::CodeEditor* editor = f.editor(editor_ref);
  const bool can_undo = editor && editor->can_undo();
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::undo, can_undo);
  ui::set_toolbar_button_enabled(f, main_window::Toolbar1Button::redo, can_undo);
  // Every change of the page source follows into the live preview.
  if (written && designer::dynamic_generation_on(f)) designer::refresh_live_preview_aside(f);
}

void on_event_combo_item_selected(Forms& f, int index) {
  // A pick that arrives while no HTML page is in front (a click the list
  // took before it was emptied) reaches no page the user does not see.
  if (!html_page_in_front(f)) return;
  ProgramState& s = state();
  const std::vector<Text> items = f.items(event_list(f));
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return;
  const Text& item = items[static_cast<size_t>(index)];
  if (is_separator(item)) {
    f.set_text(event_list(f), Prop::caption, event_list_hint());
    return;
  }
  const std::optional<designer::Selection> component = designer::selected_component(f);
  const bool page = !component && s.selection.name == GB("开发窗口");
  if (!component && !page) return;  // nothing is selected

  // The mark: a bound item shows "√" and gets none.
  const bool again = search_text(item, GB("√")) > 0;
  if (!again) {
    s.event_marks.push_back({s.selection.name, index, GB("√") + item.substr(std::min<size_t>(2, item.size()))});
  }
  PickedEvent picked{s.selection.name, trim_spaces(item)};

  if (page) {
    s.picked_window_event = std::move(picked);
    apply_window_event(f, item);
    list_window_events(f);
    hide_designer(f);
    return;
  }
  const ComponentKind kind = component->kind;
  if (kind == ComponentKind::rectangle_bar) return;  // marked only
  if (kind == ComponentKind::label) {
    hide_designer(f);
    return;
  }
  s.design.picked_event[kind_index(kind)] = std::move(picked);
  write_component_event(f, *component, again ? EventPick::again : EventPick::new_event);
  list_events(f, kind);
  hide_designer(f);
}

void on_event_combo_pressed(Forms& f) { f.set_text(event_list(f), Prop::caption, Text()); }

void on_event_combo_lost_focus(Forms& f) {
  f.set_text(event_list(f), Prop::caption, html_page_in_front(f) ? event_list_hint() : Text());
}

void bind_event_list(Forms& f) {
  const Text name = gb(main_window::kEventList);
  f.bind(WindowId::main, name, EventKind::item_selected,
         [&f](EventArgs& a) { on_event_combo_item_selected(f, a.index); });
  f.bind(WindowId::main, name, EventKind::left_down, [&f](EventArgs&) { on_event_combo_pressed(f); });
  f.bind(WindowId::main, name, EventKind::focus_out, [&f](EventArgs&) { on_event_combo_lost_focus(f); });
}

}  // namespace corvane::events
