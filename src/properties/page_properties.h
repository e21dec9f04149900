// The page's rows of the property grid "高级表格1".
#pragma once

#include <vector>

#include "common/text.h"
#include "platform/forms.h"

namespace corvane::properties {

// One row of the grid: its caption (column 0) and value (column 1).
struct RowText {
  Text caption;
  Text value;
  friend bool operator==(const RowText&, const RowText&) = default;
};

// What the page shows: the canvas's place and size, the page title (the
// designer window's caption), its visibility, the colour text and the
// background picture path.
struct PageView {
  int left = 0, top = 0, width = 0, height = 0;
  Text title;
  bool visible = true;
  Text colour_text;
  Text picture_path;
};

// Rows 0 to 10 of the grid for the page: the header "属性" / "属性值", then
// 名称, 左边, 上边, 宽度, 高度, 标题, 可视, 背景颜色, 背景图片, 窗口类名.
std::vector<RowText> page_property_rows(const PageView& page);

// The page as it is kept: its size, colour and background picture path
// (the canvas's size and colour before a page has its own), its place on
// the canvas and its title as the designer window shows them.
PageView canvas_page_view(platform::Forms& forms);

// Resets the grid to its design-time state, writes the rows of `page` and
// hides every per-kind editor control; the grid has no target. Changes no
// program state beyond that: the start page shows a new page's rows so.
void show_page_rows(platform::Forms& forms, const PageView& page);

// Resets the grid to its design-time state and writes the page's rows from
// canvas_page_view; a page without a colour yet takes the canvas's own
// (page_background_colour, not carried), and the canvas shows the page's.
// Hides every per-kind editor control and the eight resize handles, then
// shows "底色颜色选择器" and "添加背景标签". The page becomes the grid's
// target, its rows live.
void show_page_properties(platform::Forms& forms);

// The page takes `colour` ("#RRGGBB", of `rgb`) as its own, which its body
// tag carries (page_background_colour): the canvas and "底色颜色选择器" show
// it and the page source's body tag says it.
void take_page_colour(platform::Forms& forms, const Text& colour, int rgb);

// While no HTML page's design is in front (another dialect's tab): the grid
// disabled and emptied but for its header, no editor control over its rows
// and its rows not live, so that nothing chosen or typed there reaches a
// page or component not shown. The next fill makes them live again.
void idle_property_grid(platform::Forms& forms);

// Before the grid's rows are written for its target: hides the editor
// controls laid over the value cells but those that serve the target's kind
// and have no focus (show_editors_over_rows, which follows, places or hides
// them), and the picture dialog.
void hide_editors_before_refill(platform::Forms& forms);

// The editor controls of what the grid shows, each over its row while the
// whole row shows among the grid's visible cells and hidden while it is
// scrolled away, so that none lies over the event list, the grid's scroll
// bar or another row; the texts of their rows end short of them. Runs after
// every fill, scroll of the grid and layout of its page.
void show_editors_over_rows(platform::Forms& forms);

}  // namespace corvane::properties
