// The main window. Designed at 1024 x 768; the start-up and layout
// handlers move and size the panes to the screen.
#include "forms/main_window.h"
#include "forms/windows.h"
#include "model/kind_table.h"

namespace corvane::forms {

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

WindowDef build() {
  WindowDef w{.number = window_number(WindowId::main),
              .name = "主窗口",
              .caption = "Corvane2.8",
              .left = 50,
              .top = 50,
              .width = 1024,
              .height = 768};
  auto& c = w.controls;

  // Upper toolbar: text buttons that pop up the menus and switch the views.
  c.push_back({.number = kToolbar2,
               .name = main_window::kToolbar2,
               .kind = K::toolbar,
               .left = 0,
               .top = 0,
               .width = 1024,
               .height = 26,
               .items = {"程序", "编辑", "查看", "运行", "编译", "组件箱", "窗口", "代码区", "转换", "退出转换", "预览",
                         "配色工具", "帮助", "升级报告", "设置", "工具", "历史记录"},
               .tips = {"程序的菜单", "", "", "运行当前译好的程序", "", "", "开发窗口", "HTML代码区", "转换当前的代码",
                        "退出当前转换区", "预览当前编译好的程序", "配色配置工具", "", "", "设置本软件", "常用工具",
                        "历史记录"}});
  // Lower toolbar: sixteen picture buttons (the start-up gives them their
  // pictures); each caption names its button and shows where there is no
  // picture.
  c.push_back({.number = kToolbar1,
               .name = main_window::kToolbar1,
               .kind = K::toolbar,
               .left = 0,
               .top = 26,
               .width = 1024,
               .height = 28,
               .items = {"新建", "打开", "保存", "另存", "全选", "剪切", "复制", "粘贴", "撤销", "重复", "查找", "", "",
                         "", "编译", ""},
               .tips = {"新建(Ctlr+X)", "打开(Ctlr+D)", "打开(Ctlr+B)", "另存为(Ctlr+L)", "全部选中", "剪切", "复制",
                        "粘贴", "撤销", "重复", "查找文本", "", "", "", "编译", ""}});
  // Switches and banner, on the right of the lower toolbar.
  c.push_back({.number = 3,
               .name = main_window::kDynamicGenerationBox,
               .kind = K::check_box,
               .left = 440,
               .top = 30,
               .width = 104,
               .height = 20,
               .caption = "静态代码生成"});
  c.push_back({.number = 4,
               .name = main_window::kChineseModeBox,
               .kind = K::check_box,
               .left = 550,
               .top = 30,
               .width = 84,
               .height = 20,
               .caption = "中文模式"});
  c.push_back({.number = 5,
               .name = main_window::kEnglishModeBox,
               .kind = K::check_box,
               .left = 636,
               .top = 30,
               .width = 84,
               .height = 20,
               .caption = "英文模式"});
  c.push_back({.number = 6,
               .name = main_window::kBanner,
               .kind = K::label,
               .left = 726,
               .top = 30,
               .width = 298,
               .height = 20,
               .border = 0});
  c.push_back({.number = 7, .name = main_window::kBannerClock, .kind = K::timer, .period = 2000});
  // The hidden receiver of the arrow keys while the designer has the focus.
  c.push_back({.number = 8,
               .name = main_window::kArrowKeyLabel,
               .kind = K::label,
               .left = 0,
               .top = 0,
               .width = 1,
               .height = 1,
               .border = 0});
  c.push_back({.number = 9,
               .name = main_window::kHyperlinkBox,
               .kind = K::hyperlink,
               .left = 900,
               .top = 30,
               .width = 100,
               .height = 20});

  // Left panel: reference tree, examples list, property grid and events.
  c.push_back({.number = kFunctionTabs,
               .name = main_window::kFunctionTabs,
               .kind = K::tab_control,
               .left = 0,
               .top = 56,
               .width = 240,
               .height = 447,
               .items = {"支持库", "例程", "属性"}});
  c.push_back({.number = 11,
               .name = main_window::kLibraryTree,
               .kind = K::tree_view,
               .parent = kFunctionTabs,
               .sub_page = 1,
               .left = 2,
               .top = kPageTop,
               .width = 234,
               .height = 422});
  c.push_back({.number = 12,
               .name = main_window::kExamplesList,
               .kind = K::list_box,
               .parent = kFunctionTabs,
               .sub_page = 2,
               .left = 2,
               .top = kPageTop,
               .width = 234,
               .height = 422});
  c.push_back({.number = 13,
               .name = main_window::kPropertyGrid,
               .kind = K::grid,
               .parent = kFunctionTabs,
               .sub_page = 3,
               .left = 2,
               .top = kGridTop,
               .width = 234,
               .height = 402,
               .items = {"属性", "属性值"}});
  c.push_back({.number = 14,
               .name = main_window::kEventList,
               .kind = K::combo_box,
               .parent = kFunctionTabs,
               .sub_page = 3,
               .left = 2,
               .top = kGridTop + 402,
               .width = 234,
               .height = 20});
  // The grid's editor controls, designed at the wide places, each on the
  // row of the property it serves: a choice box with its list starts with
  // the property's starting text, a label that chooses a file or opens a
  // dialog reads "添加".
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
  c.push_back({.number = 34, .name = main_window::kPictureDialog, .kind = K::file_dialog});
  c.push_back({.number = 35, .name = main_window::kBackgroundDialog, .kind = K::file_dialog});
  c.push_back({.number = 38, .name = main_window::kMovieDialog, .kind = K::file_dialog});
  c.push_back({.number = 36, .name = main_window::kOpenDialog, .kind = K::file_dialog});
  c.push_back({.number = 37, .name = main_window::kSaveAsDialog, .kind = K::file_dialog});
  // The menu "编译" that both toolbars pop up, and the save dialogs of a full
  // compile, one per dialect.
  c.push_back({.number = kCompileMenu,
               .name = main_window::kCompileMenu,
               .kind = K::menu_item,
               .caption = "编译",
               .visible = false});
  c.push_back({.number = kCompileMenu + 1,
               .name = main_window::kTestCompileItem,
               .kind = K::menu_item,
               .parent = kCompileMenu,
               .caption = "测试编译"});
  c.push_back({.number = kCompileMenu + 2,
               .name = main_window::kFullCompileItem,
               .kind = K::menu_item,
               .parent = kCompileMenu,
               .caption = "完全编译"});
  int dialog = kCompileMenu + 10;
  for (const main_window::DialectControls& d : main_window::kDialectControls) {
    c.push_back({.number = dialog++,
                 .name = d.compile_dialog,
                 .kind = K::file_dialog,
                 .caption = "请输入：您要编译的文件名称！"});
  }

  // Project tabs: one page per dialect with its editor, titled with its document type.
  std::vector<std::string_view> document_types;
  for (const DialectFacts& d : kDialectFacts) document_types.push_back(d.document_type);
  c.push_back({.number = kProjectTabs,
               .name = main_window::kProjectTabs,
               .kind = K::tab_control,
               .left = 242,
               .top = 56,
               .width = 767,
               .height = 447,
               .items = document_types});
  for (const main_window::DialectControls& d : main_window::kDialectControls) {
    const int page = dialect_facts(d.dialect).page + 1;
    c.push_back({.number = kProjectTabs + page,
                 .name = d.editor,
                 .kind = K::code_editor,
                 .parent = kProjectTabs,
                 .sub_page = page,
                 .left = 2,
                 .top = kPageTop,
                 .width = 763,
                 .height = 422});
  }
  // Conversion side editors, on the pages of their dialects, with those pages' hint lists and palettes,
  // numbered after the dialect editors.
  constexpr int kSideEditorNumbers = kProjectTabs + static_cast<int>(kDialectCount);
  constexpr int kHintListNumbers = kSideEditorNumbers + 3, kPaletteNumbers = kHintListNumbers + 3;
  static_assert(kPaletteNumbers + 3 < kComponentBox, "the project tabs' controls keep to their numbers");
  for (const main_window::DialectControls& d : main_window::kDialectControls) {
    if (d.side_editor.empty()) continue;
    const int page = dialect_facts(d.dialect).page + 1;
    c.push_back({.number = kSideEditorNumbers + page,
                 .name = d.side_editor,
                 .kind = K::code_editor,
                 .parent = kProjectTabs,
                 .sub_page = page,
                 .left = 383,
                 .top = kPageTop,
                 .width = 381,
                 .height = 422});
    c.push_back({.number = kHintListNumbers + page,
                 .name = main_window::kHintLists[page - 1],
                 .kind = K::list_view,
                 .parent = kProjectTabs,
                 .sub_page = page,
                 .left = 216,
                 .top = 296,
                 .width = 200,
                 .height = 192});
    c.push_back({.number = kPaletteNumbers + page,
                 .name = main_window::kPalettes[page - 1],
                 .kind = K::group_box,
                 .parent = kProjectTabs,
                 .sub_page = page,
                 .left = 300,
                 .top = 100,
                 .width = 255,
                 .height = 187,
                 .caption = "配色版",
                 .back_colour = 15527148});  // opaque over the text and the list
  }
  // Inside each palette: the colour chart at the top, along the bottom the
  // last value picked (its parts and its text) and a colour picker.
  for (int page = 1; page <= 3; ++page) {
    const main_window::PaletteParts& p = main_window::kPaletteParts[page - 1];
    const int box = kPaletteNumbers + page;
    int n = kPaletteControls + 10 * (page - 1);
    c.push_back({.number = n++,
                 .name = p.chart,
                 .kind = K::picture_box,
                 .parent = box,
                 .left = 3,
                 .top = 14,
                 .width = 248,
                 .height = 153,
                 .border = 0});
    const int row = 167;
    struct Label {
      std::string_view name, caption;
      int left, width;
    };
    // Each label and the colour text's box as wide as their widest text
    // (two digits of a part, seven characters of a colour); the picker keeps
    // the rest of the row.
    for (const Label& l : {Label{p.last, "上次的值", 1, 50}, Label{p.red, "红", 51, 30}, Label{p.green, "绿", 81, 30},
                           Label{p.blue, "蓝", 111, 30}, Label{p.combined_label, "合值", 141, 26}}) {
      c.push_back({.number = n++,
                   .name = l.name,
                   .kind = K::label,
                   .parent = box,
                   .left = l.left,
                   .top = row + 2,
                   .width = l.width,
                   .height = 16,
                   .caption = l.caption,
                   .border = 0});
    }
    c.push_back({.number = n++,
                 .name = p.combined,
                 .kind = K::edit_box,
                 .parent = box,
                 .left = 167,
                 .top = row,
                 .width = 67,
                 .height = 18});
    c.push_back({.number = n++,
                 .name = p.picker,
                 .kind = K::colour_picker,
                 .parent = box,
                 .left = 234,
                 .top = row,
                 .width = 20,
                 .height = 19});
  }
  // The file dialog of the path insertion, shared by the three editors.
  c.push_back({.number = kPaletteControls + 30, .name = main_window::kFilePathDialog, .kind = K::file_dialog});

  // Component box: one tool per kind, on the HTML page at the right.
  constexpr int kBoxWidth = 122, kBoxHeight = 423;
  c.push_back({.number = kComponentBox,
               .name = main_window::kComponentBox,
               .kind = K::group_box,
               .parent = kProjectTabs,
               .sub_page = 1,
               .left = 643,
               .top = kPageTop,
               .width = kBoxWidth,
               .height = kBoxHeight,
               .caption = "组件箱"});
  constexpr std::string_view tool_captions[] = {" 标签",  " 按钮",  "编辑框", "图片框", " 表格", "单选框",
                                                "选择框", "组合框", "播放器", "文本框", "矩形条"};
  static_assert(std::size(tool_captions) == main_window::kTools.size());
  int tool_number = kComponentBox + 1;
  for (size_t i = 0; i < std::size(tool_captions); ++i) {
    const int row = static_cast<int>(i) / main_window::kToolColumns;
    const size_t column = i % main_window::kToolColumns;
    c.push_back({.number = tool_number++,
                 .name = main_window::kTools[i],
                 .kind = K::label,
                 .parent = kComponentBox,
                 .left = main_window::kToolColumnLefts[column],
                 .top = main_window::kToolsTop + main_window::kToolRowPitch * row,
                 .width = main_window::kToolWidth,
                 .height = main_window::kToolHeight,
                 .caption = tool_captions[i],
                 .border = 2});
  }
  // Shown by the layout when the box is too short for every row.
  c.push_back({.number = tool_number,
               .name = main_window::kComponentBoxScrollBar,
               .kind = K::vscroll,
               .parent = kComponentBox,
               .left = kBoxWidth - 2 - main_window::kComponentBoxScrollBarWidth,
               .top = main_window::kToolsTop,
               .width = main_window::kComponentBoxScrollBarWidth,
               .height = kBoxHeight - main_window::kToolsTop - main_window::kToolsBottomGap,
               .visible = false});

  // Splitter and the information tabs below it.
  c.push_back({.number = 75,
               .name = main_window::kSplitter,
               .kind = K::splitter,
               .left = 0,
               .top = 512,
               .width = 1024,
               .height = 4});
  c.push_back({.number = kInfoTabs,
               .name = main_window::kInformationTabs,
               .kind = K::tab_control,
               .left = 0,
               .top = 516,
               .width = 1014,
               .height = 252,
               .items = {"信息提示", "浏览测试网页", "编译监视器", "调试器", "实时运行网页"}});
  c.push_back({.number = 81,
               .name = main_window::kInformationBox,
               .kind = K::edit_box,
               .parent = kInfoTabs,
               .sub_page = 1,
               .left = 3,
               .top = kPageTop,
               .width = 1000,
               .height = 191,
               .multi_line = true});
  c.push_back({.number = 82,
               .name = main_window::kTestPageBrowser,
               .kind = K::web_browser,
               .parent = kInfoTabs,
               .sub_page = 2,
               .left = 3,
               .top = kPageTop,
               .width = 1000,
               .height = 191});
  c.push_back({.number = 83,
               .name = main_window::kMonitorBox,
               .kind = K::edit_box,
               .parent = kInfoTabs,
               .sub_page = 3,
               .left = 3,
               .top = kPageTop,
               .width = 1000,
               .height = 191,
               .multi_line = true});
  c.push_back({.number = 84,
               .name = main_window::kLivePreviewBrowser,
               .kind = K::web_browser,
               .parent = kInfoTabs,
               .sub_page = 5,
               .left = 3,
               .top = kPageTop,
               .width = 1000,
               .height = 191});

  // Menus. The upper toolbar pops them up, so the menu bar itself is hidden.
  c.push_back({.number = kProgramMenu,
               .name = main_window::kProgramMenu,
               .kind = K::menu_item,
               .caption = "程序(&X)",
               .visible = false});
  using main_window::FileMenu;
  const std::string_view program_items[] = {main_window::kNewItem,
                                            main_window::file_menu(FileMenu::open),
                                            main_window::file_menu(FileMenu::save),
                                            main_window::file_menu(FileMenu::save_as),
                                            main_window::kAssociateFilesItem,
                                            main_window::kExitItem};
  int item = kProgramMenu + 1;
  for (std::string_view name : program_items) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kProgramMenu, .caption = name});
  }
  // The sub-menus "打开", "保存" and "另存为" (items 102 to 104), one item
  // per document type, and the open and save dialogs of the five dialects.
  static const std::vector<std::string> file_items = [] {
    std::vector<std::string> items;
    for (FileMenu menu : {FileMenu::open, FileMenu::save, FileMenu::save_as})
      for (Dialect d : kDialects) items.push_back(main_window::file_menu_item(menu, d));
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
  for (const main_window::DialectControls& d : main_window::kDialectControls) {
    if (d.open_dialog.empty()) continue;
    c.push_back({.number = dialect_dialog++, .name = d.open_dialog, .kind = K::file_dialog});
    c.push_back({.number = dialect_dialog++, .name = d.save_dialog, .kind = K::file_dialog});
  }
  c.push_back({.number = kToolsMenu,
               .name = main_window::kToolsMenu,
               .kind = K::menu_item,
               .caption = "工具",
               .visible = false});
  item = kToolsMenu + 1;
  for (std::string_view name : {main_window::kCalculatorItem, main_window::kPaintItem, main_window::kNotepadItem}) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kToolsMenu, .caption = name});
  }
  c.push_back({.number = kHistoryMenu,
               .name = main_window::kHistoryMenu,
               .kind = K::menu_item,
               .caption = "历史记录",
               .visible = false});
  item = kHistoryMenu + 1;
  for (std::string_view name : {main_window::kViewTestFolderItem, main_window::kClearTestFolderItem}) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kHistoryMenu, .caption = name});
  }
  // The editor menus: edit commands, and position queries on the HTML editor.
  c.push_back(
      {.number = kEditMenu, .name = main_window::kEditMenu, .kind = K::menu_item, .caption = "功能", .visible = false});
  item = kEditMenu + 1;
  for (std::string_view name :
       {main_window::kCopyItem, main_window::kPasteItem, main_window::kSelectAllItem, main_window::kCutItem,
        main_window::kDeleteItem, main_window::kUndoItem, main_window::kRedoItem}) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kEditMenu, .caption = name});
  }
  c.push_back({.number = item++,
               .name = main_window::kEditSeparator,
               .kind = K::menu_item,
               .parent = kEditMenu,
               .caption = "-"});
  for (std::string_view name : {main_window::kCommentOutItem, main_window::kUncommentItem, main_window::kFirstLineItem,
                                main_window::kLastLineItem}) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kEditMenu, .caption = name});
  }
  c.push_back({.number = kPositionMenu,
               .name = main_window::kViewMenu,
               .kind = K::menu_item,
               .caption = "查看功能",
               .visible = false});
  item = kPositionMenu + 1;
  for (std::string_view name : {main_window::kCaretPositionItem, main_window::kSelectionPositionItem,
                                main_window::kLineStartItem, main_window::kLineEndItem}) {
    c.push_back({.number = item++, .name = name, .kind = K::menu_item, .parent = kPositionMenu, .caption = name});
  }
  return w;
}

}  // namespace

const WindowDef& main_window_def() {
  static const WindowDef def = build();
  return def;
}

}  // namespace corvane::forms
