// The main window. Designed at 1024 x 768; the start-up and layout
// handlers move and size the panes to the screen.
#include "window_data/main_window.h"
#include "window_data/control_rows.h"
#include "window_data/all_windows.h"
#include "model/kind_table.h"

namespace corvane::window_data {

namespace {

using K = ControlKind;

// Controls on a tab control's page are placed in the page, below the tabs.
constexpr int kPageTop = 2;
// Property grid rows are 20 pixels high below the grid's top; an editor
// control of the grid sits on the row of the property it edits.
constexpr int kGridTop = kPageTop;
constexpr int row_top(int row) { return kGridTop + kPropertyGridRowHeight * row + 1; }

// Numbers of the containers, used as parents below.
enum : int {
  kToolbar2 = 1,
  kToolbar1 = 2,
  kFunctionTabs = 10,  // 功能高级选择夹
  kProjectTabs = 40,   // 项目_高级选择夹
  kComponentBox = 60,  // 组件箱_分组框
  kInfoTabs = 80,      // 信息提示高级选择夹
  kProgramMenu = 100,  // 程序(&X)
  kToolsMenu = 110,    // 工具
  kHistoryMenu = 120,  // 历史记录
  kOpenItems = 130,    // the items of "打开", "保存" and "另存为", one per dialect
  kSaveItems = 140,
  kSaveAsItems = 150,
  kCompileMenu = 160,      // 编译, with its items and the six compile dialogs
  kEditMenu = 180,         // 功能
  kPositionMenu = 200,     // 查看功能
  kDialectDialogs = 300,   // the open and save dialogs of the five dialect documents
  kPaletteControls = 400,  // the palettes' inner controls, ten numbers each
};

// The control names. A name spelt as a number above (kToolbar2, kProjectTabs,
// ...) is written main_window::kToolbar2: the number is the one meant unqualified.
using namespace main_window;

// Upper toolbar: text buttons that pop up the menus and switch the views.
constexpr std::string_view kToolbar2Items[] = {"程序", "编辑",     "查看", "运行",     "编译",    "组件箱",
                                               "窗口", "代码区",   "转换", "退出转换", "预览",    "配色工具",
                                               "帮助", "升级报告", "设置", "工具",     "历史记录"};
constexpr std::string_view kToolbar2Tips[] = {"程序的菜单",
                                              "",
                                              "",
                                              "运行当前译好的程序",
                                              "",
                                              "",
                                              "开发窗口",
                                              "HTML代码区",
                                              "转换当前的代码",
                                              "退出当前转换区",
                                              "预览当前编译好的程序",
                                              "配色配置工具",
                                              "",
                                              "",
                                              "设置本软件",
                                              "常用工具",
                                              "历史记录"};
// Lower toolbar: sixteen picture buttons (the start-up gives them their
// pictures); each caption names its button and shows where there is no
// picture.
constexpr std::string_view kToolbar1Items[] = {"新建", "打开", "保存", "另存", "全选", "剪切", "复制", "粘贴",
                                               "撤销", "重复", "查找", "",     "",     "",     "编译", ""};
constexpr std::string_view kToolbar1Tips[] = {"新建(Ctlr+X)",
                                              "打开(Ctlr+D)",
                                              "打开(Ctlr+B)",
                                              "另存为(Ctlr+L)",
                                              "全部选中",
                                              "剪切",
                                              "复制",
                                              "粘贴",
                                              "撤销",
                                              "重复",
                                              "查找文本",
                                              "",
                                              "",
                                              "",
                                              "编译",
                                              ""};
constexpr std::string_view kFunctionPages[] = {"支持库", "例程", "属性"};
constexpr std::string_view kGridHeader[] = {"属性", "属性值"};

static_assert(std::size(kToolbar2Items) == kToolbar2ButtonCount && std::size(kToolbar2Tips) == kToolbar2ButtonCount,
              "one caption and one tip per button of Toolbar2Button");
constexpr Extras kToolbar2Buttons{.items = kToolbar2Items, .tips = kToolbar2Tips};
constexpr Extras kToolbar1Buttons{.items = kToolbar1Items, .tips = kToolbar1Tips};

constexpr ControlRow kTopRows[] = {
    {kToolbar2, K::toolbar, main_window::kToolbar2, {0, 0, 1024, 26}, "", kToolbar2Buttons},
    {kToolbar1, K::toolbar, main_window::kToolbar1, {0, 26, 1024, 28}, "", kToolbar1Buttons},
    // Switches and banner, on the right of the lower toolbar.
    {3, K::check_box, kDynamicGenerationBox, {440, 30, 104, 20}, "静态代码生成"},
    {4, K::check_box, kChineseModeBox, {550, 30, 84, 20}, "中文模式"},
    {5, K::check_box, kEnglishModeBox, {636, 30, 84, 20}, "英文模式"},
    {6, K::label, kBanner, {726, 30, 298, 20}, "", kFlat},
    {7, K::timer, kBannerClock, {}, "", {.period = 2000}},
    // The hidden receiver of the arrow keys while the designer has the focus.
    {8, K::label, kArrowKeyLabel, {0, 0, 1, 1}, "", kFlat},
    {9, K::hyperlink, kHyperlinkBox, {900, 30, 100, 20}},
    // Left panel: reference tree, examples list, property grid and events.
    {kFunctionTabs, K::tab_control, main_window::kFunctionTabs, {0, 56, 240, 447}, "", {.items = kFunctionPages}},
};
constexpr ControlRow kFunctionPageRows[] = {
    {11, K::tree_view, kLibraryTree, {2, kPageTop, 234, 422}, "", {.sub_page = 1}},
    {12, K::list_box, kExamplesList, {2, kPageTop, 234, 422}, "", {.sub_page = 2}},
    {13, K::grid, kPropertyGrid, {2, kGridTop, 234, 402}, "", {.sub_page = 3, .items = kGridHeader}},
    {14, K::combo_box, kEventList, {2, kGridTop + 402, 234, 20}, "", {.sub_page = 3}},
};

// The grid's editor controls, designed at the wide places, each on the
// row of the property it serves: a choice box with its list starts with
// the property's starting text, a label that chooses a file or opens a
// dialog reads "添加".
void add_grid_editors(std::vector<ControlDef>& c) {
  struct Editor {
    int number;
    GridEditor editor;
    std::vector<std::string_view> items{};
  };
  const std::vector<std::string_view> truth = {"真", "假"};
  const Editor editors[] = {
      {15, GridEditor::page_colour},
      {16, GridEditor::background_file},
      {17, GridEditor::movie_file},
      {18, GridEditor::border_colour},
      {19, GridEditor::top_left_colour},
      {20, GridEditor::bottom_right_colour},
      {21, GridEditor::back_colour},
      {22, GridEditor::style, {"正常面板", "较小面板", "播放按钮", "暂停按钮", "停止按钮", "音量按钮"}},
      {23, GridEditor::auto_play, truth},
      {24, GridEditor::loop, truth},
      {25, GridEditor::hidden, {"假", "真"}},
      {26, GridEditor::button_type, {"撤销按钮", "提交按钮", "普通按钮"}},
      {27, GridEditor::input_mode, {"单行输入", "多行输入", "密码方式"}},
      {28, GridEditor::combo_items},
      {29, GridEditor::font, {"宋体", "楷体", "幼圆", "默认"}},
      {30, GridEditor::font_size, {"1", "2", "3", "4", "5", "6", "7", "默认"}},
      {31, GridEditor::picture_file},
      {32, GridEditor::text_colour},
      {33, GridEditor::bar_colour},
  };
  for (const Editor& e : editors) {
    const EditorTarget place = editor_target(e.editor);
    const PropertyList properties = place.kind ? kind_properties_of(*place.kind) : kPageProperties;
    struct Look {
      ControlKind kind;
      int left, width;
      std::string_view caption;
    };
    Look look{K::label, 170, 30, "添加"};
    switch (editor_role(e.editor)) {
      case EditorRole::choice: look = {K::combo_box, 108, 95, at_row(properties, place.row)->initial}; break;
      case EditorRole::colour: look = {K::colour_picker, 163, 40, ""}; break;
      default: break;
    }
    c.push_back({.number = e.number,
                 .name = main_window::grid_editor_control(e.editor),
                 .kind = look.kind,
                 .parent = kFunctionTabs,
                 .sub_page = 3,
                 .left = look.left,
                 .top = row_top(place.row),
                 .width = look.width,
                 .height = 18,
                 .caption = look.caption,
                 .items = e.items});
  }
}

constexpr ControlRow kFileDialogRows[] = {
    {34, K::file_dialog, kPictureDialog}, {35, K::file_dialog, kBackgroundDialog}, {38, K::file_dialog, kMovieDialog},
    {36, K::file_dialog, kOpenDialog},    {37, K::file_dialog, kSaveAsDialog},
};

// The menu "编译" that both toolbars pop up, and the save dialogs of a full
// compile, one per dialect.
void add_compile_menu(std::vector<ControlDef>& c) {
  constexpr std::string_view items[] = {kTestCompileItem, kFullCompileItem};
  add_menu(c, kCompileMenu, main_window::kCompileMenu, "编译", items);
  int dialog = kCompileMenu + 10;
  for (const DialectControls& d : kDialectControls) {
    c.push_back(control_of({dialog++, K::file_dialog, d.compile_dialog, {}, "请输入：您要编译的文件名称！"}));
  }
}

// Project tabs: one page per dialect with its editor, titled with its document type.
void add_project_tabs(std::vector<ControlDef>& c) {
  std::vector<std::string_view> document_types;
  for (const DialectFacts& d : kDialectFacts) document_types.push_back(d.document_type);
  c.push_back(control_of(
      {kProjectTabs, K::tab_control, main_window::kProjectTabs, {242, 56, 767, 447}, "", {.items = document_types}}));
  for (const DialectControls& d : kDialectControls) {
    const int page = dialect_facts(d.dialect).page + 1;
    c.push_back(
        control_of({kProjectTabs + page, K::code_editor, d.editor, {2, kPageTop, 763, 422}, "", {.sub_page = page}},
                   kProjectTabs));
  }
}

// Conversion side editors, on the pages of their dialects, with those pages' hint lists and palettes,
// numbered after the dialect editors.
constexpr int kSideEditorNumbers = kProjectTabs + static_cast<int>(kDialectCount);
constexpr int kHintListNumbers = kSideEditorNumbers + static_cast<int>(kHintDialectCount),
              kPaletteNumbers = kHintListNumbers + static_cast<int>(kHintDialectCount);
static_assert(kPaletteNumbers + static_cast<int>(kHintDialectCount) < kComponentBox,
              "the project tabs' controls keep to their numbers");

void add_side_editors(std::vector<ControlDef>& c) {
  for (const DialectControls& d : kDialectControls) {
    if (d.side_editor.empty()) continue;
    const int page = dialect_facts(d.dialect).page + 1;
    c.push_back(control_of(
        {kSideEditorNumbers + page, K::code_editor, d.side_editor, {383, kPageTop, 381, 422}, "", {.sub_page = page}},
        kProjectTabs));
    if (d.hint_list.empty()) continue;
    const Extras palette{.sub_page = page, .back_colour = 15527148};  // opaque over the text and the list
    const ControlRow rows[] = {
        {kHintListNumbers + page, K::list_view, d.hint_list, {216, 296, 200, 192}, "", {.sub_page = page}},
        {kPaletteNumbers + page, K::group_box, d.palette, {300, 100, 255, 187}, "配色版", palette},
    };
    add_rows(c, rows, kProjectTabs);
  }
}

// Inside each palette: the colour chart at the top, along the bottom the
// last value picked (its parts and its text) and a colour picker. Each label
// and the colour text's box as wide as their widest text (two digits of a
// part, seven characters of a colour); the picker keeps the rest of the row.
void add_palette_parts(std::vector<ControlDef>& c) {
  constexpr int row = 167;
  for (const DialectControls& d : kDialectControls) {
    if (d.hint_list.empty()) continue;
    const int page = dialect_facts(d.dialect).page + 1;
    const PaletteParts& p = d.palette_parts;
    const int n = kPaletteControls + 10 * (page - 1);
    const ControlRow rows[] = {
        {n, K::picture_box, p.chart, {3, 14, 248, 153}, "", kFlat},
        {n + 1, K::label, p.last, {1, row + 2, 50, 16}, "上次的值", kFlat},
        {n + 2, K::label, p.red, {51, row + 2, 30, 16}, "红", kFlat},
        {n + 3, K::label, p.green, {81, row + 2, 30, 16}, "绿", kFlat},
        {n + 4, K::label, p.blue, {111, row + 2, 30, 16}, "蓝", kFlat},
        {n + 5, K::label, p.combined_label, {141, row + 2, 26, 16}, "合值", kFlat},
        {n + 6, K::edit_box, p.combined, {167, row, 67, 18}},
        {n + 7, K::colour_picker, p.picker, {234, row, 20, 19}},
    };
    add_rows(c, rows, kPaletteNumbers + page);
  }
  // The file dialog of the path insertion, shared by the three editors.
  c.push_back(
      control_of({kPaletteControls + 10 * static_cast<int>(kHintDialectCount), K::file_dialog, kFilePathDialog}));
}

// Component box: one tool per kind, on the HTML page at the right.
void add_component_box(std::vector<ControlDef>& c) {
  constexpr int kBoxWidth = 122, kBoxHeight = 423;
  constexpr Place kBox{643, kPageTop, kBoxWidth, kBoxHeight};
  c.push_back(control_of({kComponentBox, K::group_box, main_window::kComponentBox, kBox, "组件箱", {.sub_page = 1}},
                         kProjectTabs));
  constexpr std::string_view tool_captions[] = {" 标签",  " 按钮",  "编辑框", "图片框", " 表格", "单选框",
                                                "选择框", "组合框", "播放器", "文本框", "矩形条"};
  static_assert(std::size(tool_captions) == kTools.size());
  int tool_number = kComponentBox + 1;
  for (size_t i = 0; i < std::size(tool_captions); ++i) {
    const int row = static_cast<int>(i) / kToolColumns;
    const size_t column = i % kToolColumns;
    const Place place{kToolColumnLefts[column], kToolsTop + kToolRowPitch * row, kToolWidth, kToolHeight};
    c.push_back(
        control_of({tool_number++, K::label, kTools[i], place, tool_captions[i], {.border = 2}}, kComponentBox));
  }
  // Shown by the layout when the box is too short for every row.
  const Place bar{kBoxWidth - 2 - kComponentBoxScrollBarWidth, kToolsTop, kComponentBoxScrollBarWidth,
                  kBoxHeight - kToolsTop - kToolsBottomGap};
  c.push_back(
      control_of({tool_number, K::vscroll, kComponentBoxScrollBar, bar, "", {.visible = false}}, kComponentBox));
}

// Splitter and the information tabs below it.
constexpr std::string_view kInformationPages[] = {"信息提示", "浏览测试网页", "编译监视器", "调试器", "实时运行网页"};
constexpr ControlRow kInformationRows[] = {
    {75, K::splitter, kSplitter, {0, 512, 1024, 4}},
    {kInfoTabs, K::tab_control, kInformationTabs, {0, 516, 1014, 252}, "", {.items = kInformationPages}},
};
constexpr ControlRow kInformationPageRows[] = {
    {81, K::edit_box, kInformationBox, {3, kPageTop, 1000, 191}, "", {.sub_page = 1, .multi_line = true}},
    {82, K::web_browser, kTestPageBrowser, {3, kPageTop, 1000, 191}, "", {.sub_page = 2}},
    {83, K::edit_box, kMonitorBox, {3, kPageTop, 1000, 191}, "", {.sub_page = 3, .multi_line = true}},
    {84, K::web_browser, kLivePreviewBrowser, {3, kPageTop, 1000, 191}, "", {.sub_page = 5}},
};

// The program menu, and its sub-menus "打开", "保存" and "另存为" (items 102
// to 104), one item per document type, and the open and save dialogs of the
// five dialects.
void add_program_menu(std::vector<ControlDef>& c) {
  constexpr std::string_view program_items[] = {
      kNewItem, file_menu(FileMenu::open), file_menu(FileMenu::save), file_menu(FileMenu::save_as), kAssociateFilesItem,
      kExitItem};
  add_menu(c, kProgramMenu, main_window::kProgramMenu, "程序(&X)", program_items);
  static const std::vector<std::string> file_items = [] {
    std::vector<std::string> items;
    for (FileMenu menu : {FileMenu::open, FileMenu::save, FileMenu::save_as})
      for (Dialect d : kDialects) items.push_back(file_menu_item(menu, d));
    return items;
  }();
  const int first_items[3] = {kOpenItems, kSaveItems, kSaveAsItems};
  for (int menu = 0; menu < 3; ++menu) {
    for (size_t type = 0; type < kDialectCount; ++type) {
      const std::string_view name = file_items[menu * kDialectCount + type];
      c.push_back({.number = first_items[menu] + static_cast<int>(type),
                   .name = name,
                   .kind = K::menu_item,
                   .parent = kProgramMenu + 2 + menu,
                   .caption = name});
    }
  }
  int dialect_dialog = kDialectDialogs;
  for (const DialectControls& d : kDialectControls) {
    if (d.open_dialog.empty()) continue;
    c.push_back(control_of({dialect_dialog++, K::file_dialog, d.open_dialog}));
    c.push_back(control_of({dialect_dialog++, K::file_dialog, d.save_dialog}));
  }
}

constexpr std::string_view kToolsItems[] = {kCalculatorItem, kPaintItem, kNotepadItem};
constexpr std::string_view kHistoryItems[] = {kViewTestFolderItem, kClearTestFolderItem};
// The editor menus: edit commands, and position queries on the HTML editor.
constexpr std::string_view kEditItems[] = {kCopyItem,   kPasteItem, kSelectAllItem, kCutItem,
                                           kDeleteItem, kUndoItem,  kRedoItem};
constexpr std::string_view kCommentItems[] = {kCommentOutItem, kUncommentItem, kFirstLineItem, kLastLineItem};
constexpr std::string_view kPositionItems[] = {kCaretPositionItem, kSelectionPositionItem, kLineStartItem,
                                               kLineEndItem};

// Menus. The upper toolbar pops them up, so the menu bar itself is hidden.
void add_menus(std::vector<ControlDef>& c) {
  add_program_menu(c);
  add_menu(c, kToolsMenu, main_window::kToolsMenu, "工具", kToolsItems);
  add_menu(c, kHistoryMenu, main_window::kHistoryMenu, "历史记录", kHistoryItems);
  add_menu(c, kEditMenu, main_window::kEditMenu, "功能", kEditItems);
  const int separator = kEditMenu + 1 + static_cast<int>(std::size(kEditItems));
  c.push_back({.number = separator, .name = kEditSeparator, .kind = K::menu_item, .parent = kEditMenu, .caption = "-"});
  add_menu_items(c, kEditMenu, separator + 1, kCommentItems);
  add_menu(c, kPositionMenu, kViewMenu, "查看功能", kPositionItems);
}

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::main),
              .name = "主窗口",
              .caption = "Corvane2.8",
              .left = 50,
              .top = 50,
              .width = 1024,
              .height = 768};
  auto& c = w.controls;
  add_rows(c, kTopRows);
  add_rows(c, kFunctionPageRows, kFunctionTabs);
  add_grid_editors(c);
  add_rows(c, kFileDialogRows);
  add_compile_menu(c);
  add_project_tabs(c);
  add_side_editors(c);
  add_palette_parts(c);
  add_component_box(c);
  add_rows(c, kInformationRows);
  add_rows(c, kInformationPageRows, kInfoTabs);
  add_menus(c);
  return w;
}

}  // namespace

const WindowDef& main_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::window_data
