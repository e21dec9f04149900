// The component menu "组件操作" on the running program: components are placed
// from the component box, right-pressed and worked on through the menu, and
// the design model, the page source and the live preview file checked.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/program_fixture.h"
#include "codegen/source_lines.h"
#include "designer/code_sync.h"
#include "designer/component_menu.h"
#include "designer/page_refresh.h"
#include "designer/page_sync.h"
#include "designer/selection.h"
#include "model/design_records.h"
#include "platform/editor/code_editor.h"
#include "translate/compile.h"
#include "translate/html_translator.h"
#include "model/record_texts.h"

namespace corvane::app::testing {
namespace {
using corvane::testing::record_text;
using corvane::testing::record_utf8;

using platform::Prop;
using platform::ScriptedServices;
using K = ComponentKind;

const char* const kPageCn = "<网页>\r\n<标题>测试页</标题>\r\n<内容>\r\n</内容>\r\n</网页>\r\n";
const char* const kPageEn = "<HTML>\r\n<TITLE>test</TITLE>\r\n<BODY>\r\n</BODY>\r\n</HTML>\r\n";

// The tools of the component box by kind, in kind order.
int tool_of(K kind) {
  static const int tools[kComponentKindCount] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 5, 11};
  return tools[kind_index(kind)];
}

// The menu's items, in order.
enum Item { copy_item, paste_item, delete_item, lock_item, unlock_item, paste_text_item };

class ComponentMenu : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start_new_page();
  }

  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  Text page() { return editor().text().value_or("<unreadable>"); }
  void set_switch(std::string_view name, bool on) { forms_->set_int(main(name), Prop::checked, on ? 1 : 0); }
  void set_modes(bool chinese, bool dynamic) {
    designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
    set_switch(main_window::kDynamicGenerationBox, dynamic);
  }
  std::vector<ComponentRef>& components(K k) { return state().design.components_of(k); }
  std::vector<DesignRecord>& records(K k) { return state().design.records_of(k); }
  int left(ComponentRef r) { return get(r, Prop::left); }
  int top(ComponentRef r) { return get(r, Prop::top); }
  int width(ComponentRef r) { return get(r, Prop::width); }
  int height(ComponentRef r) { return get(r, Prop::height); }

  // A component of `kind` placed from the component box with a rubber band.
  ComponentRef place(K kind, int left, int top, int width = 90, int height = 30) {
    const ComponentRef tool = main("系统伪标签" + std::to_string(tool_of(kind)));
    driver_->press(tool, 30, 10);
    driver_->release(tool, 30, 10);
    driver_->drag(designer(designer_window::kCanvas), left, top, left + width, top + height);
    return components(kind).empty() ? ComponentRef{} : components(kind).back();
  }

  // A right press on `component` and the menu item `item` chosen.
  void choose(ComponentRef component, Item item) {
    const int x = left(component) + 1, y = top(component) + 1;
    services_.answer_popup(static_cast<int>(item));
    driver_->right_press(component, 1, 1);
    // A deleted component's release reaches the canvas beneath it.
    if (forms_->is_live(component)) {
      driver_->right_release(component, 1, 1);
    } else {
      driver_->right_release(designer(designer_window::kCanvas), x, y);
    }
  }

  std::string preview_bytes() {
    designer::finish_live_preview(*forms_);  // once the writes the steps asked for are done
    std::ifstream in(run_dir_ / "测试程序" / "Corvane动态测试.html", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  std::vector<ScriptedServices::Request> messages() {
    return services_.requests_of(ScriptedServices::RequestKind::message_box);
  }
};

// Deleting the component placed last gives back the page as it was before
// its placement, in both modes and for every kind; the model and the
// preview follow.
TEST_F(ComponentMenu, DeleteTakesEachKindAndExactlyItsCode) {
  for (const bool chinese : {true, false}) {
    for (const K kind : kAllComponentKinds) {
      SCOPED_TRACE(std::string(kind_word_utf8(kind)) + (chinese ? " Chinese" : " English"));
      set_modes(chinese, true);
      editor().set_text(gb(chinese ? kPageCn : kPageEn));
      const ComponentRef first = place(kind, 20, 20);
      const Text with_first = page();
      const ComponentRef second = place(kind, 200, 120);
      ASSERT_TRUE(forms_->is_live(second));
      ASSERT_NE(page(), with_first);
      const int counter = state().design.counter[kind_index(kind)];
      const Text second_name = component_name(kind, counter);

      choose(second, delete_item);
      EXPECT_FALSE(forms_->is_live(second));
      EXPECT_EQ(components(kind), std::vector<ComponentRef>{first});
      EXPECT_EQ(find_design_record(records(kind), second_name), -1);
      EXPECT_EQ(records(kind).size(), 1u);
      EXPECT_EQ(state().design.counter[kind_index(kind)], counter);
      EXPECT_EQ(page(), with_first);
      EXPECT_EQ(preview_bytes(), preview_without_media(chinese ? translate_html_page(with_first) : with_first));
      EXPECT_FALSE(visible(designer(designer_window::handle(1))));
      EXPECT_EQ(state().selection.grid_target.ref, ComponentRef{});

      choose(first, delete_item);
      EXPECT_TRUE(components(kind).empty());
      EXPECT_EQ(page(), gb(chinese ? kPageCn : kPageEn));
      if (kind == K::combo_box) {
        EXPECT_TRUE(state().design.combo_items.empty());
      }
      // The next component of the kind takes a new number.
      const ComponentRef next = place(kind, 20, 20);
      EXPECT_EQ(get(next, Prop::tag), counter + 1);
      choose(next, delete_item);
    }
  }
}

// The code that goes is the deleted component's: not the code of the label
// left-pressed last, not that of a name it begins.
TEST_F(ComponentMenu, DeleteFindsItsOwnCodeAndRecord) {
  set_modes(false, true);
  editor().set_text(gb(kPageEn));
  const ComponentRef label1 = place(K::label, 10, 10);
  const Text with_label1 = page();
  const ComponentRef label2 = place(K::label, 10, 60);
  driver_->press(label1, 1, 1);
  driver_->release(label1, 1, 1);
  ASSERT_EQ(state().selection.ref, label1);
  choose(label2, delete_item);
  EXPECT_EQ(page(), with_label1);
  choose(label1, delete_item);

  // Ten buttons; deleting 按钮1 leaves 按钮10's code. Button 2's record was
  // rebuilt (moved to the front): 按钮1's own record goes.
  editor().set_text(gb(kPageEn));
  std::vector<ComponentRef> buttons;
  for (int i = 0; i < 10; ++i) buttons.push_back(place(K::button, 10 + (i % 5) * 100, 10 + (i / 5) * 50, 80, 30));
  const int lines_before = PageLines(page()).size();
  std::vector<DesignRecord>& button_records = records(K::button);
  std::rotate(button_records.begin(), button_records.begin() + 1, button_records.begin() + 2);
  choose(buttons[0], delete_item);
  EXPECT_EQ(find_design_record(button_records, gb("按钮1")), -1);
  EXPECT_EQ(button_records.size(), 9u);
  // Its style block (six lines) and element block (three) alone.
  EXPECT_EQ(PageLines(page()).size(), lines_before - 9);
  EXPECT_EQ(search_text(page(), gb("#按钮1 {")), -1);
  EXPECT_EQ(search_text(page(), gb("<DIV id=按钮1>")), -1);
  EXPECT_NE(search_text(page(), gb("#按钮10 {")), -1);
  EXPECT_NE(search_text(page(), gb("<DIV id=按钮10>")), -1);
}

TEST_F(ComponentMenu, DeleteLeavesThePageAloneWhenGenerationIsOffOrThePageEmpty) {
  set_modes(true, true);
  editor().set_text(gb(kPageCn));
  const ComponentRef box = place(K::edit_box, 10, 10);
  const Text with_box = page();
  set_modes(true, false);
  choose(box, delete_item);
  EXPECT_TRUE(components(K::edit_box).empty());
  EXPECT_EQ(page(), with_box);

  // An empty editor stays empty: nothing is generated.
  set_modes(true, true);
  const ComponentRef bar = place(K::rectangle_bar, 10, 10);
  const std::string preview = preview_bytes();
  editor().set_text(Text());
  choose(bar, delete_item);
  EXPECT_TRUE(components(K::rectangle_bar).empty());
  EXPECT_EQ(page(), Text());
  EXPECT_EQ(preview_bytes(), preview);
}

// A locked component refuses the mouse drag, the arrow keys and delete;
// unlocked, it moves and goes. The pasted copy of a locked one is unlocked.
TEST_F(ComponentMenu, LockAndUnlock) {
  set_modes(false, true);
  editor().set_text(gb(kPageEn));
  const ComponentRef button = place(K::button, 100, 60, 80, 30);
  const Text placed = page();
  choose(button, lock_item);
  EXPECT_EQ(get(button, Prop::mouse_pointer), designer::kLockedPointer);
  choose(button, lock_item);  // twice: still locked
  EXPECT_EQ(get(button, Prop::mouse_pointer), designer::kLockedPointer);

  driver_->drag(button, 5, 5, 55, 45, 3);
  EXPECT_EQ(left(button), 100);
  choose(button, lock_item);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(button), 100);
  services_.clear_requests();
  choose(button, delete_item);
  EXPECT_TRUE(forms_->is_live(button));
  EXPECT_EQ(components(K::button).size(), 1u);
  EXPECT_EQ(page(), placed);
  ASSERT_EQ(messages().size(), 1u);
  EXPECT_EQ(messages()[0].text, gb("本组件已锁定！\r\n请解锁后在进行删除。"));
  EXPECT_EQ(messages()[0].title, gb("信息："));
  EXPECT_EQ(messages()[0].icon, platform::Icon::warning);

  choose(button, copy_item);
  choose(button, paste_item);
  ASSERT_EQ(components(K::button).size(), 2u);
  EXPECT_EQ(get(components(K::button).back(), Prop::mouse_pointer), 0);

  choose(button, unlock_item);
  EXPECT_EQ(get(button, Prop::mouse_pointer), 0);
  driver_->key_to_window(WindowId::designer, 39);
  EXPECT_EQ(left(button), 101);
  choose(button, delete_item);
  EXPECT_FALSE(forms_->is_live(button));
}

// Copy remembers the kind and size; paste makes the kind's next component
// at 1, 1 with the pasted record, and inserts its code into the page
// without touching a hand edit.
TEST_F(ComponentMenu, CopyAndPasteEachKind) {
  set_modes(true, true);
  const std::string hand_edit = "<!-- 手写 -->";
  editor().set_text(gb(std::string(kPageCn) + hand_edit + "\r\n"));
  for (const K kind : kAllComponentKinds) {
    SCOPED_TRACE(std::string(kind_word_utf8(kind)));
    const ComponentRef original =
        place(kind, 200 + (kind_index(kind) % 4) * 120, 100 + (kind_index(kind) / 4) * 80, 70 + kind_index(kind), 25);
    choose(original, copy_item);
    EXPECT_EQ(state().copied.name, component_name(kind, 1));
    // The copy's size is the size at the copy.
    forms_->set_int(original, Prop::height, 50);
    choose(original, paste_item);
    choose(original, paste_item);
    ASSERT_EQ(components(kind).size(), 3u);
    for (int n = 2; n <= 3; ++n) {
      const ComponentRef pasted = components(kind)[static_cast<size_t>(n - 1)];
      EXPECT_EQ(get(pasted, Prop::tag), n);
      EXPECT_EQ(left(pasted), 1);
      EXPECT_EQ(top(pasted), 1);
      EXPECT_EQ(width(pasted), 70 + kind_index(kind));
      EXPECT_EQ(height(pasted), 25);
      const Text name = component_name(kind, n);
      ASSERT_GE(find_design_record(records(kind), name), 0);
      EXPECT_NE(search_text(page(), gb("#") + name + " {"), -1) << utf8(name);
    }
    EXPECT_EQ(state().design.current[kind_index(kind)], components(kind).back());
    EXPECT_NE(search_text(page(), gb(hand_edit)), -1);
  }
  // The pasted tails of tables, combo boxes and rectangle bars.
  EXPECT_TRUE(record_text(records(K::table).back()).ends_with("|1|1|1|#000000|#000000|#000000|#000000"));
  EXPECT_EQ(records(K::combo_box).back().field(8), gb("项目1"));
  EXPECT_EQ(records(K::rectangle_bar).back().field(8), "#000000");
  EXPECT_EQ(state().design.combo_items.size(), 1u);  // the placed one's alone
  // A pasted label is the selection the grid shows.
  EXPECT_EQ(record_utf8(state().design.records_of(K::label).back()),
            "标签3|" + std::to_string(forms_->hwnd(components(K::label).back())) + "|标签|1|1|70|25|标签3|真|XXX");
}

// The live preview is kept from one step to the next: after every step of
// placements, pastes and deletions, with edits by hand between them that
// change how the page around them reads (a style block that joins no other,
// a script left open), it is what the whole page gives.
TEST_F(ComponentMenu, ThePreviewAfterEveryStepIsTheWholePages) {
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    set_modes(chinese, true);
    editor().set_text(gb(chinese ? kPageCn : kPageEn));
    const auto expect_whole_page = [&](const char* step) {
      const Text text = page();
      EXPECT_EQ(preview_bytes(), preview_without_media(chinese ? translate_html_page(text) : text)) << step;
    };
    // A line put in by hand before the first line holding `marker`.
    const auto insert_by_hand = [&](std::string_view marker, std::string_view line) {
      Text text = page();
      const size_t at = text.rfind("\r\n", text.find(gb(marker))) + 2;
      editor().set_text(text.insert(at, gb(line) + "\r\n"));
    };
    const ComponentRef label = place(K::label, 20, 20);
    expect_whole_page("a label placed");
    const ComponentRef player = place(K::player, 200, 20);
    expect_whole_page("a player placed");
    choose(label, copy_item);
    choose(label, paste_item);
    expect_whole_page("the label pasted");
    insert_by_hand("#标签1 {", chinese ? "<样式表>@import url(a.css);</样式表>" : "<STYLE>@import url(a.css);</STYLE>");
    place(K::table, 20, 200);
    expect_whole_page("a table placed after a style block put in by hand");
    choose(player, delete_item);
    expect_whole_page("the player deleted");
    insert_by_hand(chinese ? "<定义元素 身份=标签1>" : "<DIV id=标签1>", chinese ? "<脚本>" : "<SCRIPT>");
    choose(label, paste_item);
    expect_whole_page("the label pasted after a script opened by hand");
    choose(label, delete_item);
    expect_whole_page("the label deleted");
  }
}

TEST_F(ComponentMenu, PasteWithNothingCopiedDoesNothing) {
  set_modes(true, true);
  editor().set_text(gb(kPageCn));
  const ComponentRef label = place(K::label, 10, 10);
  const Text before = page();
  choose(label, paste_item);
  for (const K kind : kAllComponentKinds) EXPECT_EQ(components(kind).size(), kind == K::label ? 1u : 0u);
  EXPECT_EQ(state().design.counter[kind_index(K::label)], 1);
  EXPECT_EQ(page(), before);
}

// The menu acts on the selection by its reference: a radio button whose
// caption was edited is still found; the page selected, nothing is.
TEST_F(ComponentMenu, TheSelectionDecides) {
  set_modes(false, true);
  editor().set_text(gb(kPageEn));
  const ComponentRef radio = place(K::radio_button, 10, 10, 60, 24);
  const ComponentRef label = place(K::label, 10, 60);
  forms_->set_text(radio, Prop::caption, gb("男"));
  choose(radio, lock_item);
  EXPECT_EQ(get(radio, Prop::mouse_pointer), designer::kLockedPointer);
  choose(radio, unlock_item);
  choose(radio, copy_item);
  EXPECT_EQ(state().copied.name, gb("单选框1"));
  EXPECT_EQ(state().copied.width, 60);

  // The empty canvas offers the paste items alone.
  services_.clear_requests();
  driver_->right_press(designer(designer_window::kCanvas), 400, 300);
  driver_->right_release(designer(designer_window::kCanvas), 400, 300);
  const auto menus = services_.requests_of(ScriptedServices::RequestKind::popup_menu);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].items, (std::vector<Text>{gb("粘贴组件"), gb("粘贴外部文本")}));
  // The page selected (the label was pressed last): nothing is locked,
  // copied or deleted.
  driver_->press(label, 1, 1);
  driver_->release(label, 1, 1);
  driver_->press(designer(designer_window::kCanvas), 400, 300);
  driver_->release(designer(designer_window::kCanvas), 400, 300);
  designer::lock_component(*forms_);
  designer::copy_component(*forms_);
  designer::delete_component(*forms_);
  EXPECT_EQ(get(label, Prop::mouse_pointer), 0);
  EXPECT_EQ(state().copied.name, gb("单选框1"));
  EXPECT_TRUE(forms_->is_live(label));

  // And deleted.
  choose(radio, delete_item);
  EXPECT_TRUE(components(K::radio_button).empty());
  // A second delete finds nothing.
  designer::delete_component(*forms_);
  EXPECT_EQ(components(K::label).size(), 1u);
}

TEST_F(ComponentMenu, PasteExternalText) {
  set_modes(false, true);
  editor().set_text(gb(kPageEn));
  const ComponentRef text_box = place(K::text_box, 10, 10, 150, 60);
  const ComponentRef edit_box = place(K::edit_box, 10, 100, 150, 60);
  const ComponentRef label = place(K::label, 10, 200);
  const Text before = page();
  services_.set_clipboard_text(gb("第一行\r\n第二行"));
  choose(text_box, paste_text_item);
  EXPECT_EQ(forms_->get_text(text_box, Prop::caption), gb("第一行\r\n第二行"));
  choose(edit_box, paste_text_item);
  EXPECT_EQ(state().selection.kind, K::edit_box);
  EXPECT_EQ(forms_->get_text(edit_box, Prop::caption), gb("第一行\r\n第二行"));
  const Text label_caption = forms_->get_text(label, Prop::caption);
  choose(label, paste_text_item);
  EXPECT_EQ(forms_->get_text(label, Prop::caption), label_caption);
  EXPECT_EQ(page(), before);
  // No text on the clipboard: the box keeps its text.
  services_.set_clipboard_text(Text());
  choose(text_box, paste_text_item);
  EXPECT_EQ(forms_->get_text(text_box, Prop::caption), gb("第一行\r\n第二行"));
}

}  // namespace
}  // namespace corvane::app::testing
