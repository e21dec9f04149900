#include "properties/property_editors.h"

#include <string>

#include "codegen/attribute_text.h"
#include "common/colour.h"
#include "common/files.h"
#include "designer/page_source.h"
#include "model/design_records.h"
#include "model/program_state.h"
#include "properties/combo_items_dialog.h"
#include "properties/fill_properties.h"
#include "properties/property_patch.h"
#include "properties/record_update.h"
#include "ui/controls.h"

namespace corvane::properties {

using platform::EventArgs;
using platform::EventKind;
using platform::Forms;
using platform::Prop;

namespace {

// The largest picture file read into the designer.
constexpr std::size_t kMaxPictureBytes = 32u * 1024u * 1024u;

// An editor control, the kind it serves (none: the page), the grid row it
// lies over and the property its value sets.
struct EditorUse {
  std::string_view control;  // UTF-8
  std::optional<ComponentKind> kind;
  int row;
  PatchProperty property;
};

constexpr EditorUse kChoiceBoxes[] = {
    {"输入方式组合框", ComponentKind::edit_box, 7, PatchProperty::input_mode},
    {"按钮方式组合框", ComponentKind::button, 8, PatchProperty::button_type},
    {"样式组合框", ComponentKind::player, 10, PatchProperty::control_style},
    {"自动播放组合框", ComponentKind::player, 11, PatchProperty::autostart},
    {"循环组合框", ComponentKind::player, 12, PatchProperty::loop},
    {"隐藏画面组合框", ComponentKind::player, 13, PatchProperty::hidden},
    {"字体组合框", ComponentKind::text_box, 8, PatchProperty::font_face},
    {"文字型号组合框", ComponentKind::text_box, 9, PatchProperty::font_size},
};

constexpr EditorUse kColourPickers[] = {
    {"边框颜色选择器", ComponentKind::table, 13, PatchProperty::border_colour},
    {"左上颜色选择器", ComponentKind::table, 14, PatchProperty::light_border_colour},
    {"右下颜色选择器", ComponentKind::table, 15, PatchProperty::dark_border_colour},
    {"背景颜色选择器", ComponentKind::table, 16, PatchProperty::background_colour},
    {"文本颜色选择器", ComponentKind::text_box, 7, PatchProperty::text_colour},
    {"矩形条_颜色选择器", ComponentKind::rectangle_bar, 7, PatchProperty::background_colour},
    {"底色颜色选择器", std::nullopt, 8, PatchProperty::background_colour},
};

struct FileChooser {
  EditorUse use;
  std::string_view dialog;  // UTF-8
  std::string_view title;   // UTF-8
};

constexpr FileChooser kFileChoosers[] = {
    {{"添加背景标签", std::nullopt, 9, PatchProperty::picture_path}, "添加背景通用对话框", "请选择背景图片的路劲"},
    {{"添加图片标签", ComponentKind::picture_box, 8, PatchProperty::picture_path}, "添加图片通用对话框",
     "请添加图片的地址"},
    {{"影片地址标签", ComponentKind::player, 7, PatchProperty::media_path}, "影片地址通用对话框",
     "请添加影片的地址"},
};

template <size_t N>
const EditorUse* find_use(const EditorUse (&uses)[N], std::string_view control) {
  for (const EditorUse& u : uses)
    if (u.control == control) return &u;
  return nullptr;
}

// The component the control serves, when the grid shows one of its kind.
std::optional<ShownComponent> served_component(Forms& f, const EditorUse& use) {
  const std::optional<ShownComponent> shown = shown_component(f);
  if (!shown || !use.kind || shown->kind != *use.kind) return std::nullopt;
  return shown;
}

bool page_shown() { return state().grid_target.is_page(); }

void write_row(Forms& f, int row, const Text& text) {
  f.set_grid_cell(ui::main_control(f, "高级表格1"), row, 1, text);
}

// Shows the picture file `path` in `target`. False, with the information
// pane saying why and the target as it was, when the file cannot be read. A
// file that reads but is no picture the designer can show leaves the target
// without one, and the path is used all the same.
bool load_picture(Forms& f, ComponentRef target, const Text& path) {
  const std::optional<std::string> bytes = read_file(path_from_text(path), kMaxPictureBytes);
  if (!bytes) {
    designer::show_information(f, GB("无法读取图片文件：") + path + GB("。图片和路径未改动。"));
    return false;
  }
  if (!f.set_picture(target, *bytes)) {
    f.set_picture(target, {});
    designer::show_information(f, GB("设计窗口无法显示图片文件：") + path + GB("，网页仍使用这个路径。"));
  }
  return true;
}

}  // namespace

void apply_list_choice(Forms& f, std::string_view control) {
  const EditorUse* use = find_use(kChoiceBoxes, control);
  if (!use) return;
  const std::optional<ShownComponent> shown = served_component(f, *use);
  if (!shown) return;
  update_design_record(f, shown->kind, shown->ref);
  const Text value = record_value(f.get_text(ui::main_control(f, control), Prop::caption));
  patch_component_source(f, shown->kind, shown->ref, {use->property, value});
}

void apply_colour_choice(Forms& f, std::string_view control, int rgb) {
  const EditorUse* use = find_use(kColourPickers, control);
  if (!use) return;
  const Text colour = colour_text(rgb);
  if (!use->kind) {
    if (!page_shown()) return;
    ProgramState& s = state();
    const ComponentRef canvas = ui::designer_control(f, "窗口画板");
    write_row(f, use->row, colour);
    f.set_int(canvas, Prop::back_colour, rgb);
    s.page_background_colour = colour + std::to_string(f.get_int(canvas, Prop::back_colour));
    s.page_background_colour_attr = GB(" 背景颜色=") + colour;
    patch_page_source_property(f, {use->property, colour});
    return;
  }
  const std::optional<ShownComponent> shown = served_component(f, *use);
  if (!shown) return;
  write_row(f, use->row, colour);
  if (shown->kind == ComponentKind::rectangle_bar) f.set_int(shown->ref, Prop::back_colour, rgb);
  update_design_record(f, shown->kind, shown->ref);
  patch_component_source(f, shown->kind, shown->ref, {use->property, colour});
}

void choose_property_file(Forms& f, std::string_view control) {
  const FileChooser* chooser = nullptr;
  for (const FileChooser& c : kFileChoosers)
    if (c.use.control == control) chooser = &c;
  if (!chooser) return;
  const EditorUse& use = chooser->use;
  const std::optional<ShownComponent> shown = served_component(f, use);
  if (use.kind ? !shown : !page_shown()) return;
  const ComponentRef dialog = ui::main_control(f, chooser->dialog);
  f.set_text(dialog, Prop::title, gb(chooser->title));
  if (!f.run_file_dialog(dialog, false)) return;  // cancelled: nothing changes
  const Text path = f.get_text(dialog, Prop::file_name);
  if (path.empty()) return;

  if (!use.kind) {
    const ComponentRef canvas = ui::designer_control(f, "窗口画板");
    if (!load_picture(f, canvas, path)) return;
    ProgramState& s = state();
    write_row(f, use.row, path);
    s.page_background_picture_attr = GB(" 背景图片=") + attribute_text(path, true);
    s.page_background_picture_path = path;
    patch_page_source_property(f, {use.property, path});
    return;
  }
  if (shown->kind == ComponentKind::picture_box && !load_picture(f, shown->ref, path)) return;
  write_row(f, use.row, record_value(path));
  update_design_record(f, shown->kind, shown->ref);
  patch_component_source(f, shown->kind, shown->ref, {use.property, record_value(path)});
}

void bind_property_editors(Forms& f) {
  for (const EditorUse& use : kChoiceBoxes) {
    f.bind(ui::kMainWindow, gb(use.control), EventKind::item_selected,
           [&f, control = use.control](EventArgs&) { apply_list_choice(f, control); });
  }
  for (const EditorUse& use : kColourPickers) {
    f.bind(ui::kMainWindow, gb(use.control), EventKind::colour_chosen,
           [&f, control = use.control](EventArgs& a) { apply_colour_choice(f, control, a.index); });
  }
  for (const FileChooser& c : kFileChoosers) {
    f.bind(ui::kMainWindow, gb(c.use.control), EventKind::left_down,
           [&f, control = c.use.control](EventArgs&) { choose_property_file(f, control); });
  }
  f.bind(ui::kMainWindow, GB("添加组合框项目标签"), EventKind::left_down,
         [&f](EventArgs&) { open_combo_items_dialog(f); });
}

}  // namespace corvane::properties
