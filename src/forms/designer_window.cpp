// The designer window with the canvas that stands for the page
// body, the start page, the resize handles and the hidden templates from
// which design components are copied.
#include "forms/designer_window.h"
#include "forms/windows.h"
#include "model/kinds.h"

namespace corvane::forms {

namespace {

using K = ControlKind;

enum : int {
  kCanvas = 1,      // 窗口画板
  kStartPage = 4,   // 新建窗口_画板
  kStartGroup = 7,  // 分组框1
  kComponentMenu = 50,
};

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::designer),
              .name = "设计窗口",
              .caption = "无标题",
              .left = 50,
              .top = 50,
              .width = 1248,
              .height = 460,
              .child = true};
  auto& c = w.controls;

  // The canvas is the page's body: its colour is its own, never the main
  // window's that the interface colours set.
  c.push_back({.number = kCanvas,
               .name = designer_window::kCanvas,
               .kind = K::drawing_panel,
               .left = 0,
               .top = 0,
               .width = 1216,
               .height = 392,
               .back_colour = 15527148});
  c.push_back({.number = 2,
               .name = designer_window::kHorizontalScrollBar,
               .kind = K::hscroll,
               .left = 0,
               .top = 392,
               .width = 1240,
               .height = 18});
  c.push_back({.number = 3,
               .name = designer_window::kVerticalScrollBar,
               .kind = K::vscroll,
               .left = 1216,
               .top = -1,
               .width = 18,
               .height = 385});

  // Start page: one picture per dialect starts a new document.
  c.push_back({.number = kStartPage,
               .name = designer_window::kStartPage,
               .kind = K::drawing_panel,
               .parent = kCanvas,
               .left = 1,
               .top = 0,
               .width = 552,
               .height = 392});
  c.push_back({.number = 5,
               .name = "标签4",
               .kind = K::label,
               .parent = kStartPage,
               .left = 0,
               .top = 0,
               .width = 550,
               .height = 32,
               .caption = "中文可视化网页开发环境",
               .border = 0});
  c.push_back({.number = 6,
               .name = "标签5",
               .kind = K::label,
               .parent = kStartPage,
               .left = 202,
               .top = 30,
               .width = 144,
               .height = 43,
               .caption = "Corvane",
               .border = 0});
  // Shown while documents lie behind the start page: back to them as they were.
  c.push_back({.number = 60,
               .name = designer_window::kStartPageBack,
               .kind = K::button,
               .parent = kStartPage,
               .left = 440,
               .top = 40,
               .width = 100,
               .height = 28,
               .caption = "返回文档",
               .visible = false});
  c.push_back({.number = kStartGroup,
               .name = "分组框1",
               .kind = K::group_box,
               .parent = kStartPage,
               .left = 6,
               .top = 77,
               .width = 533,
               .height = 304,
               .caption = "开发从这里开始"});
  // One picture per dialect, of one size, in rows of three spread evenly
  // over the group box, each with its caption centred below it.
  constexpr int kPictureWidth = 96, kPictureHeight = 110;
  constexpr int kColumns[] = {41, 218, 396};
  constexpr int kRows[] = {24, 160};
  static_assert(kDialectCount <= std::size(kColumns) * std::size(kRows), "the start page has room for every dialect");
  constexpr int kCount = static_cast<int>(kDialectCount);
  static_assert(8 + 2 * kCount <= 20, "the pictures and captions keep clear of the handles' numbers");
  int number = 8;
  for (const DialectFacts& d : kDialectFacts) {
    const designer_window::StartPictureControls& p = designer_window::kStartPictures[dialect_index(d.dialect)];
    const int left = kColumns[(number - 8) % 3], top = kRows[(number - 8) / 3];
    c.push_back({.number = number,
                 .name = p.picture,
                 .kind = K::picture_box,
                 .parent = kStartGroup,
                 .left = left,
                 .top = top,
                 .width = kPictureWidth,
                 .height = kPictureHeight});
    c.push_back({.number = number + kCount,
                 .name = p.caption,
                 .kind = K::label,
                 .parent = kStartGroup,
                 .left = left,
                 .top = top + kPictureHeight + 4,
                 .width = kPictureWidth,
                 .height = 20,
                 .caption = d.start.caption,
                 .border = 0,
                 .centred = true});
    ++number;
  }

  // The eight resize handles around the selected component, clockwise from
  // the top-left; opposite handles share a colour: red, green, blue, yellow.
  constexpr int kHandleColours[] = {255, 255 * 256, 255 * 65536, 255 + 255 * 256};
  number = 20;
  for (int i = 0; i < 8; ++i) {
    c.push_back({.number = number++,
                 .name = designer_window::kHandles[static_cast<size_t>(i)],
                 .kind = K::drawing_panel,
                 .parent = kCanvas,
                 .left = 0,
                 .top = 0,
                 .width = 8,
                 .height = 8,
                 .visible = false,
                 .back_colour = kHandleColours[i % 4]});
  }

  // Templates of the eleven component kinds; hidden when the window is
  // created, copied by placement.
  struct Template {
    int number;
    std::string_view name;
    ControlKind kind;
    int left, top, width, height;
    std::string_view caption;
  };
  const Template templates[] = {
      {30, template_name_utf8(ComponentKind::label), K::label, 696, 24, 32, 32, ""},
      {31, template_name_utf8(ComponentKind::button), K::button, 696, 64, 32, 32, "按钮"},
      {32, template_name_utf8(ComponentKind::edit_box), K::edit_box, 696, 112, 32, 32, ""},
      {33, template_name_utf8(ComponentKind::picture_box), K::picture_box, 696, 152, 32, 24, ""},
      {34, template_name_utf8(ComponentKind::table), K::grid, 560, 80, 128, 96, ""},
      {35, template_name_utf8(ComponentKind::radio_button), K::radio_button, 680, 184, 59, 24, ""},
      {36, template_name_utf8(ComponentKind::check_box), K::check_box, 680, 216, 56, 24, ""},
      {37, template_name_utf8(ComponentKind::combo_box), K::combo_box, 688, 240, 56, 20, ""},
      {38, template_name_utf8(ComponentKind::player), K::drawing_panel, 696, 272, 32, 24, ""},
      {39, template_name_utf8(ComponentKind::text_box), K::rich_edit, 608, 200, 45, 48, ""},
      {40, template_name_utf8(ComponentKind::rectangle_bar), K::label, 568, 24, 40, 40, ""},
  };
  for (const Template& t : templates) {
    c.push_back({.number = t.number,
                 .name = t.name,
                 .kind = t.kind,
                 .parent = kCanvas,
                 .left = t.left,
                 .top = t.top,
                 .width = t.width,
                 .height = t.height,
                 .caption = t.caption});
  }

  // The component menu of a right press on a component.
  c.push_back({.number = kComponentMenu, .name = designer_window::kComponentMenu, .kind = K::popup_menu});
  number = kComponentMenu + 1;
  for (std::string_view item : designer_window::kComponentMenuItems) {
    c.push_back({.number = number++, .name = item, .kind = K::menu_item, .parent = kComponentMenu, .caption = item});
  }
  return w;
}

}  // namespace

const WindowDef& designer_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::forms
