// The reference tree in the running program: its nodes and pictures, and a
// selection of every node.
#include <QTimer>
#include <time.h>

#include <algorithm>
#include <cstdio>

#include "app/program_fixture.h"
#include "reference/reference_tree.h"
#include "tree_paths.h"

namespace corvane::app::testing {
namespace {

using platform::Prop;
using reference::InfoBox;
using reference::testing::parents;
using reference::testing::texts_of;
using reference::testing::tree;

// The processor time this thread has taken, in milliseconds: a busy machine
// slows the clock on the wall, not this.
double thread_ms() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class LibraryTree : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    tree_ = main(main_window::kLibraryTree);
    box_ = main(main_window::kInformationBox);
    tabs_ = main(main_window::kInformationTabs);
  }
  ComponentRef tree_, box_, tabs_;
};

TEST_F(LibraryTree, HoldsTheNodesWithTheirLevelsAndParents) {
  ASSERT_EQ(get(tree_, Prop::item_count), 2287);
  const std::vector<Text> items = forms_->items(tree_);
  for (size_t i = 0; i < tree().size(); ++i) {
    ASSERT_EQ(items[i], tree()[i].text) << i;
    ASSERT_EQ(forms_->tree_level(tree_, static_cast<int>(i)), tree()[i].level) << i;
    ASSERT_EQ(forms_->tree_parent(tree_, static_cast<int>(i)), parents()[i]) << i;
  }
  EXPECT_EQ(reference::node_pictures().size(), static_cast<size_t>(reference::kNodePictureCount));
}

// A selection runs no pending window events: a selection change queued
// meanwhile waits for the handler to end instead of running it nested.
TEST_F(LibraryTree, SelectionRunsNoPendingEvents) {
  const int member = reference::testing::node_at({"Javascript", "函数", "地址编码1"});
  const int other = reference::testing::node_at({"事件", "鼠标事件", "单击鼠标"});
  bool nested = false;
  QTimer::singleShot(0, [&] {
    nested = true;
    driver_->choose_tree_item(tree_, other);
  });
  driver_->choose_tree_item(tree_, member);
  EXPECT_FALSE(nested);
  EXPECT_EQ(forms_->get_text(box_, Prop::caption), Text(*reference::js_reference_doc(gb("地址编码1"), gb("函数"))));
  while (!nested) services_.pump_events();
  EXPECT_EQ(get(tree_, Prop::current_item), other);
}

// Selecting each node turns the info pane to its first page and shows a
// text, never nothing and never the frame alone: the node's documentation,
// or for a node without one what it groups, or for such a leaf its parent's
// text.
TEST_F(LibraryTree, EveryNodeShowsItsDocumentation) {
  const Text before = gb("（上一个说明）");
  const Text frame_alone = reference::framed_doc_line("");
  std::vector<double> times;
  double slowest_ms = 0;
  std::string slowest_node;
  size_t own = 0, grouping = 0;
  for (size_t i = 0; i < tree().size(); ++i) {
    // A selection's cost is the processor time it takes, which a busy
    // machine (other processes taking the processor) does not lengthen; one
    // that took longer than the target is timed again (up to three times),
    // so that a cache emptied by them does not count either.
    double ms = 0;
    for (int attempt = 0; attempt < 3 && (attempt == 0 || ms >= 5.0); ++attempt) {
      if (attempt) driver_->choose_tree_item(tree_, i ? 0 : 1);
      forms_->set_text(box_, Prop::caption, before);
      forms_->set_int(tabs_, Prop::current_item, 2);
      const double t0 = thread_ms();
      driver_->choose_tree_item(tree_, static_cast<int>(i));
      ms = thread_ms() - t0;
    }
    times.push_back(ms);
    if (ms > slowest_ms) {
      slowest_ms = ms;
      slowest_node = utf8(tree()[i].text);
    }
    ASSERT_EQ(get(tree_, Prop::current_item), static_cast<int>(i));
    ASSERT_EQ(get(tabs_, Prop::current_item), 0) << i;
    const Text shown = forms_->get_text(box_, Prop::caption);
    const std::string name = utf8(tree()[i].text) + "/" + std::to_string(tree()[i].level);
    ASSERT_NE(shown, before) << name;
    ASSERT_NE(shown, frame_alone) << name;
    ASSERT_EQ(shown, reference::library_node_doc(i)) << name;
    // Where the writers have a text, it is the one shown.
    InfoBox written;
    reference::write_library_node_doc(texts_of(static_cast<int>(i)), written);
    if (written.content && *written.content != frame_alone) {
      ASSERT_EQ(shown, *written.content) << name;
      ++own;
    } else if (utf8(shown).find("：包含 ") != std::string::npos) {
      ++grouping;
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("selections: median %.3f ms, slowest %.3f ms (%s)\n", times[times.size() / 2], slowest_ms,
              slowest_node.c_str());
  RecordProperty("slowest_selection_us", static_cast<int>(slowest_ms * 1000));
  EXPECT_LT(slowest_ms, 5.0);
  EXPECT_EQ(own, tree().size() - 142 - 58);
  EXPECT_GT(grouping, 142u);
}

// A heading node "属性" (a leaf before the attributes) shows its tag's
// summary; a category or top node names what it groups.
TEST_F(LibraryTree, NodesWithoutTheirOwnTextSayWhatTheyGroup) {
  using reference::testing::node_at;
  const struct {
    int node;
    const char* part;
  } cases[] = {
      {node_at({"HTML", "文件标记", "内容", "属性"}), "内容，文档的主体"},
      {node_at({"HTML"}), "HTML：包含 14 项：文件标记、排版标记"},
      {node_at({"事件", "鼠标事件"}), "事件－鼠标事件：包含 16 项：单击鼠标"},
      {node_at({"常量", "逻辑常量", "真"}), "常量－逻辑常量：包含 2 项：真、假"},
  };
  for (const auto& c : cases) {
    ASSERT_GE(c.node, 0) << c.part;
    driver_->choose_tree_item(tree_, c.node);
    const std::string shown = utf8(forms_->get_text(box_, Prop::caption));
    EXPECT_NE(shown.find(c.part), std::string::npos) << shown;
  }
}

}  // namespace
}  // namespace corvane::app::testing
