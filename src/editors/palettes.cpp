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

void bind_palette(platform::Forms& f, HintEditor editor, const main_window::PaletteParts& p, PickStep pick) {
  auto picked = [&f, editor, p, pick](int rgb) {
    const PaletteLabels labels{ui::main_control(f, p.red), ui::main_control(f, p.green), ui::main_control(f, p.blue),
                               ui::main_control(f, p.combined)};
    pick_colour(f, hint_controls_of(f, editor), labels, rgb, pick);
  };
  f.bind(WindowId::main, gb(p.chart), EventKind::left_down, [picked](EventArgs& a) { picked(chart_colour(a.x, a.y)); });
  f.bind(WindowId::main, gb(p.picker), EventKind::colour_chosen, [picked](EventArgs& a) { picked(a.index); });
}

}  // namespace

void show_hint_pictures(platform::Forms& f) {
  const std::string bmp = chart_bmp();
  for (const main_window::PaletteParts& p : main_window::kPaletteParts)
    f.set_picture(ui::main_control(f, p.chart), bmp);
  const std::vector<std::string> pictures = hint_list_pictures();
  for (std::string_view list : {main_window::kHtmlHintList, main_window::kCssHintList, main_window::kJsHintList})
    f.set_item_pictures(ui::main_control(f, list), pictures);
}

void bind_palettes(platform::Forms& f) {
  bind_palette(f, HintEditor::html, main_window::kPaletteParts[0], html_palette_write);
  bind_palette(f, HintEditor::css, main_window::kPaletteParts[1], css_palette_write);
  // The script palette writes the colour as a quoted string and ";".
  bind_palette(f, HintEditor::js, main_window::kPaletteParts[2], js_palette_write);
}

}  // namespace corvane::editors
