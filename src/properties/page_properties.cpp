#include "properties/page_properties.h"

#include <string>

#include "model/program_state.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::Forms;
using platform::Prop;
using namespace ui;

std::vector<GridRow> page_property_rows(const PageView& page) {
  const Text yes_no = page.visible ? GB("真") : GB("假");
  return {
      {GB("属性"), GB("属性值")},
      {GB("名称"), GB("窗口")},
      {GB("左边"), std::to_string(page.left)},
      {GB("上边"), std::to_string(page.top)},
      {GB("宽度"), std::to_string(page.width)},
      {GB("高度"), std::to_string(page.height)},
      {GB("标题"), page.title},
      {GB("可视"), yes_no},
      {GB("背景颜色"), page.colour_text},
      {GB("背景图片"), page.picture_path},
      {GB("窗口类名"), GB("窗口")},
  };
}

void hide_property_editors(Forms& f) {
  for (std::string_view name :
       {"底色颜色选择器", "添加背景标签", "影片地址标签", "添加图片通用对话框", "边框颜色选择器",
        "左上颜色选择器", "右下颜色选择器", "背景颜色选择器", "样式组合框", "自动播放组合框",
        "循环组合框", "隐藏画面组合框", "按钮方式组合框", "输入方式组合框", "添加组合框项目标签",
        "字体组合框", "文字型号组合框", "添加图片标签", "矩形条_颜色选择器", "文本颜色选择器"}) {
    set_visible(f, main_control(f, name), false);
  }
}

void show_page_properties(Forms& f) {
  // The canvas's own colour, not whatever the screen shows under the mouse
  // (another window, a component or the background picture).
  const ComponentRef grid = main_control(f, "高级表格1");
  const ComponentRef canvas = designer_control(f, "窗口画板");
  const int canvas_colour = f.get_int(canvas, Prop::back_colour);
  const Text colour = colour_text(canvas_colour);
  f.reset_grid(grid);
  state().grid_target = {};
  state().page_background_colour = colour + std::to_string(canvas_colour);
  PageView page;
  page.left = f.get_int(canvas, Prop::left);
  page.top = f.get_int(canvas, Prop::top);
  page.width = f.get_int(canvas, Prop::width);
  page.height = f.get_int(canvas, Prop::height);
  page.title = f.get_text(kDesignerWindowRef, Prop::caption);
  page.visible = f.get_bool(canvas, Prop::visible);
  page.colour_text = colour;
  page.picture_path = state().page_background_picture_path;
  const std::vector<GridRow> rows = page_property_rows(page);
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    f.set_grid_cell(grid, row, 0, rows[row].caption);
    f.set_grid_cell(grid, row, 1, rows[row].value);
  }
  hide_property_editors(f);
  for (int i = 1; i <= 8; ++i) {
    set_visible(f, designer_control(f, "画板" + std::to_string(i)), false);
  }
  set_visible(f, main_control(f, "底色颜色选择器"), true);
  set_visible(f, main_control(f, "添加背景标签"), true);
}

}  // namespace corvane::properties
