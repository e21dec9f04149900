// The editor controls over the property grid through the real program: the
// choice boxes, the colour pickers, the file choices and the combo-box items
// dialog, each checked on the component, its record, the page source and
// the live preview.
#include "window_data/combo_items_window.h"
#include "properties/property_editors.h"

#include <QBuffer>
#include <QImage>
#include <QPlainTextEdit>
#include <QTimer>

#include <functional>

#include "documents/design_document.h"
#include "designer/page_source.h"
#include "properties/combo_items_dialog.h"
#include "properties/grid_fixture.h"
#include "model/record_texts.h"

namespace corvane::app::testing {
using corvane::testing::items_of;
namespace {

using platform::Prop;
using K = ComponentKind;

class PropertyEditors : public GridProgram {
 protected:
  // Picks item `item` (UTF-8) of the choice box `name`, as the user does.
  void choose(std::string_view name, const char* item) {
    const std::vector<Text> items = forms_->items(main(name));
    for (size_t i = 0; i < items.size(); ++i)
      if (items[i] == gb(item)) return driver_->choose_item(main(name), static_cast<int>(i));
    ADD_FAILURE() << name << " has no item " << item;
  }
  // Chooses `rgb` in the colour picker `name` while the screen shows
  // another colour under the mouse.
  void pick_colour(std::string_view name, int rgb) {
    services_.set_screen_pixel(0x123456);
    services_.answer_colour(rgb);
    driver_->click(main(name), 2, 2);
  }
  // Presses a "添加" label, the file dialog answering `path` (nullopt:
  // cancelled).
  void choose_file(std::string_view label, std::optional<std::filesystem::path> path) {
    services_.answer_file(path ? std::optional<Text>(gb(path->string())) : std::nullopt);
    driver_->press(main(label), 2, 2);
    driver_->release(main(label), 2, 2);
  }
  // A small PNG picture file in the run folder.
  std::filesystem::path picture_file(const std::string& name) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const std::filesystem::path path = run_dir_ / name;
    EXPECT_TRUE(write_file_atomic(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size()))));
    return path;
  }
  std::string information() { return utf8(forms_->get_text(main(main_window::kInformationBox), Prop::caption)); }
};

TEST_F(PropertyEditors, AChoiceReachesTheRecordAndThePageSourceInEachMode) {
  const ComponentRef button = put(K::button, 10, 10, 80, 30);
  const ComponentRef player = put(K::player, 10, 60, 200, 60);
  const ComponentRef text_box = put(K::text_box, 10, 140, 100, 40);
  const ComponentRef edit_box = put(K::edit_box, 10, 200, 100, 20);
  struct Case {
    ComponentRef component;
    std::string_view box;
    const char* item;
    bool chinese;
    const char* line;  // a line of the patched page
  };
  const Case cases[] = {
      {button, main_window::kButtonTypeCombo, "提交按钮", true, "<表单 名称=xxx 提交地址=xxx 方式=post >"},
      {button, main_window::kButtonTypeCombo, "撤销按钮", false, "<INPUT type=Reset value=按钮1"},
      {player, main_window::kStyleCombo, "暂停按钮", true, " 风格=暂停按钮"},
      {player, main_window::kLoopCombo, "真", false, " loop=true"},
      {text_box, main_window::kFontCombo, "楷体", true, " 字体=楷体"},
      {text_box, main_window::kFontSizeCombo, "默认", false, " size=默认"},
      {edit_box, main_window::kInputModeCombo, "多行输入", true, "<文字区块 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.item);
    set_modes(true, c.chinese);
    regenerate();
    select(c.component);
    choose(c.box, c.item);
    EXPECT_TRUE(holds_text(page(), c.line)) << utf8(page());
  }
  EXPECT_EQ(record(K::button, 1), "按钮1|" + hwnd(button) + "|按钮|10|10|80|30|按钮1|真|撤销按钮");
  EXPECT_EQ(record(K::player, 1), "播放器1|" + hwnd(player) + "|10|60|200|60|真|媒体地址|1|20|暂停按钮|真|真|假");
  EXPECT_EQ(record(K::text_box, 1), "文本框1|" + hwnd(text_box) + "|10|140|100|40|真|#0000000|楷体|默认");
  EXPECT_EQ(record(K::edit_box, 1), "编辑框1|" + hwnd(edit_box) + "|10|200|100|20|真|多行输入|1|10");
  // Selected again, the boxes show the choices.
  select(player);
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::kStyleCombo), Prop::caption)), "暂停按钮");
  EXPECT_EQ(utf8(forms_->get_text(main(main_window::kLoopCombo), Prop::caption)), "真");
  // With generation off the record takes the choice and the page stays.
  set_modes(false, true);
  const Text before = page();
  select(edit_box);
  choose(main_window::kInputModeCombo, "密码方式");
  EXPECT_EQ(record(K::edit_box, 1), "编辑框1|" + hwnd(edit_box) + "|10|200|100|20|真|密码方式|1|10");
  EXPECT_EQ(page(), before);
}

// An edit box's text of several lines survives a switch to a single line
// and back, and every rebuild of the page between them: on the canvas, in
// the design and in the page, in each mode.
TEST_F(PropertyEditors, AnEditBoxKeepsItsLinesThroughInputModesAndRebuilds) {
  const ComponentRef edit_box = put(K::edit_box, 10, 200, 100, 40);
  const Text lines = gb("甲 <b>\r\n乙 宽度:5px;");
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese" : "English");
    set_modes(true, chinese);
    select(edit_box);
    choose(main_window::kInputModeCombo, "多行输入");
    forms_->set_text(edit_box, Prop::caption, lines);
    regenerate();
    const char* value =
        chinese ? "标题=\"甲 &lt;b&gt;&#13;&#10;乙 宽度:5px;\"" : "value=\"甲 &lt;b&gt;&#13;&#10;乙 宽度:5px;\"";
    const char* area_lines = "\r\n甲 &lt;b&gt;\r\n乙 宽度&#58;5px;\r\n";
    choose(main_window::kInputModeCombo, "单行输入");
    EXPECT_TRUE(holds_text(page(), value)) << utf8(page());
    // A rebuild writes the whole text too.
    EXPECT_TRUE(holds_text(regenerate(), value)) << utf8(page());
    EXPECT_EQ(forms_->get_text(edit_box, Prop::caption), lines);
    choose(main_window::kInputModeCombo, "多行输入");
    EXPECT_TRUE(holds_text(page(), area_lines)) << utf8(page());
    EXPECT_TRUE(holds_text(regenerate(), area_lines)) << utf8(page());
    EXPECT_EQ(forms_->get_text(edit_box, Prop::caption), lines);
    EXPECT_TRUE(holds_text(documents::build_design_header_text(*forms_).interface_text, "乙 宽度:5px;"))
        << utf8(documents::build_design_header_text(*forms_).interface_text);
  }
}

// The colour chosen in a picker is that picker's colour, whatever pixel
// lies under the mouse when the choice arrives.
TEST_F(PropertyEditors, AColourChoiceWritesThePickersColour) {
  const ComponentRef table = put(K::table, 10, 10, 200, 80);
  const ComponentRef bar = put(K::rectangle_bar, 10, 120, 200, 10);
  const ComponentRef text_box = put(K::text_box, 10, 150, 100, 40);
  set_modes(true, false);
  regenerate();
  select(table);
  pick_colour(main_window::kTopLeftColourPicker, 0x0000FF);  // red
  EXPECT_EQ(utf8(cell(14)), "#FF0000");
  EXPECT_EQ(utf8(cell(13)), "#000000");
  EXPECT_TRUE(holds_text(page(), " bordercolorlight=#FF0000"));
  EXPECT_EQ(record(K::table, 1).substr(record(K::table, 1).rfind("|#0000000|#FF0000255")),
            "|#0000000|#FF0000255|#0000000|#FFFFFF16777215");
  select(bar);
  pick_colour(main_window::kBarColourPicker, 0x00FF00);
  EXPECT_EQ(get(bar, Prop::back_colour), 0x00FF00);
  EXPECT_TRUE(holds_text(page(), "background-color:#00FF00;"));
  EXPECT_EQ(record(K::rectangle_bar, 1), "矩形条1|" + hwnd(bar) + "|10|120|200|10|真|#00FF0065280");
  select(text_box);
  pick_colour(main_window::kTextColourPicker, 0);
  EXPECT_EQ(record(K::text_box, 1), "文本框1|" + hwnd(text_box) + "|10|150|100|40|真|#0000000|默认|默认");
  EXPECT_EQ(utf8(page()), utf8(regenerate()));
  // Selected again, the pickers hold their colours.
  select(table);
  EXPECT_EQ(get(main(main_window::kTopLeftColourPicker), Prop::colour), 0x0000FF);
}

// The canvas shows a text box's colour, a rectangle bar's colour and an edit
// box's input mode as the page writes them, whether typed into the grid or
// chosen, when the component is selected again and when its design is
// opened again.
TEST_F(PropertyEditors, TheCanvasShowsColoursAndInputModesAsThePageWrites) {
  const ComponentRef text_box = put(K::text_box, 10, 10, 120, 40);
  const ComponentRef bar = put(K::rectangle_bar, 10, 60, 200, 10);
  const ComponentRef edit_box = put(K::edit_box, 10, 80, 120, 24);
  set_modes(true, true);
  struct Colour {
    ComponentRef component;
    Prop shown;
    std::string_view picker;
  };
  const Colour colours[] = {{text_box, Prop::text_colour, main_window::kTextColourPicker},
                            {bar, Prop::back_colour, main_window::kBarColourPicker}};
  for (const Colour& c : colours) {
    select(c.component);
    edit(7, "#AA0000");
    EXPECT_EQ(get(c.component, c.shown), 0x0000AA);
    pick_colour(c.picker, 0x00CC00);
    EXPECT_EQ(get(c.component, c.shown), 0x00CC00);
    edit(7, "#0000ff");
    EXPECT_EQ(get(c.component, c.shown), 0xFF0000);
  }
  // The input mode: a text area shows a scroll bar when its text overflows,
  // an input never.
  select(edit_box);
  for (const char* mode : {"多行输入", "密码方式", "多行输入", "单行输入"}) {
    choose(main_window::kInputModeCombo, mode);
    EXPECT_EQ(get(edit_box, Prop::scroll_bar), std::string(mode) == "多行输入" ? 1 : 0) << mode;
  }
  choose(main_window::kInputModeCombo, "多行输入");
  // Selected again, and opened again.
  select(text_box);
  select(bar);
  EXPECT_EQ(get(text_box, Prop::text_colour), 0xFF0000);
  EXPECT_EQ(get(bar, Prop::back_colour), 0xFF0000);
  const std::filesystem::path path = own_page_file("looks.QeHTML");
  ASSERT_TRUE(documents::save_html_file(*forms_));
  ASSERT_TRUE(documents::load_design_file(*forms_, gb(path.string())));
  EXPECT_EQ(get(state().design.components_of(K::text_box).at(0), Prop::text_colour), 0xFF0000);
  EXPECT_EQ(get(state().design.components_of(K::rectangle_bar).at(0), Prop::back_colour), 0xFF0000);
  EXPECT_EQ(get(state().design.components_of(K::edit_box).at(0), Prop::scroll_bar), 1);
}

// The page's colour and picture go into its body line in place: what the
// user wrote by hand stays.
TEST_F(PropertyEditors, ThePagesColourAndPictureKeepHandEdits) {
  put(K::label, 10, 10, 80, 20);
  set_modes(true, true);
  regenerate();
  editor().append_text("<!-- 手写 -->\r\n");
  properties::show_page_properties(*forms_);
  pick_colour(main_window::kPageColourPicker, 0xFF0000);  // blue
  const ComponentRef canvas = designer(designer_window::kCanvas);
  EXPECT_EQ(get(canvas, Prop::back_colour), 0xFF0000);
  EXPECT_EQ(utf8(cell(8)), "#0000FF");
  EXPECT_EQ(state().page_background_colour, (PageColour{gb("#0000FF"), 0xFF0000, true}));
  const std::filesystem::path picture = picture_file("背 景.png");
  choose_file(main_window::kBackgroundLabel, picture);
  EXPECT_TRUE(forms_->has_picture(canvas));
  EXPECT_EQ(cell(9), gb(picture.string()));
  EXPECT_EQ(state().page_background_picture_path, gb(picture.string()));
  const Text after = page();
  EXPECT_TRUE(holds_text(after, ("<内容 背景颜色=#0000FF 背景图片=\"" + picture.string() + "\">").c_str()))
      << utf8(after);
  EXPECT_TRUE(holds_text(after, "<!-- 手写 -->"));
  EXPECT_TRUE(holds_text(preview(), "bgcolor=#0000FF"));
}

// The canvas shows the picture the page's 背景图片 row names, whatever set
// the picture before (添加, the row): a picture that reads shows, an emptied
// row takes it off, and a path that does not read or is no picture leaves
// the canvas without one, the pane naming the path, while the page uses the
// path all the same. A path typed as it stands reads nothing again.
TEST_F(PropertyEditors, TheCanvasFollowsThePicturePathTypedIntoThePagesRow) {
  put(K::label, 10, 10, 80, 20);
  set_modes(true, true);
  regenerate();
  properties::show_page_properties(*forms_);
  const ComponentRef canvas = designer(designer_window::kCanvas);
  const std::string picture = picture_file("背 景.png").string();
  const std::string missing = (run_dir_ / "无此图片.png").string();
  const std::string text_file = (run_dir_ / "说明.txt").string();
  ASSERT_TRUE(write_file_atomic(run_dir_ / "说明.txt", "not a picture"));
  choose_file(main_window::kBackgroundLabel, picture);
  ASSERT_TRUE(forms_->has_picture(canvas));
  const struct {
    std::string typed;
    bool shows;
  } steps[] = {{"", false}, {picture, true}, {missing, false}, {picture, true}, {text_file, false}, {picture, true}};
  for (const auto& step : steps) {
    SCOPED_TRACE("typed: " + step.typed);
    designer::forget_design_information(*forms_);
    edit(9, step.typed.c_str());
    EXPECT_EQ(forms_->has_picture(canvas), step.shows);
    EXPECT_EQ(utf8(state().page_background_picture_path), step.typed);
    EXPECT_EQ(holds_text(page(), ("背景图片=\"" + step.typed + "\"").c_str()), !step.typed.empty()) << utf8(page());
    if (step.typed.empty() || step.shows) {
      EXPECT_EQ(information(), "");
    } else {
      EXPECT_NE(information().find(step.typed), std::string::npos) << information();
    }
  }
  // The row typed as it stands: the picture gone from the disk meanwhile is
  // not looked for.
  std::filesystem::remove(picture);
  designer::forget_design_information(*forms_);
  edit(9, picture.c_str());
  EXPECT_TRUE(forms_->has_picture(canvas));
  EXPECT_EQ(information(), "");
}

// A cancelled dialog changes nothing and writes nothing; a picture that
// cannot be read is reported, and the old picture and path stay.
TEST_F(PropertyEditors, PictureAndMediaFiles) {
  const ComponentRef picture_box = put(K::picture_box, 10, 10, 80, 60);
  const ComponentRef player = put(K::player, 10, 100, 200, 60);
  set_modes(true, false);
  regenerate();
  select(picture_box);
  const std::filesystem::path file = picture_file("图 1.png");
  choose_file(main_window::kPictureLabel, file);
  EXPECT_TRUE(forms_->has_picture(picture_box));
  EXPECT_EQ(cell(8), gb(file.string()));
  EXPECT_EQ(record(K::picture_box, 1),
            "图片框1|" + hwnd(picture_box) + "|10|10|80|60|真|XXX|" + file.string() + "|XXX");
  EXPECT_TRUE(holds_text(page(), (" src=\"" + file.string() + "\"").c_str()));
  const Text page_before = page();
  const std::string record_before = record(K::picture_box, 1);
  for (const std::optional<std::filesystem::path>& answer :
       {std::optional<std::filesystem::path>(), std::optional<std::filesystem::path>(run_dir_ / "无此文件.png")}) {
    SCOPED_TRACE(answer ? "unreadable" : "cancelled");
    std::filesystem::remove(preview_file());
    choose_file(main_window::kPictureLabel, answer);
    EXPECT_TRUE(forms_->has_picture(picture_box));
    EXPECT_EQ(cell(8), gb(file.string()));
    EXPECT_EQ(record(K::picture_box, 1), record_before);
    EXPECT_EQ(page(), page_before);
    EXPECT_FALSE(std::filesystem::exists(preview_file()));
  }
  EXPECT_NE(information().find("无此文件.png"), std::string::npos) << information();
  // A player's media file is not read: its path goes in as it is.
  select(player);
  choose_file(main_window::kMovieAddressLabel, std::filesystem::path("/影片/第 一.avi"));
  EXPECT_EQ(utf8(cell(7)), "/影片/第 一.avi");
  EXPECT_EQ(record(K::player, 1),
            "播放器1|" + hwnd(player) + "|10|100|200|60|真|/影片/第 一.avi|1|20|正常面板|真|假|假");
  EXPECT_TRUE(holds_text(page(), " src=\"/影片/第 一.avi\""));
  EXPECT_EQ(utf8(page()), utf8(regenerate()));
}

class ComboItemsDialog : public PropertyEditors {
 protected:
  ComponentRef dialog(std::string_view name) { return control(*forms_, WindowId::combo_items, name); }
  std::vector<std::string> items() {
    std::vector<std::string> out;
    for (const Text& t : forms_->items(dialog(combo_items_window::kItemList))) out.push_back(utf8(t));
    return out;
  }
  int current() { return get(dialog(combo_items_window::kItemList), Prop::current_item); }
  void type(const char* text) { forms_->set_text(dialog(combo_items_window::kItemBox), Prop::caption, gb(text)); }
  void click(std::string_view button) { driver_->click_button(dialog(button)); }
  // Opens the dialog from the grid's "添加" label, runs `steps` in it, and
  // returns once it has closed (the steps close it, or it is closed).
  void run_dialog(const std::function<void()>& steps) {
    QTimer::singleShot(0, [&] {
      steps();
      if (forms_->window_loaded(WindowId::combo_items)) forms_->destroy_window(WindowId::combo_items);
    });
    driver_->press(main(main_window::kComboItemsLabel), 2, 2);
    driver_->release(main(main_window::kComboItemsLabel), 2, 2);
    EXPECT_FALSE(forms_->window_loaded(WindowId::combo_items));
  }
};

TEST_F(ComboItemsDialog, InsertDeleteAndConfirm) {
  const ComponentRef combo = put(K::combo_box, 10, 10, 100, 20);
  state().design.combo_items = {new_combo_items(1)};
  set_modes(true, true);
  select(combo);
  edit(8, "城市");
  regenerate();
  run_dialog([&] {
    EXPECT_EQ(utf8(forms_->get_text(dialog(combo_items_window::kComboNameLabel), Prop::caption)), "组合框1");
    EXPECT_EQ(items(), (std::vector<std::string>{"项目"}));
    EXPECT_EQ(current(), 0);
    type("北京");
    click(combo_items_window::kInsertBeforeButton);  // before the current item
    EXPECT_EQ(items(), (std::vector<std::string>{"北京", "项目"}));
    EXPECT_EQ(current(), 0);
    type("上|海");
    forms_->set_int(dialog(combo_items_window::kItemList), Prop::current_item, 1);
    click(combo_items_window::kInsertAfterButton);  // after the last item
    EXPECT_EQ(items(), (std::vector<std::string>{"北京", "项目", "上｜海"}));
    EXPECT_EQ(current(), 2);
    EXPECT_EQ(forms_->get_text(dialog(combo_items_window::kItemBox), Prop::caption), "");
    forms_->set_int(dialog(combo_items_window::kItemList), Prop::current_item, 1);
    click(combo_items_window::kDeleteItemButton);  // the item count of the last insert (2) is current next
    EXPECT_EQ(items(), (std::vector<std::string>{"北京", "上｜海"}));
    EXPECT_EQ(current(), 1);
    click(combo_items_window::kOkButton);
  });
  EXPECT_EQ(state().design.combo_items, (std::vector<ComboItems>{items_of(gb("组合框1|北京|上｜海|"))}));
  // The options carry the combo box's title.
  EXPECT_TRUE(holds_text(page(),
                         "<组合框 名称=城市 样式=宽度:100px;高度:20px; >\r\n<选项  标题=城市 >\r\n北京\r\n"
                         "<选项  标题=城市 >\r\n上｜海\r\n</组合框>"))
      << utf8(page());
  EXPECT_TRUE(holds_text(preview(), "<OPTION"));
  // Opened again, the dialog shows what was stored; closed without "确定"
  // it stores nothing.
  const Text before = page();
  run_dialog([&] {
    EXPECT_EQ(items(), (std::vector<std::string>{"北京", "上｜海"}));
    click(combo_items_window::kDeleteItemButton);
  });
  EXPECT_EQ(state().design.combo_items, (std::vector<ComboItems>{items_of(gb("组合框1|北京|上｜海|"))}));
  EXPECT_EQ(page(), before);
}

// A pasted combo box has no entry: the list opens empty, inserting before
// inserts nothing, inserting after adds the first item, and deleting the
// only item disables inserting before.
TEST_F(ComboItemsDialog, AComboBoxWithoutItems) {
  const ComponentRef combo = put(K::combo_box, 10, 10, 100, 20);
  set_modes(false, true);
  select(combo);
  run_dialog([&] {
    EXPECT_TRUE(items().empty());
    EXPECT_FALSE(get(dialog(combo_items_window::kInsertBeforeButton), Prop::disabled));
    type("甲");
    click(combo_items_window::kInsertBeforeButton);
    EXPECT_TRUE(items().empty());
    type("乙");
    click(combo_items_window::kInsertAfterButton);
    EXPECT_EQ(items(), (std::vector<std::string>{"乙"}));
    click(combo_items_window::kDeleteItemButton);
    EXPECT_TRUE(items().empty());
    EXPECT_TRUE(get(dialog(combo_items_window::kInsertBeforeButton), Prop::disabled));
    click(combo_items_window::kOkButton);
  });
  EXPECT_EQ(state().design.combo_items, (std::vector<ComboItems>{items_of(gb("组合框1|"))}));
}

// An item typed with a character GB2312 cannot store is not added (it
// would reach the page as "?"): the box keeps the text and the information
// pane names the character.
TEST_F(ComboItemsDialog, AnItemGb2312CannotHoldIsNotAdded) {
  const ComponentRef combo = put(K::combo_box, 10, 10, 100, 20);
  state().design.combo_items = {new_combo_items(1)};
  set_modes(false, true);
  select(combo);
  run_dialog([&] {
    auto* box = qobject_cast<QPlainTextEdit*>(forms_->widget(dialog(combo_items_window::kItemBox)));
    ASSERT_NE(box, nullptr);
    for (std::string_view button : {combo_items_window::kInsertBeforeButton, combo_items_window::kInsertAfterButton}) {
      box->setPlainText(QString::fromUtf8("价格 ✓"));
      click(button);
      EXPECT_EQ(items(), (std::vector<std::string>{"项目"}));
      EXPECT_FALSE(forms_->try_get_text(dialog(combo_items_window::kItemBox), Prop::caption).has_value());
      EXPECT_NE(information().find("U+2713"), std::string::npos) << information();
    }
    click(combo_items_window::kOkButton);
  });
  EXPECT_EQ(state().design.combo_items, (std::vector<ComboItems>{items_of(gb("组合框1|项目|"))}));
}

}  // namespace
}  // namespace corvane::app::testing
