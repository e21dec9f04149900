// The real program started headless with its designer window shown, and
// components put on the canvas the way placement makes them: a copy of the
// kind's template with its number as tag, its place and size, and its
// design record.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/program_fixture.h"
#include "codegen/design_fixture.h"
#include "designer/page_refresh.h"
#include "documents/document_file.h"
#include "designer/page_sync.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "platform/editor/code_editor.h"

namespace corvane::app::testing {

class SurfaceTest : public ProgramTest {
 protected:
  // Starts the program and shows the designer window as a page shows it.
  void start_design() {
    start();
    set_visible(*forms_, kDesignerWindowRef, true);
    forms_->set_int(kDesignerWindowRef, platform::Prop::border_style, 1);
    forms_->activate_window(WindowId::designer);
  }

  // A component of `kind` at the given place, numbered after the kind's
  // counter, made current and appended to its list with its record.
  ComponentRef put(ComponentKind kind, int left, int top, int width, int height) {
    ProgramState& s = state();
    const int number = ++s.design.counter[kind_index(kind)];
    const ComponentRef ref = forms_->clone_control(forms_->find(WindowId::designer, template_name(kind)));
    EXPECT_TRUE(forms_->is_live(ref));
    s.design.current[kind_index(kind)] = ref;
    s.design.components_of(kind).push_back(ref);
    using platform::Prop;
    forms_->set_int(ref, Prop::left, left);
    forms_->set_int(ref, Prop::top, top);
    forms_->set_int(ref, Prop::width, width);
    forms_->set_int(ref, Prop::height, height);
    forms_->set_int(ref, Prop::visible, 1);
    forms_->set_int(ref, Prop::tag, number);
    using corvane::testing::FakeComponent;
    FakeComponent c = corvane::testing::with_handle(forms_->hwnd(ref), corvane::testing::box(left, top, width, height));
    if (corvane::testing::has_caption(kind)) {
      c.caption = component_name(kind, number);
      forms_->set_text(ref, Prop::caption, c.caption);
    }
    if (kind == ComponentKind::edit_box) forms_->set_int(ref, Prop::multi_line, 1);
    const PlacementValues v = corvane::testing::placement_values(kind, number, c);
    s.design.records_of(kind).push_back(build_design_record(kind, v));
    return ref;
  }

  // The HTML page's document made the file `utf8_name` in the run's folder,
  // which its tab names, so that a save writes it there: its path.
  std::filesystem::path own_page_file(std::string_view utf8_name) {
    const std::filesystem::path path = run_dir_ / std::string(utf8_name);
    forms_->set_sub_page_title(main(main_window::kProjectTabs), 0, gb(utf8_name));
    documents::take_document_file(Dialect::html, gb(path.string()));
    return path;
  }

  // Turns dynamic generation on or off and sets the page mode.
  void set_modes(bool dynamic, bool chinese) {
    forms_->set_int(main(main_window::kDynamicGenerationBox), platform::Prop::checked, dynamic);
    designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  }
  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  Text page() { return editor().text().value_or("(unreadable)"); }
  // The preview file as the steps so far leave it: the writes they asked
  // for are waited for first, as the user's eye waits for the preview.
  std::filesystem::path preview_file() {
    designer::finish_live_preview(*forms_);
    return run_dir_ / "测试程序" / "Corvane动态测试.html";
  }
  // The whole page of the design as the generator of the current mode
  // writes it into an empty editor.
  Text regenerate() {
    editor().clear_all();
    designer::regenerate_page_and_preview(*forms_);
    return page();
  }
  // A left press and release on the component, as the user selects it.
  void select(ComponentRef ref) {
    driver_->press(ref, 1, 1);
    driver_->release(ref, 1, 1);
  }

  Text cell(int row, int column = 1) { return forms_->grid_cell(main(main_window::kPropertyGrid), row, column); }
  ComponentRef handle(int n) { return designer(designer_window::handle(n)); }
  int left(ComponentRef r) { return get(r, platform::Prop::left); }
  int top(ComponentRef r) { return get(r, platform::Prop::top); }
  int width(ComponentRef r) { return get(r, platform::Prop::width); }
  int height(ComponentRef r) { return get(r, platform::Prop::height); }
};

}  // namespace corvane::app::testing
