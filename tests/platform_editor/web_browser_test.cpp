#include "platform/editor/web_browser.h"

#include <gtest/gtest.h>
#include <sched.h>

#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <fstream>
#include <string>

namespace corvane::platform {
namespace {

// A page in GB2312 bytes that declares no character set, in a folder whose
// name is Chinese too.
class WebBrowserTest : public ::testing::Test {
 protected:
  QTemporaryDir dir;
  WebBrowser browser;

  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    browser.widget()->resize(640, 480);
    browser.widget()->show();
  }

  // The page's path as the program holds it (GB2312).
  Text write_page(const std::string& utf8_body) {
    const std::string folder = dir.path().toStdString() + "/测试程序";
    std::filesystem::create_directory(folder);
    const std::string path = folder + "/动态测试.html";
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << gb("<HTML>\r\n<BODY>\r\n" + utf8_body + "\r\n</BODY>\r\n</HTML>\r\n");
    out.close();
    return gb(path);
  }
};

TEST_F(WebBrowserTest, ShowsAGb2312PageAndAnswersScripts) {
  const Text path = write_page(
      "<DIV id=\"标签1\" style=\"position:absolute; left:12px; top:34px; width:100px; "
      "height:30px\">中文标签繁體</DIV>");
  ASSERT_FALSE(path.empty());
  ASSERT_TRUE(browser.set_address(path));
  EXPECT_EQ(browser.address(), path);
  EXPECT_TRUE(browser.wait_until_loaded());

  EXPECT_EQ(browser.run_script_sync("document.getElementById('标签1').textContent"), "中文标签繁體");
  EXPECT_EQ(browser.run_script_sync("(() => { const r = document.getElementById('标签1').getBoundingClientRect();"
                                    " return [r.left, r.top, r.width, r.height].join(','); })()"),
            "12,34,100,30");
  // Values of other types come back as text.
  EXPECT_EQ(browser.run_script_sync("6 * 7"), "42");
  EXPECT_EQ(browser.run_script_sync("1 < 2"), "true");
  EXPECT_EQ(browser.run_script_sync("({a: [1, 2]})"), "{\"a\":[1,2]}");
  EXPECT_EQ(browser.run_script_sync("undefined"), "");
}

TEST_F(WebBrowserTest, SettingTheSameAddressLoadsTheFileAnew) {
  const Text path = write_page("<P id=\"p\">旧的</P>");
  ASSERT_TRUE(browser.set_address(path));
  EXPECT_EQ(browser.run_script_sync("document.getElementById('p').textContent"), "旧的");

  ASSERT_EQ(write_page("<P id=\"p\">新的</P>"), path);
  ASSERT_TRUE(browser.set_address(path));
  EXPECT_EQ(browser.run_script_sync("document.getElementById('p').textContent"), "新的");
}

// Policy of the program's thread named `name`, or -1 when there is none.
int policy_of_thread_named(const std::string& name) {
  for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(task.path() / "comm");
    std::string line;
    if (std::getline(comm, line) && line == name) return ::sched_getscheduler(std::stoi(task.path().filename()));
  }
  return -1;
}

// A page loading in the preview does not push the interface thread off the
// processor: the engine's threads run as batch work.
TEST_F(WebBrowserTest, TheEngineThreadsYieldToTheInterfaceThread) {
  ASSERT_TRUE(browser.set_address(write_page("<P>x</P>")));
  ASSERT_TRUE(browser.wait_until_loaded());
  EXPECT_EQ(policy_of_thread_named("Chrome_IOThread"), SCHED_BATCH);
  EXPECT_EQ(::sched_getscheduler(0), SCHED_OTHER);
}

TEST_F(WebBrowserTest, BadAddressesAreRefusedOrFailToLoad) {
  EXPECT_FALSE(browser.set_address(""));
  EXPECT_FALSE(browser.set_address("\xFF\xFF.html"));
  EXPECT_EQ(browser.address(), "");
  // Nothing asked for yet: nothing to wait for.
  EXPECT_FALSE(browser.wait_until_loaded(100));

  const Text missing = gb(dir.path().toStdString() + "/没有这个文件.html");
  ASSERT_TRUE(browser.set_address(missing));
  EXPECT_EQ(browser.address(), missing);
  EXPECT_FALSE(browser.wait_until_loaded());
  EXPECT_EQ(browser.run_script_sync("1 + 1"), std::nullopt);
}

// The parent goes before and after the web view was made (by the first
// address); either way the browser does nothing more.
TEST(WebBrowserLifetime, OperationsAfterTheParentDestroyedTheViewDoNothing) {
  for (const bool shown_a_page : {false, true}) {
    SCOPED_TRACE(shown_a_page ? "after a page" : "before any page");
    auto* parent = new QWidget;
    WebBrowser browser(parent);
    if (shown_a_page) {
      parent->show();
      ASSERT_TRUE(browser.set_address("/tmp/corvane_no_such_page.html"));
    }
    delete parent;
    EXPECT_EQ(browser.widget(), nullptr);
    EXPECT_FALSE(browser.set_address("/tmp/x.html"));
    EXPECT_FALSE(browser.wait_until_loaded(50));
    EXPECT_EQ(browser.run_script_sync("1", 50), std::nullopt);
  }
}

// The web engine starts with the first page, inside the browser's own
// widget, and the window holding it keeps drawing without the GPU path.
TEST(WebBrowserLifetime, TheViewIsMadeWithTheFirstPageInsideItsWidget) {
  QWidget window;
  window.resize(400, 300);
  WebBrowser browser(&window);
  browser.widget()->setGeometry(10, 20, 200, 100);
  window.show();
  EXPECT_FALSE(browser.started_engine());
  EXPECT_FALSE(browser.set_address(""));
  EXPECT_FALSE(browser.started_engine());

  const WId native = window.winId();
  ASSERT_TRUE(browser.set_address("/tmp/corvane_no_such_page.html"));
  EXPECT_TRUE(browser.started_engine());
  browser.wait_until_loaded(2000);
  EXPECT_EQ(window.winId(), native);
  EXPECT_EQ(window.windowHandle()->surfaceType(), QSurface::RasterSurface);
  const auto inside = browser.widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  ASSERT_EQ(inside.size(), 1);
  EXPECT_EQ(inside.front()->geometry(), browser.widget()->rect());
  EXPECT_TRUE(inside.front()->isVisible());
}

}  // namespace
}  // namespace corvane::platform
