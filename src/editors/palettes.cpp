/*
 * Brings both ways of picking a colour to one call of pick_colour: a chart press is first turned
 * into a colour by chart_colour, while the picker brings its own. The same dialects also get their
 * pictures here, made once and handed to each control.
 */
#include "editors/palettes.h"

#include "editors/hint_controls.h"
#include "editors/hint_editors.h"
#include "editors/pictures.h"
#include "window_data/main_window.h"
#include "ui/controls.h"

namespace corvane::editors {

using platform::EventArgs;
using platform::EventKind;

namespace {

// The handlers run after this call returns, so they hold copies of `p` and `pick`; `f` is held by
// reference and must outlive them.
void bind_palette(platform::Forms& f, Dialect editor, const main_window::PaletteParts& p, PickStep pick) {
  auto picked = [&f, editor, p, pick](int rgb) {
    const PaletteLabels labels{ui::main_control(f, p.red), ui::main_control(f, p.green), ui::main_control(f, p.blue),
                               ui::main_control(f, p.combined)};
    pick_colour(f, hint_controls_of(f, editor), labels, rgb, pick);
  };
  f.bind(WindowId::main, gb(p.chart), EventKind::left_down, [picked](EventArgs& a) { picked(chart_colour(a.x, a.y)); });
  // Here a.index carries the colour itself, not a position.
  f.bind(WindowId::main, gb(p.picker), EventKind::colour_chosen, [picked](EventArgs& a) { picked(a.index); });
}

}  // namespace

void show_hint_pictures(platform::Forms& f) {
  const std::string bmp = chart_bmp();
  for (Dialect d : kHintDialects)
    f.set_picture(ui::main_control(f, main_window::dialect_controls(d).palette_parts.chart), bmp);
  const std::vector<std::string> pictures = hint_list_pictures();
  for (Dialect d : kHintDialects)
    f.set_item_pictures(ui::main_control(f, main_window::dialect_controls(d).hint_list), pictures);
}

void bind_palettes(platform::Forms& f) {
  for (Dialect d : kHintDialects)
    bind_palette(f, d, main_window::dialect_controls(d).palette_parts, hint_editor_steps(d)->pick);
}

}  // namespace corvane::editors
