// The names of the main window's controls that the handlers reach (UTF-8),
// one constant per control: the window's definition (window_data/main_window.cpp)
// and every handler use these, so that a name is written once. The toolbars'
// buttons are numbered by the enums below.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "model/dialect.h"
#include "model/kinds.h"
#include "model/properties.h"

namespace corvane::main_window {

// The property grid and the editor controls laid over its value cells.
inline constexpr std::string_view kPropertyGrid = "高级表格1";
inline constexpr std::string_view kPageColourPicker = "底色颜色选择器";
inline constexpr std::string_view kBackgroundLabel = "添加背景标签";
inline constexpr std::string_view kMovieAddressLabel = "影片地址标签";
inline constexpr std::string_view kBorderColourPicker = "边框颜色选择器";
inline constexpr std::string_view kTopLeftColourPicker = "左上颜色选择器";
inline constexpr std::string_view kBottomRightColourPicker = "右下颜色选择器";
inline constexpr std::string_view kBackColourPicker = "背景颜色选择器";
inline constexpr std::string_view kStyleCombo = "样式组合框";
inline constexpr std::string_view kAutoPlayCombo = "自动播放组合框";
inline constexpr std::string_view kLoopCombo = "循环组合框";
inline constexpr std::string_view kHiddenCombo = "隐藏画面组合框";
inline constexpr std::string_view kButtonTypeCombo = "按钮方式组合框";
inline constexpr std::string_view kInputModeCombo = "输入方式组合框";
inline constexpr std::string_view kComboItemsLabel = "添加组合框项目标签";
inline constexpr std::string_view kFontCombo = "字体组合框";
inline constexpr std::string_view kFontSizeCombo = "文字型号组合框";
inline constexpr std::string_view kPictureLabel = "添加图片标签";
inline constexpr std::string_view kBarColourPicker = "矩形条_颜色选择器";
inline constexpr std::string_view kTextColourPicker = "文本颜色选择器";

// The control of each editor laid over the grid (model/kind_table.h says
// which kind's property and row it serves).
struct GridEditorControl {
  GridEditor editor;
  std::string_view name;
};
inline constexpr std::array<GridEditorControl, kGridEditorCount - 1> kGridEditors = {{
    {GridEditor::input_mode, kInputModeCombo},
    {GridEditor::button_type, kButtonTypeCombo},
    {GridEditor::style, kStyleCombo},
    {GridEditor::auto_play, kAutoPlayCombo},
    {GridEditor::loop, kLoopCombo},
    {GridEditor::hidden, kHiddenCombo},
    {GridEditor::font, kFontCombo},
    {GridEditor::font_size, kFontSizeCombo},
    {GridEditor::text_colour, kTextColourPicker},
    {GridEditor::bar_colour, kBarColourPicker},
    {GridEditor::border_colour, kBorderColourPicker},
    {GridEditor::top_left_colour, kTopLeftColourPicker},
    {GridEditor::bottom_right_colour, kBottomRightColourPicker},
    {GridEditor::back_colour, kBackColourPicker},
    {GridEditor::page_colour, kPageColourPicker},
    {GridEditor::picture_file, kPictureLabel},
    {GridEditor::movie_file, kMovieAddressLabel},
    {GridEditor::background_file, kBackgroundLabel},
    {GridEditor::combo_items, kComboItemsLabel},
}};
// The name of the control of `editor` ("" for none).
constexpr std::string_view grid_editor_control(GridEditor editor) {
  for (const GridEditorControl& c : kGridEditors)
    if (c.editor == editor) return c.name;
  return {};
}
static_assert(
    [] {
      for (size_t i = 0; i < kGridEditors.size(); ++i)
        if (kGridEditors[i].editor != static_cast<GridEditor>(i + 1)) return false;
      return true;
    }(),
    "one control per editor, in the editors' order");

// The panes and the switches of the toolbars.
inline constexpr std::string_view kToolbar1 = "工具条1";
inline constexpr std::string_view kToolbar2 = "工具条2";
inline constexpr std::string_view kChineseModeBox = "中文模式_选择框";
inline constexpr std::string_view kEnglishModeBox = "英文模式_选择框";
inline constexpr std::string_view kDynamicGenerationBox = "动态代码生成_选择框";
inline constexpr std::string_view kBanner = "广告标签";
inline constexpr std::string_view kBannerClock = "广告时钟";
inline constexpr std::string_view kHyperlinkBox = "超级链接框1";
inline constexpr std::string_view kSplitter = "分隔条1";
inline constexpr std::string_view kArrowKeyLabel = "返回事件_标签";

// The left panel: the library tree, the examples, the grid's page with the event list below the grid.
inline constexpr std::string_view kFunctionTabs = "功能高级选择夹";
inline constexpr std::string_view kLibraryTree = "支持库_树型框";
inline constexpr std::string_view kExamplesList = "例程_列表框";
inline constexpr std::string_view kEventList = "事件_组合框";

// The project tabs, one page per dialect, and the component box beside the design view.
inline constexpr std::string_view kProjectTabs = "项目_高级选择夹";
inline constexpr std::string_view kComponentBox = "组件箱_分组框";
inline constexpr std::string_view kHtmlEditor = "HTML_代码编辑框";
inline constexpr std::string_view kCssEditor = "CSS_代码编辑框";
inline constexpr std::string_view kJsEditor = "JS_代码编辑框";
inline constexpr std::string_view kAspEditor = "ASP_代码编辑框";
inline constexpr std::string_view kVbScriptEditor = "VS_代码编辑框";
inline constexpr std::string_view kPhpEditor = "PHP_代码编辑框";
inline constexpr std::string_view kHtmlSideEditor = "HTML_转换_代码编辑框";
inline constexpr std::string_view kCssSideEditor = "CSS_转换_代码编辑框";
inline constexpr std::string_view kJsSideEditor = "JS_转换_代码编辑框";
inline constexpr std::string_view kHtmlHintList = "HTML_语法提示_超级列表框";
inline constexpr std::string_view kCssHintList = "CSS_语法提示_超级列表框";
inline constexpr std::string_view kJsHintList = "JS_语法提示_超级列表框";
inline constexpr std::string_view kHtmlPalette = "配色版_HTML_分组框";
inline constexpr std::string_view kCssPalette = "配色版_CSS_分组框";
inline constexpr std::string_view kJsPalette = "配色版_JS_分组框";

// The information tabs below the splitter.
inline constexpr std::string_view kInformationTabs = "信息提示高级选择夹";
inline constexpr std::string_view kInformationBox = "信息_编辑框";
inline constexpr std::string_view kMonitorBox = "监视器_编辑框";
inline constexpr std::string_view kTestPageBrowser = "浏览测试网页_超文本浏览框";
inline constexpr std::string_view kLivePreviewBrowser = "实时运行网页_超文本浏览框";

// Menus the toolbars and the editors pop up.
inline constexpr std::string_view kProgramMenu = "程序(&X)";
inline constexpr std::string_view kEditMenu = "功能";
inline constexpr std::string_view kViewMenu = "查看功能";
inline constexpr std::string_view kCompileMenu = "编译";
inline constexpr std::string_view kToolsMenu = "工具";
inline constexpr std::string_view kHistoryMenu = "历史记录";

// The items of the compile menu.
inline constexpr std::string_view kTestCompileItem = "测试编译";
inline constexpr std::string_view kFullCompileItem = "完全编译";

// The items of the program menu; "打开", "保存" and "另存为" are sub-menus
// with one item per document type.
inline constexpr std::string_view kNewItem = "新建(&X)";
inline constexpr std::string_view kAssociateFilesItem = "关联文件";
inline constexpr std::string_view kExitItem = "退出";
enum class FileMenu { open, save, save_as };
inline constexpr std::array<std::string_view, 3> kFileMenus = {"打开", "保存", "另存为"};
constexpr std::string_view file_menu(FileMenu menu) { return kFileMenus[static_cast<size_t>(menu)]; }
// The item of `menu` for the documents of dialect `d`: the menu's name and
// the dialect's document type, "打开.QeCSS" ...
inline std::string file_menu_item(FileMenu menu, Dialect d) {
  return std::string(file_menu(menu)) + "." + std::string(dialect_facts(d).document_type);
}

// The items of the tools and history menus.
inline constexpr std::string_view kCalculatorItem = "计算器";
inline constexpr std::string_view kPaintItem = "画板";
inline constexpr std::string_view kNotepadItem = "记事本";
inline constexpr std::string_view kViewTestFolderItem = "查看测试程序";
inline constexpr std::string_view kClearTestFolderItem = "清除测试程序";

// The items of the edit menu, and its separator.
inline constexpr std::string_view kCopyItem = "复制";
inline constexpr std::string_view kPasteItem = "粘贴";
inline constexpr std::string_view kSelectAllItem = "全选";
inline constexpr std::string_view kCutItem = "剪切";
inline constexpr std::string_view kDeleteItem = "删除";
inline constexpr std::string_view kUndoItem = "撤销";
inline constexpr std::string_view kRedoItem = "重复";
inline constexpr std::string_view kEditSeparator = "功能分隔线";
inline constexpr std::string_view kCommentOutItem = "屏蔽";
inline constexpr std::string_view kUncommentItem = "解除屏蔽";
inline constexpr std::string_view kFirstLineItem = "到首行";
inline constexpr std::string_view kLastLineItem = "到尾行";

// The items of the position menu.
inline constexpr std::string_view kCaretPositionItem = "取当前位置";
inline constexpr std::string_view kSelectionPositionItem = "取选择位置";
inline constexpr std::string_view kLineStartItem = "取行开始位置";
inline constexpr std::string_view kLineEndItem = "取行结束位置";

// The component box's tools, one per component kind in the box's order,
// numbered from 1. Sized by the kinds: a kind added without its tool leaves
// an empty name, which fails the build below.
inline constexpr std::array<std::string_view, kComponentKindCount> kTools = {
    "系统伪标签1", "系统伪标签2", "系统伪标签3", "系统伪标签4",  "系统伪标签5", "系统伪标签6",
    "系统伪标签7", "系统伪标签8", "系统伪标签9", "系统伪标签10", "系统伪标签11"};
static_assert(
    [] {
      for (std::size_t i = 0; i < kTools.size(); ++i) {
        if (kTools[i].empty()) return false;
        for (std::size_t j = 0; j < i; ++j)
          if (kTools[j] == kTools[i]) return false;
      }
      return true;
    }(),
    "one tool per component kind, each its own name");
constexpr std::string_view tool_name(int n) { return kTools[static_cast<size_t>(n - 1)]; }

// The tools stand two to a row below the box's caption. A box too short for
// all the rows shows as many as fit, and its scroll bar brings in the others
// a row at a step; the tools then move left to leave it room.
inline constexpr std::string_view kComponentBoxScrollBar = "组件箱_滚动条";
inline constexpr int kToolWidth = 46, kToolHeight = 32;
inline constexpr int kToolsTop = 24;       // the first row, clear of the caption
inline constexpr int kToolRowPitch = 36;   // from one row's top to the next
inline constexpr int kToolsBottomGap = 4;  // below the last row shown
inline constexpr int kToolColumns = 2;
inline constexpr int kToolRows = (static_cast<int>(kTools.size()) + kToolColumns - 1) / kToolColumns;
inline constexpr std::array<int, kToolColumns> kToolColumnLefts = {8, 68};
inline constexpr std::array<int, kToolColumns> kScrolledToolColumnLefts = {3, 53};
inline constexpr int kComponentBoxScrollBarWidth = 16;

// File dialogs.
inline constexpr std::string_view kOpenDialog = "打开_通用对话框";
inline constexpr std::string_view kSaveAsDialog = "另存为_通用对话框";
inline constexpr std::string_view kPictureDialog = "添加图片通用对话框";
inline constexpr std::string_view kBackgroundDialog = "添加背景通用对话框";
inline constexpr std::string_view kMovieDialog = "影片地址通用对话框";
inline constexpr std::string_view kFilePathDialog = "添加文件地址_通用对话框";
inline constexpr std::string_view kHtmlCompileDialog = "HTML编译_通用对话框";
inline constexpr std::string_view kCssCompileDialog = "CSS编译_通用对话框";
inline constexpr std::string_view kJsCompileDialog = "JS编译_通用对话框";
inline constexpr std::string_view kAspCompileDialog = "ASP编译_通用对话框";
inline constexpr std::string_view kVbScriptCompileDialog = "VS编译_通用对话框";
inline constexpr std::string_view kPhpCompileDialog = "PHP编译_通用对话框";

// The controls inside a palette: the colour chart, the last value picked
// (its label, its parts, its text) and a picker.
struct PaletteParts {
  std::string_view chart, last, red, green, blue, combined_label, combined, picker;
};

// The controls of each dialect, in Dialect's order (model/dialect.h), which
// is the order of the project tabs' pages.
struct DialectControls {
  Dialect dialect;
  std::string_view editor;          // its code editor, on its page of the project tabs
  std::string_view side_editor;     // its conversion view's side editor; "" for a dialect compiled as it stands
  std::string_view compile_dialog;  // the save dialog of its full compile
  std::string_view open_dialog;     // the open and save dialogs of its documents; "" for HTML,
  std::string_view save_dialog;     // whose design document uses kOpenDialog and kSaveAsDialog
  std::string_view hint_list;       // its editor's hint list and palette; "" for a dialect without hints
  std::string_view palette;
  PaletteParts palette_parts;
  bool hint_list_coloured_at_start;  // its hint list takes the settings' colours as the program starts
  bool edit_menu_on_right_press;     // a right press in its editor pops up "功能"
};
// Every row names each control: one left out fails the build
// (-Wmissing-field-initializers under -Werror), as does a row left out.
inline constexpr std::array<DialectControls, kDialectCount> kDialectControls = {{
    {.dialect = Dialect::html,
     .editor = kHtmlEditor,
     .side_editor = kHtmlSideEditor,
     .compile_dialog = kHtmlCompileDialog,
     .open_dialog = "",
     .save_dialog = "",
     .hint_list = kHtmlHintList,
     .palette = kHtmlPalette,
     .palette_parts = {"HTML_图片框", "标签3", "HTML_标签红", "HTML_标签绿", "HTML_标签蓝", "HTML_标签合值",
                       "合值_编辑框", "HTML_颜色选择器"},
     .hint_list_coloured_at_start = true,
     .edit_menu_on_right_press = true},
    {.dialect = Dialect::css,
     .editor = kCssEditor,
     .side_editor = kCssSideEditor,
     .compile_dialog = kCssCompileDialog,
     .open_dialog = "CSS打开_通用对话框",
     .save_dialog = "CSS保存_通用对话框",
     .hint_list = kCssHintList,
     .palette = kCssPalette,
     .palette_parts = {"CSS_图片框", "标签2", "CSS_标签红", "CSS_标签绿", "CSS_标签蓝", "CSS_标签合值",
                       "CSS_合值_编辑框", "CSS_颜色选择器"},
     .hint_list_coloured_at_start = true,
     .edit_menu_on_right_press = true},
    {.dialect = Dialect::js,
     .editor = kJsEditor,
     .side_editor = kJsSideEditor,
     .compile_dialog = kJsCompileDialog,
     .open_dialog = "JS打开_通用对话框",
     .save_dialog = "JS保存_通用对话框",
     .hint_list = kJsHintList,
     .palette = kJsPalette,
     .palette_parts = {"JS_图片框", "标签1", "CSS_标签红1", "CSS_标签绿1", "CSS_标签蓝1", "CSS_标签合值1",
                       "CSS_合值_编辑框1", "CSS_颜色选择器1"},
     .hint_list_coloured_at_start = false,
     .edit_menu_on_right_press = false},
    {.dialect = Dialect::asp,
     .editor = kAspEditor,
     .side_editor = "",
     .compile_dialog = kAspCompileDialog,
     .open_dialog = "ASP打开_通用对话框",
     .save_dialog = "ASP保存_通用对话框",
     .hint_list = "",
     .palette = "",
     .palette_parts = {},
     .hint_list_coloured_at_start = false,
     .edit_menu_on_right_press = false},
    {.dialect = Dialect::vbscript,
     .editor = kVbScriptEditor,
     .side_editor = "",
     .compile_dialog = kVbScriptCompileDialog,
     .open_dialog = "VS打开_通用对话框",
     .save_dialog = "VS保存_通用对话框",
     .hint_list = "",
     .palette = "",
     .palette_parts = {},
     .hint_list_coloured_at_start = false,
     .edit_menu_on_right_press = false},
    {.dialect = Dialect::php,
     .editor = kPhpEditor,
     .side_editor = "",
     .compile_dialog = kPhpCompileDialog,
     .open_dialog = "PHP打开_通用对话框",
     .save_dialog = "PHP保存_通用对话框",
     .hint_list = "",
     .palette = "",
     .palette_parts = {},
     .hint_list_coloured_at_start = false,
     .edit_menu_on_right_press = false},
}};
static_assert(
    [] {
      for (size_t i = 0; i < kDialectCount; ++i) {
        const DialectControls& c = kDialectControls[i];
        const DialectFacts& facts = kDialectFacts[i];
        if (c.dialect != static_cast<Dialect>(i) || c.editor.empty() || c.compile_dialog.empty() ||
            c.open_dialog.empty() != c.save_dialog.empty())
          return false;
        if (c.side_editor.empty() != (facts.conversion == ConversionView::none)) return false;
        if (c.hint_list_coloured_at_start && !facts.hints) return false;
        const PaletteParts& p = c.palette_parts;
        for (std::string_view name :
             {c.hint_list, c.palette, p.chart, p.last, p.red, p.green, p.blue, p.combined_label, p.combined, p.picker})
          if (name.empty() == facts.hints) return false;
      }
      return true;
    }(),
    "every dialect has its controls, in Dialect's order: a side editor with a conversion view, a hint list and "
    "palette with hints");
constexpr const DialectControls& dialect_controls(Dialect d) { return kDialectControls[dialect_index(d)]; }

// The buttons of "工具条1" (picture buttons), by index.
enum class Toolbar1Button : int {
  new_document = 0,
  open = 1,
  save = 2,
  save_as = 3,
  select_all = 4,
  cut = 5,
  copy = 6,
  paste = 7,
  undo = 8,
  redo = 9,
  find = 10,
  blank = 13,  // neither picture nor caption; follows the compile button
  compile = 14,
};

// The buttons of "工具条2" (text buttons), by index.
enum class Toolbar2Button : int {
  program = 0,
  edit = 1,
  view = 2,
  run = 3,
  compile = 4,
  component_box = 5,
  design_window = 6,
  code_area = 7,
  convert = 8,
  leave_conversion = 9,
  preview = 10,
  colour_tool = 11,
  help = 12,
  release_history = 13,
  settings = 14,
  tools = 15,
  history = 16,
};
inline constexpr int kToolbar2ButtonCount = static_cast<int>(Toolbar2Button::history) + 1;

}  // namespace corvane::main_window
