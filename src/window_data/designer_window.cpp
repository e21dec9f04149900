// The designer window with the canvas that stands for the page
// body, the start page, the resize handles and the hidden templates from
// which design components are copied.
#include "window_data/designer_window.h"
#include "window_data/control_rows.h"
#include "window_data/all_windows.h"
#include "model/kinds.h"

namespace corvane::window_data {

namespace {

using K = ControlKind;

enum : int {
  kCanvas = 1,      // 窗口画板
  kStartPage = 4,   // 新建窗口_画板
  kStartGroup = 7,  // 分组框1
  kComponentMenu = 50,
};

// The canvas is the page's body: its colour is its own, never the main
// window's that the interface colours set.
constexpr ControlRow kSurfaceRows[] = {
    {kCanvas, K::drawing_panel, designer_window::kCanvas, {0, 0, 1216, 392}, "", {.back_colour = 15527148}},
    {2, K::hscroll, designer_window::kHorizontalScrollBar, {0, 392, 1240, 18}},
    {3, K::vscroll, designer_window::kVerticalScrollBar, {1216, -1, 18, 385}},
};
// Start page, over the canvas: one picture per dialect starts a new document.
constexpr ControlRow kStartPageRow = {kStartPage, K::drawing_panel, designer_window::kStartPage, {1, 0, 552, 392}};
// The start page's title, and the group of its pictures.
constexpr ControlRow kStartPageRows[] = {
    {5, K::label, "标签4", {0, 0, 550, 32}, "中文可视化网页开发环境", kFlat},
    {6, K::label, "标签5", {202, 30, 144, 43}, "Corvane", kFlat},
    // Shown while documents lie behind the start page: back to them as they were.
    {60, K::button, designer_window::kStartPageBack, {440, 40, 100, 28}, "返回文档", {.visible = false}},
    {kStartGroup, K::group_box, "分组框1", {6, 77, 533, 304}, "开发从这里开始"},
};

// The eight resize handles around the selected component, clockwise from
// the top-left; opposite handles share a colour: red, green, blue, yellow.
void add_handles(std::vector<ControlDef>& c) {
  constexpr int kHandleColours[] = {255, 255 * 256, 255 * 65536, 255 + 255 * 256};
  for (int i = 0; i < designer_window::kHandleCount; ++i) {
    const Extras look{.visible = false, .back_colour = kHandleColours[i % 4]};
    c.push_back(
        control_of({20 + i, K::drawing_panel, designer_window::handle(i + 1), {0, 0, 8, 8}, "", look}, kCanvas));
  }
}

// Templates of the eleven component kinds; hidden when the window is
// created, copied by placement.
void add_templates(std::vector<ControlDef>& c) {
  const ControlRow templates[] = {
      {30, K::label, template_name_utf8(ComponentKind::label), {696, 24, 32, 32}},
      {31, K::button, template_name_utf8(ComponentKind::button), {696, 64, 32, 32}, "按钮"},
      {32, K::edit_box, template_name_utf8(ComponentKind::edit_box), {696, 112, 32, 32}},
      {33, K::picture_box, template_name_utf8(ComponentKind::picture_box), {696, 152, 32, 24}},
      {34, K::grid, template_name_utf8(ComponentKind::table), {560, 80, 128, 96}},
      {35, K::radio_button, template_name_utf8(ComponentKind::radio_button), {680, 184, 59, 24}},
      {36, K::check_box, template_name_utf8(ComponentKind::check_box), {680, 216, 56, 24}},
      {37, K::combo_box, template_name_utf8(ComponentKind::combo_box), {688, 240, 56, 20}},
      {38, K::drawing_panel, template_name_utf8(ComponentKind::player), {696, 272, 32, 24}},
      {39, K::rich_edit, template_name_utf8(ComponentKind::text_box), {608, 200, 45, 48}},
      {40, K::label, template_name_utf8(ComponentKind::rectangle_bar), {568, 24, 40, 40}},
  };
  add_rows(c, templates, kCanvas);
}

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
  add_rows(c, kSurfaceRows);
  c.push_back(control_of(kStartPageRow, kCanvas));
  add_rows(c, kStartPageRows, kStartPage);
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

  add_handles(c);
  add_templates(c);

  // The component menu of a right press on a component.
  c.push_back(control_of({kComponentMenu, K::popup_menu, designer_window::kComponentMenu}));
  add_menu_items(c, kComponentMenu, kComponentMenu + 1, designer_window::kComponentMenuItems);
  return w;
}

}  // namespace

const WindowDef& designer_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
