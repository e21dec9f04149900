#include "properties/property_editors.h"

#include <array>
#include <string>

#include "common/colour.h"
#include "common/files.h"
#include "designer/component_state.h"
#include "designer/page_source.h"
#include "window_data/designer_window.h"
#include "window_data/main_window.h"
#include "model/design_records.h"
#include "model/kind_table.h"
#include "model/program_state.h"
#include "properties/combo_items_dialog.h"
#include "properties/fill_properties.h"
#include "properties/page_properties.h"
#include "properties/source_patch.h"
#include "properties/record_update.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

// An editor control, the kind it serves (none: the page), the grid row it
// lies over and the property its value sets.
struct EditorUse {
  std::string_view control;  // UTF-8
  std::optional<ComponentKind> kind;
  int row;
  PatchProperty property;
};

// The dialog a file chooser opens, and its title.
struct FileChooser {
  GridEditor editor;
  std::string_view dialog;  // UTF-8
  std::string_view title;   // UTF-8
};

constexpr FileChooser kFileChoosers[] = {
    {GridEditor::background_file, main_window::kBackgroundDialog, "请选择背景图片的路劲"},
    {GridEditor::picture_file, main_window::kPictureDialog, "请添加图片的地址"},
    {GridEditor::movie_file, main_window::kMovieDialog, "请添加影片的地址"},
};

// The page's properties its editors set in the body line.
PatchProperty page_patch_property(Property p) {
  return p == Property::picture_path ? PatchProperty::picture_path : PatchProperty::background_colour;
}

// The editors of one role, from the property each serves; built once.
const std::vector<EditorUse>& editor_uses(EditorRole role) {
  static const std::array<std::vector<EditorUse>, 5> uses = [] {
    std::array<std::vector<EditorUse>, 5> t;
    for (const main_window::GridEditorControl& c : main_window::kGridEditors) {
      const EditorRole r = editor_role(c.editor);
      if (r != EditorRole::choice && r != EditorRole::colour && r != EditorRole::file) continue;
      const EditorTarget target = editor_target(c.editor);
      const PatchProperty property =
          target.kind ? patch_property_of(*target.kind, target.property).value() : page_patch_property(target.property);
      t[static_cast<size_t>(r)].push_back({c.name, target.kind, target.row, property});
    }
    return t;
  }();
  return uses[static_cast<size_t>(role)];
}

const EditorUse* find_use(EditorRole role, std::string_view control) {
  for (const EditorUse& u : editor_uses(role))
    if (u.control == control) return &u;
  return nullptr;
}

// The component the control serves, when the grid shows one of its kind.
std::optional<ShownComponent> served_component(Forms& f, const EditorUse& use) {
  const std::optional<ShownComponent> shown = shown_component(f);
  if (!shown || !use.kind || shown->kind != *use.kind) return std::nullopt;
  return shown;
}

// Whether the grid shows the page's rows live: never while the start page
// or another dialect's tab stands in front.
bool page_shown() {
  const GridTarget& target = state().selection.grid_target;
  return target.is_page() && target.editors_shown;
}

void write_row(Forms& f, int row, const Text& text) {
  f.set_grid_cell(ui::main_control(f, main_window::kPropertyGrid), row, 1, text);
}

// Shows the picture file `path` in `target`. A file that cannot be read is
// refused (false, the target as it was) or its path kept (the target without
// a picture), as `unread` says; a file that reads but is no picture the
// designer can show leaves the target without one, and the path is used all
// the same. The information pane says why whenever no picture shows.
bool load_picture(Forms& f, ComponentRef target, const Text& path, UnreadPicture unread) {
  const PictureShown shown = show_picture_file(f, target, path);
  if (shown == PictureShown::unread && unread == UnreadPicture::refused) {
    designer::show_information(f, GB("无法读取图片文件：") + path + GB("。图片和路径未改动。"));
    return false;
  }
  if (shown != PictureShown::shown) {
    f.set_picture(target, {});
    designer::show_information(f, GB("设计窗口无法显示图片文件：") + path + GB("，网页仍使用这个路径。"));
  }
  return true;
}

}  // namespace

PictureShown show_picture_file(Forms& f, ComponentRef target, const Text& path) {
  const std::optional<std::string> bytes = read_file(to_fs_path_or_raw_bytes(path), kMaxPictureFileBytes);
  if (!bytes) return PictureShown::unread;
  return f.set_picture(target, *bytes) ? PictureShown::shown : PictureShown::not_a_picture;
}

void apply_list_choice(Forms& f, std::string_view control) {
  const EditorUse* use = find_use(EditorRole::choice, control);
  if (!use) return;
  const std::optional<ShownComponent> shown = served_component(f, *use);
  if (!shown) return;
  update_design_record(f, shown->kind, shown->ref);
  const Text value = record_value(f.get_text(ui::main_control(f, control), Prop::caption));
  if (control == main_window::kInputModeCombo) designer::show_edit_box_mode(f, shown->ref, value);
  patch_component_source(f, shown->kind, shown->ref, {use->property, value});
}

void apply_colour_choice(Forms& f, std::string_view control, int rgb) {
  const EditorUse* use = find_use(EditorRole::colour, control);
  if (!use) return;
  const Text colour = colour_text(rgb);
  if (!use->kind) {
    if (!page_shown()) return;
    write_row(f, use->row, colour);
    take_page_colour(f, colour, rgb);
    return;
  }
  const std::optional<ShownComponent> shown = served_component(f, *use);
  if (!shown) return;
  write_row(f, use->row, colour);
  designer::show_colour_field(f, shown->kind, shown->ref, colour);
  update_design_record(f, shown->kind, shown->ref);
  patch_component_source(f, shown->kind, shown->ref, {use->property, colour});
}

void choose_property_file(Forms& f, std::string_view control) {
  const EditorUse* found = find_use(EditorRole::file, control);
  if (!found) return;
  const EditorUse& use = *found;
  const FileChooser* chooser = nullptr;
  for (const FileChooser& c : kFileChoosers)
    if (main_window::grid_editor_control(c.editor) == control) chooser = &c;
  if (!chooser) return;
  const std::optional<ShownComponent> shown = served_component(f, use);
  if (use.kind ? !shown : !page_shown()) return;
  const ComponentRef dialog = ui::main_control(f, chooser->dialog);
  f.set_text(dialog, Prop::title, gb(chooser->title));
  if (!f.run_file_dialog(dialog, false)) return;  // cancelled: nothing changes
  const Text path = f.get_text(dialog, Prop::file_name);
  if (path.empty()) return;

  if (!use.kind) {
    if (!take_page_picture(f, path, UnreadPicture::refused)) return;
    write_row(f, use.row, path);
    patch_page_source_property(f, {use.property, path});
    return;
  }
  if (shown->kind == ComponentKind::picture_box && !load_picture(f, shown->ref, path, UnreadPicture::refused)) return;
  write_row(f, use.row, record_value(path));
  update_design_record(f, shown->kind, shown->ref);
  patch_component_source(f, shown->kind, shown->ref, {use.property, record_value(path)});
}

bool take_page_picture(Forms& f, const Text& path, UnreadPicture unread) {
  const ComponentRef canvas = ui::designer_control(f, designer_window::kCanvas);
  if (path.empty()) {
    f.set_picture(canvas, {});
  } else if (!load_picture(f, canvas, path, unread)) {
    return false;
  }
  state().page_background_picture_path = path;
  return true;
}

void bind_property_editors(Forms& f) {
  for (const EditorUse& use : editor_uses(EditorRole::choice)) {
    f.bind(WindowId::main, gb(use.control), EventKind::item_selected,
           [&f, control = use.control](EventArgs&) { apply_list_choice(f, control); });
  }
  for (const EditorUse& use : editor_uses(EditorRole::colour)) {
    f.bind(WindowId::main, gb(use.control), EventKind::colour_chosen,
           [&f, control = use.control](EventArgs& a) { apply_colour_choice(f, control, a.index); });
  }
  for (const EditorUse& use : editor_uses(EditorRole::file)) {
    f.bind(WindowId::main, gb(use.control), EventKind::left_down,
           [&f, control = use.control](EventArgs&) { choose_property_file(f, control); });
  }
  f.bind(WindowId::main, gb(main_window::kComboItemsLabel), EventKind::left_down,
         [&f](EventArgs&) { open_combo_items_dialog(f); });
}

}  // namespace corvane::properties
