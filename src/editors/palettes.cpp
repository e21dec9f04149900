#include "editors/palettes.h"

#include "editors/css_hints.h"
#include "editors/hint_controls.h"
#include "editors/html_hints.h"
#include "editors/pictures.h"
#include "forms/main_window.h"
#include "ui/controls.h"

namespace corvane::editors {

using platform::EventArgs;
using platform::EventKind;

namespace {

struct PaletteNames {
  HintEditor editor;
  std::string_view chart, picker, red, green, blue, combined;
};
constexpr PaletteNames kHtmlPalette = {HintEditor::html, "HTML_图片框", "HTML_颜色选择器",
                                       "HTML_标签红", "HTML_标签绿", "HTML_标签蓝", "合值_编辑框"};
constexpr PaletteNames kCssPalette = {HintEditor::css, "CSS_图片框", "CSS_颜色选择器",
                                      "CSS_标签红", "CSS_标签绿", "CSS_标签蓝", "CSS_合值_编辑框"};
constexpr PaletteNames kJsPalette = {HintEditor::js, "JS_图片框", "CSS_颜色选择器1",
                                     "CSS_标签红1", "CSS_标签绿1", "CSS_标签蓝1", "CSS_合值_编辑框1"};

void bind_palette(platform::Forms& f, const PaletteNames& p, PickStep pick) {
  auto picked = [&f, p, pick](int rgb) {
    const PaletteLabels labels{ui::main_control(f, p.red), ui::main_control(f, p.green),
                               ui::main_control(f, p.blue), ui::main_control(f, p.combined)};
    pick_colour(f, hint_controls_of(f, p.editor), labels, rgb, pick);
  };
  f.bind(WindowId::main, gb(p.chart), EventKind::left_down,
         [picked](EventArgs& a) { picked(chart_colour(a.x, a.y)); });
  f.bind(WindowId::main, gb(p.picker), EventKind::colour_chosen,
         [picked](EventArgs& a) { picked(a.index); });
}

}  // namespace

void show_hint_pictures(platform::Forms& f) {
  const std::string bmp = chart_bmp();
  for (std::string_view chart : {"HTML_图片框", "CSS_图片框", "JS_图片框"})
    f.set_picture(ui::main_control(f, chart), bmp);
  const std::vector<std::string> pictures = hint_list_pictures();
  for (std::string_view list : {main_window::kHtmlHintList, main_window::kCssHintList, main_window::kJsHintList})
    f.set_item_pictures(ui::main_control(f, list), pictures);
}

void bind_palettes(platform::Forms& f) {
  bind_palette(f, kHtmlPalette, html_palette_write);
  bind_palette(f, kCssPalette, css_palette_write);
  // The script palette writes the colour as a quoted string and ";".
  bind_palette(f, kJsPalette, js_palette_write);
}

}  // namespace corvane::editors
