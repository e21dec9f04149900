// Whole-page regeneration and the live preview on the real program: the
// page in the HTML editor, the preview file in the test folder and the page
// the preview browser's web engine shows.
#include <QPlainTextEdit>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <vector>
#include <optional>
#include <string>

#include "app/program_fixture.h"
#include "codegen/generate_cn_fixture.h"
#include "codegen/generate_en_fixture.h"
#include "common/files.h"
#include "designer/component_menu.h"
#include "designer/component_state.h"
#include "designer/page_refresh.h"
#include "designer/page_source.h"
#include "designer/page_sync.h"
#include "designer/preview_design.h"
#include "platform/editor/code_editor.h"
#include "platform/editor/web_browser.h"
#include "translate/compile.h"
#include "translate/html_translator.h"

namespace corvane::designer::testing {
namespace {

using platform::Prop;
namespace fs = std::filesystem;

constexpr int kLivePreviewPage = 4;

class PreviewTest : public app::testing::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
  }

  platform::CodeEditor& editor() { return *forms_->editor(main(main_window::kHtmlEditor)); }
  platform::WebBrowser& browser() { return *forms_->browser(main(main_window::kLivePreviewBrowser)); }
  Text editor_text() { return editor().text().value_or("(unreadable)"); }
  void set_editor(std::string_view utf8_text) { editor().set_utf8_text(utf8_text); }
  void set_switch(std::string_view name, bool on) { forms_->set_int(main(name), Prop::checked, on); }
  void set_modes(bool dynamic, bool chinese) {
    set_switch(main_window::kDynamicGenerationBox, dynamic);
    designer::set_page_mode(*forms_, chinese ? PageMode::chinese : PageMode::english);
  }
  Text info() { return forms_->get_text(main(main_window::kInformationBox), Prop::caption); }
  int info_page() { return get(main(main_window::kInformationTabs), Prop::current_item); }

  fs::path test_folder() { return run_dir_ / "测试程序"; }
  fs::path preview_file() { return test_folder() / "Corvane动态测试.html"; }
  std::optional<std::string> preview_bytes() { return read_file(preview_file()); }
  Text expected_address() { return gb((run_dir_ / "测试程序" / "Corvane动态测试.html").string()); }

  // Runs a script in the page the preview browser shows; its value as UTF-8.
  std::string in_preview(std::string_view script) { return browser().run_script_sync(script).value_or("(no answer)"); }
};

// ---------------------------------------------------------------------------
// Regeneration.

TEST_F(PreviewTest, StaticGenerationChangesNothingAtAll) {
  place_component(*forms_, ComponentKind::label, 20, 20, 80, 20);
  set_modes(false, true);
  const int width = get(main(main_window::kHtmlEditor), Prop::width);
  regenerate_page_and_preview(*forms_);
  EXPECT_EQ(editor().length(), 0);
  EXPECT_EQ(get(main(main_window::kHtmlEditor), Prop::width), width);
  EXPECT_FALSE(visible(main(main_window::kHtmlEditor)));
  EXPECT_FALSE(visible(ui::kDesignerWindowRef));
  EXPECT_FALSE(fs::exists(preview_file()));
  EXPECT_EQ(browser().address(), "");
  EXPECT_EQ(info_page(), 0);
}

TEST_F(PreviewTest, ChineseModeWritesTheDialectAndPreviewsItsTranslation) {
  set_modes(true, true);
  set_editor("手写的内容\r\n");  // hand edits give way to the generated page
  forms_->set_int(main(main_window::kProjectTabs), Prop::width, 800);
  forms_->set_int(main(main_window::kComponentBox), Prop::width, 120);
  regenerate_page_and_preview(*forms_);

  EXPECT_EQ(get(main(main_window::kHtmlEditor), Prop::width), 665);
  EXPECT_EQ(editor_text(), gb("<文件声明>\r\n<开头>\r\n<标题>无标题</标题>\r\n</开头>\r\n<内容>\r\n"
                              "</内容>\r\n</文件声明>\r\n"));
  EXPECT_EQ(preview_bytes(),
            gb("<HTML>\r\n<HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=gb2312\">\r\n"
               "<TITLE>无标题</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
               "</BODY>\r\n</HTML>\r\n"));
  EXPECT_TRUE(visible(main(main_window::kHtmlEditor)));
  EXPECT_TRUE(visible(ui::kDesignerWindowRef));
  EXPECT_EQ(info_page(), kLivePreviewPage);
  EXPECT_EQ(forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address), expected_address());
  // The file declares its character set.
  EXPECT_EQ(in_preview("document.title"), "无标题");

  // A label placed: its element in the dialect, its DIV in the preview, at
  // its place and of its size.
  place_component(*forms_, ComponentKind::label, 100, 50, 80, 20);
  regenerate_page_and_preview(*forms_);
  EXPECT_TRUE(holds(editor_text(), gb("<定义元素 身份=标签1>\r\n标签1\r\n</定义元素>\r\n")));
  EXPECT_TRUE(holds(*preview_bytes(), gb("<DIV id=标签1>")));
  EXPECT_EQ(in_preview("(() => { const r = document.getElementById('标签1').getBoundingClientRect();"
                       " return [r.left, r.top, r.width, r.height].join(' ') + ' ' +"
                       " document.getElementById('标签1').textContent.trim(); })()"),
            "100 50 80 20 标签1");
}

// The generator's fixture designs, built of real components: the page in the
// editor equals the expected page byte for byte, so every live property the
// writers ask for is read from the right control.
TEST_F(PreviewTest, ChineseFixtureDesignGivesTheExpectedPage) {
  ProgramState fixture;
  corvane::testing::FakeComponentReader reader;
  testing_cn::build_full_design(fixture, reader);
  testing_cn::bind_full_design_events(fixture);
  load_fixture_design(*forms_, fixture, reader);
  set_modes(true, true);
  regenerate_page_and_preview(*forms_);
  const Text expected = testing_cn::load_expected_page("page_events.txt");
  EXPECT_EQ(utf8(editor_text()), utf8(expected));
  EXPECT_TRUE(state().page_body_text.empty());
  // The preview holds the page's translation and shows it.
  EXPECT_EQ(preview_bytes(), preview_without_media(translate_html_page(expected)));
  EXPECT_EQ(in_preview("document.title + ' ' + document.getElementById('東沖').tagName"), "示例页 DIV");
}

// The English page of the fixture design, as the preview shows it: the file
// holds the editor's page, and every component's element stands at the left,
// top, width and height of its design record.
TEST_F(PreviewTest, EnglishFixturePageStandsInTheEngineWhereTheDesignSays) {
  corvane::testing::FixtureDesign fixture = corvane::testing::make_en_fixture_design(true);
  load_fixture_design(*forms_, fixture.state, fixture.reader);
  set_modes(true, false);
  regenerate_page_and_preview(*forms_);

  const Text expected = corvane::testing::load_expected_en_page("page_with_events.txt");
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(utf8(editor_text()), utf8(expected));
  EXPECT_EQ(preview_bytes(), preview_without_media(expected));
  EXPECT_EQ(info_page(), kLivePreviewPage);
  ASSERT_TRUE(browser().wait_until_loaded());
  EXPECT_EQ(in_preview("document.title"), "测试页面");

  // Position from the component's DIV; size from the box that the page
  // sizes, as laid out: the DIV itself where its style rule carries width
  // and height, otherwise the element inside it. A hidden player's EMBED
  // carries the "hidden" attribute, which the engine's own style sheet
  // collapses to nothing: its size is the one its attributes declare. Any
  // other player is laid out at its design size.
  const char* script = R"JS(
    ((id, how) => {
      const div = document.getElementById(id);
      if (!div) return 'missing';
      const sized = how == 'own' ? div : div.querySelector('input,textarea,select,img,embed,table');
      if (!sized) return 'no element';
      const r = div.getBoundingClientRect();
      if (how == 'player' && sized.hasAttribute('hidden')) return [r.left, r.top, sized.width, sized.height].join(' ');
      const cs = getComputedStyle(sized);
      return [r.left, r.top, parseFloat(cs.width), parseFloat(cs.height)].join(' ');
    })('%ID%', '%HOW%'))JS";

  const ProgramState& s = state();
  int checked = 0;
  for (ComponentKind kind : kAllComponentKinds) {
    const auto& components = s.design.components_of(kind);
    for (size_t i = 0; i < components.size(); ++i) {
      const DesignRecord& record = s.design.records_of(kind)[i];
      const bool named_field = kind == ComponentKind::label || kind == ComponentKind::button;
      const int first = named_field ? 4 : 3;
      // Radio buttons and check boxes go by their caption on the page.
      const bool by_caption = kind == ComponentKind::radio_button || kind == ComponentKind::check_box;
      const Text id = by_caption ? forms_->get_text(components[i], Prop::caption) : record.name();
      std::string expected_box;
      for (int f = first; f < first + 4; ++f) expected_box += (f == first ? "" : " ") + record.field(f);
      // The style rule sizes the DIV of these kinds.
      const bool own = kind == ComponentKind::label || kind == ComponentKind::radio_button ||
                       kind == ComponentKind::check_box || kind == ComponentKind::text_box ||
                       kind == ComponentKind::rectangle_bar;
      const char* how = own ? "own" : kind == ComponentKind::player ? "player" : "laid out";
      std::string js = script;
      js.replace(js.find("%ID%"), 4, utf8(id));
      js.replace(js.find("%HOW%"), 5, how);
      EXPECT_EQ(in_preview(js), expected_box) << utf8(id);
      ++checked;
    }
  }
  EXPECT_EQ(checked, 23);
}

// The preview is written for the engine to show at once: the components'
// style blocks make one style sheet that places every component, a player
// whose media file is not there gets an empty src (its box stays, and no
// frame loads for it) while one whose media is there keeps its src, and a
// frame that fails shows nothing rather than the engine's own error page.
TEST_F(PreviewTest, StyleBlocksMakeOneSheetAndMissingMediaLoadNoFrame) {
  set_modes(true, false);
  fs::create_directories(test_folder() / "影片");
  ASSERT_TRUE(write_file_atomic(test_folder() / "影片" / "在.html", "<p>media</p>"));
  std::string page = "<HTML>\r\n<HEAD>\r\n";
  for (int i = 1; i <= 3; ++i)
    page += "<STYLE>\r\n#标签" + std::to_string(i) + " {\r\nposition:absolute;\r\nleft:" + std::to_string(i * 100) +
            "px; top:10px;\r\n }\r\n</STYLE>\r\n";
  page += "</HEAD>\r\n<BODY>\r\n";
  for (int i = 1; i <= 3; ++i) page += "<DIV id=标签" + std::to_string(i) + ">标签</DIV>\r\n";
  page +=
      "<EMBED id=缺 width=200 height=60 src=\"媒体地址\" >\r\n</EMBED>\r\n"
      "<EMBED id=在 width=200 height=60 src=\"影片/在.html\" >\r\n</EMBED>\r\n"
      "<IFRAME id=框 src=\"没有.html\"></IFRAME>\r\n</BODY>\r\n</HTML>\r\n";
  set_editor(page);
  ASSERT_TRUE(refresh_live_preview(*forms_));
  ASSERT_TRUE(browser().wait_until_loaded());
  EXPECT_EQ(in_preview("document.styleSheets.length + ' ' + [1, 2, 3].map(i => "
                       "document.getElementById('标签' + i).getBoundingClientRect().left).join(' ')"),
            "1 100 200 300");
  EXPECT_EQ(
      in_preview(
          "['缺', '在'].map(id => { const e = document.getElementById(id);"
          " const r = e.getBoundingClientRect(); return e.getAttribute('src') + ' ' + r.width + 'x' + r.height; })"
          ".join(' | ') + ' | frames ' + window.frames.length"),
      " 200x60 | 影片/在.html 200x60 | frames 2");
  EXPECT_EQ(in_preview("(() => { const d = document.getElementById('框').contentDocument;"
                       " return d ? d.body.innerText.length : 'an error page'; })()"),
            "0");
}

// The whole of a file of /proc, which tells no size.
std::string proc_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The command lines of every process this one started, and theirs.
std::vector<std::string> descendant_command_lines() {
  std::map<int, std::vector<int>> children;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string stat = proc_file(entry.path() / "stat");
    const size_t close = stat.rfind(')');
    if (close == std::string::npos || close + 2 > stat.size()) continue;
    std::istringstream fields(stat.substr(close + 2));
    std::string state;
    int parent = 0;
    fields >> state >> parent;
    children[parent].push_back(std::stoi(name));
  }
  std::vector<std::string> lines;
  std::vector<int> open{static_cast<int>(::getpid())};
  while (!open.empty()) {
    const int pid = open.back();
    open.pop_back();
    for (const int child : children[pid]) {
      std::string line = proc_file(fs::path("/proc") / std::to_string(child) / "cmdline");
      std::replace(line.begin(), line.end(), '\0', ' ');
      lines.push_back(line);
      open.push_back(child);
    }
  }
  return lines;
}

// With the sandbox off, as in these tests, the web engine keeps no template
// (zygote) processes beside the page's own: they would guard nothing and
// hold 50 MiB each.
TEST_F(PreviewTest, WithTheSandboxOffThePreviewRunsWithoutTemplateProcesses) {
  set_modes(true, false);
  set_editor("<HTML>\r\n<BODY>\r\n<DIV id=标签1>标签</DIV>\r\n</BODY>\r\n</HTML>\r\n");
  ASSERT_TRUE(refresh_live_preview(*forms_));
  ASSERT_TRUE(browser().wait_until_loaded());
  ASSERT_EQ(in_preview("document.getElementById('标签1').textContent"), "标签");
  int renderers = 0, zygotes = 0;
  for (const std::string& line : descendant_command_lines()) {
    renderers += line.find("--type=renderer") != std::string::npos;
    zygotes += line.find("--type=zygote") != std::string::npos;
  }
  EXPECT_GE(renderers, 1);
  EXPECT_EQ(zygotes, 0);
}

TEST_F(PreviewTest, MissingTestFolderStillRegeneratesButLeavesThePreview) {
  set_modes(true, false);
  place_component(*forms_, ComponentKind::label, 10, 10, 80, 20);
  regenerate_page_and_preview(*forms_);
  ASSERT_TRUE(browser().wait_until_loaded());
  fs::remove_all(test_folder());

  forms_->set_int(main(main_window::kInformationTabs), Prop::current_item, 0);
  place_component(*forms_, ComponentKind::label, 10, 40, 80, 20);
  regenerate_page_and_preview(*forms_);
  EXPECT_TRUE(holds(editor_text(), gb("<DIV id=标签2>")));
  EXPECT_EQ(info_page(), kLivePreviewPage);
  EXPECT_FALSE(fs::exists(test_folder()));
  EXPECT_EQ(info(), "");
  // The browser stays on the page it loaded before.
  EXPECT_EQ(in_preview("String(document.getElementById('标签1') != null) + ' ' +"
                       " String(document.getElementById('标签2') != null)"),
            "true false");
  EXPECT_FALSE(refresh_live_preview(*forms_));
}

// A preview file that cannot be written (here a folder stands in its place,
// which fails for root as well) is said once, with the reason, on the
// information page brought to the front; further failures stay quiet until
// a write has succeeded again. The program goes on regenerating.
TEST_F(PreviewTest, PreviewFileThatCannotBeWrittenIsSaidOnce) {
  set_modes(true, false);
  place_component(*forms_, ComponentKind::label, 10, 10, 80, 20);
  fs::create_directories(preview_file());
  regenerate_page_and_preview(*forms_);
  EXPECT_TRUE(holds(editor_text(), gb("<DIV id=标签1>")));
  EXPECT_EQ(info_page(), 0);
  const std::string said = info();
  EXPECT_TRUE(holds(said, gb("实时预览的测试网页无法写入"))) << said;
  EXPECT_TRUE(holds(said, gb("同名的文件夹占着这个位置"))) << said;
  EXPECT_EQ(browser().address(), "");

  show_information(*forms_, "");
  place_component(*forms_, ComponentKind::label, 10, 40, 80, 20);
  regenerate_page_and_preview(*forms_);
  EXPECT_TRUE(holds(editor_text(), gb("<DIV id=标签2>")));
  EXPECT_EQ(info(), "");
  EXPECT_EQ(info_page(), kLivePreviewPage);

  // Written again, then failing again: said again.
  fs::remove(preview_file());
  EXPECT_TRUE(refresh_live_preview(*forms_));
  fs::remove(preview_file());
  fs::create_directories(preview_file());
  EXPECT_FALSE(refresh_live_preview(*forms_));
  EXPECT_TRUE(holds(info(), gb("实时预览的测试网页无法写入")));
}

// A page that holds bytes no character stands for (a record read from a
// damaged design file) cannot go into the editor: the editor, the preview
// file and the browser keep what they had, and the information pane, brought
// to the front, says where the bad bytes are.
TEST_F(PreviewTest, PageThatCannotBeShownLeavesEditorAndPreviewAlone) {
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese mode" : "English mode");
    set_modes(true, chinese);
    set_editor("旧的页面\r\n");
    ASSERT_TRUE(write_file_atomic(preview_file(), "old preview"));
    const Text address = forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address);
    state().page_background_picture_path = "\xFF\xFF";
    regenerate_page_and_preview(*forms_);
    EXPECT_EQ(editor_text(), gb("旧的页面\r\n"));
    EXPECT_EQ(preview_bytes(), "old preview");
    EXPECT_EQ(forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address), address);
    EXPECT_TRUE(holds(info(), "0xFF 0xFF"));
    EXPECT_TRUE(holds(info(), gb("第5行")));  // the page's body line
    EXPECT_EQ(info_page(), 0);
    EXPECT_TRUE(state().page_body_text.empty());
    state().page_background_picture_path.clear();
    forms_->set_text(main(main_window::kInformationBox), Prop::caption, "");
  }
}

// A component whose text holds a character GB2312 cannot store would reach
// the page as "?": the page is refused the same way.
TEST_F(PreviewTest, ComponentTextThatCannotBeStoredLeavesEditorAndPreviewAlone) {
  place_component(*forms_, ComponentKind::label, 10, 10, 80, 20);
  const ComponentRef text_box = place_component(*forms_, ComponentKind::text_box, 10, 40, 80, 40);
  auto* widget = qobject_cast<QPlainTextEdit*>(forms_->focus_widget(text_box));
  ASSERT_NE(widget, nullptr);
  widget->setPlainText(QString::fromUtf8("泰文à¸"));  // the user typed a Thai letter
  set_modes(true, false);
  set_editor("旧的页面\r\n");
  regenerate_page_and_preview(*forms_);
  EXPECT_EQ(editor_text(), gb("旧的页面\r\n"));
  EXPECT_FALSE(fs::exists(preview_file()));
  EXPECT_TRUE(holds(info(), gb("文本框1")));
  EXPECT_EQ(info_page(), 0);
}

// ---------------------------------------------------------------------------
// The refresh alone, as the handlers that patch the page perform it.

TEST_F(PreviewTest, RefreshWritesThePageByTheModeAtRefreshTime) {
  struct Case {
    bool chinese;
    const char* editor;  // UTF-8
    const char* file;    // UTF-8
  } cases[] = {
      {true, "<内容>\r\n你好\r\n</内容>\r\n", "<BODY>\r\n你好\r\n</BODY>\r\n"},
      // A Chinese page refreshed after switching to English goes untranslated.
      {false, "<内容>\r\n你好\r\n</内容>\r\n", "<内容>\r\n你好\r\n</内容>\r\n"},
      // An empty page is an empty file, and a written one.
      {true, "", ""},
      {false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editor);
    set_modes(false, c.chinese);  // the refresh does not ask the generation box
    fs::remove(preview_file());
    set_editor(c.editor);
    EXPECT_TRUE(refresh_live_preview(*forms_));
    EXPECT_EQ(preview_bytes(), declare_page_charset(gb(c.file)));
    EXPECT_EQ(forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address), expected_address());
    EXPECT_EQ(editor_text(), gb(c.editor));
    EXPECT_EQ(info_page(), 0);  // only the regeneration brings the preview page up
  }
  // The browser loads the file anew although its address is the same.
  set_modes(false, false);
  set_editor("<HTML><BODY><P id=x>第一</P></BODY></HTML>\r\n");
  ASSERT_TRUE(refresh_live_preview(*forms_));
  EXPECT_EQ(in_preview("document.getElementById('x').textContent"), "第一");
  set_editor("<HTML><BODY><P id=x>第二</P></BODY></HTML>\r\n");
  ASSERT_TRUE(refresh_live_preview(*forms_));
  EXPECT_EQ(in_preview("document.getElementById('x').textContent"), "第二");
}

// Refreshes asked for one after another as design steps ask for them, each
// while the page before may still be written or loaded: the file ends as
// the whole preview of the last page, and the engine shows that page.
TEST_F(PreviewTest, QuickRefreshesEndOnTheLastPage) {
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese mode" : "English mode");
    set_modes(false, chinese);
    std::string page =
        chinese ? "<文件声明>\r\n<开头>\r\n</开头>\r\n<内容>\r\n" : "<HTML>\r\n<HEAD>\r\n</HEAD>\r\n<BODY>\r\n";
    for (int i = 0; i < 3000; ++i)
      page += (chinese ? "<定义元素 身份=p" : "<P id=p") + std::to_string(i) +
              (chinese ? ">旧</定义元素>\r\n" : ">旧</P>\r\n");
    page += chinese ? "</内容>\r\n</文件声明>\r\n" : "</BODY>\r\n</HTML>\r\n";
    set_editor(page);
    ASSERT_TRUE(refresh_live_preview(*forms_));
    ASSERT_TRUE(browser().wait_until_loaded());
    for (int k = 1; k <= 6; ++k) {
      const int line = 4 + k * 400;
      const std::string id = std::to_string(k * 400);
      editor().replace_lines({{line, 1,
                               (chinese ? "<定义元素 身份=p" : "<P id=p") + id + ">新" + std::to_string(k) +
                                   (chinese ? "</定义元素>\r\n" : "</P>\r\n")}});
      refresh_live_preview_aside(*forms_);
    }
    EXPECT_TRUE(finish_live_preview(*forms_));
    const Text last = editor_text();
    EXPECT_EQ(preview_bytes(), preview_without_media(chinese ? translate_html_page(last) : last));
    EXPECT_EQ(forms_->get_text(main(main_window::kLivePreviewBrowser), Prop::address), expected_address());
    EXPECT_EQ(in_preview("[400, 1200, 2400].map(i => document.getElementById('p' + i).textContent.trim()).join(' ')"),
              "新1 新3 新6");
  }
}

// Pastes in a row on a page of many components: the page the preview
// engine shows once they are written is the page with every pasted button.
TEST_F(PreviewTest, ThePageShownAfterPastesInARowIsTheNewPage) {
  place_mixed_components(*forms_, 300);
  set_modes(true, true);
  regenerate_page_and_preview(*forms_);
  ASSERT_TRUE(browser().wait_until_loaded());
  ProgramState& s = state();
  s.selection.ref = s.design.components_of(ComponentKind::button).front();
  s.selection.kind = ComponentKind::button;
  copy_component(*forms_);
  const int before = s.design.counter[kind_index(ComponentKind::button)];
  for (int k = 0; k < 3; ++k) paste_component(*forms_);
  EXPECT_TRUE(finish_live_preview(*forms_));
  const Text last = editor_text();
  EXPECT_EQ(preview_bytes(), preview_without_media(translate_html_page(last)));
  std::string ids;
  for (int n = before + 1; n <= before + 3; ++n)
    ids += (ids.empty() ? "'" : ", '") + utf8(component_name(ComponentKind::button, n)) + "'";
  EXPECT_EQ(in_preview("[" + ids + "].map(id => document.getElementById(id) ? 'there' : 'missing').join(' ')"),
            "there there there");
}

TEST_F(PreviewTest, EditorTextThatGb2312CannotStoreIsNeverWritten) {
  for (const bool chinese : {true, false}) {
    SCOPED_TRACE(chinese ? "Chinese mode" : "English mode");
    set_modes(false, chinese);
    set_editor("第一行\r\n一个\xF0\x9F\x98\x80笑脸\r\n");
    EXPECT_FALSE(refresh_live_preview(*forms_));
    EXPECT_FALSE(fs::exists(preview_file()));
    EXPECT_EQ(browser().address(), "");
    EXPECT_TRUE(holds(info(), "U+1F600"));
    EXPECT_TRUE(holds(info(), gb("第2行")));
    EXPECT_EQ(editor().utf8_text(), "第一行\r\n一个\xF0\x9F\x98\x80笑脸\r\n");
  }
}

}  // namespace
}  // namespace corvane::designer::testing
