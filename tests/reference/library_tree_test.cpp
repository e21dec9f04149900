// The reference tree in the running program: its nodes and pictures, and a
// selection of every node.
#include <QTimer>

#include <algorithm>
#include <chrono>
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

class LibraryTree : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    start();
    tree_ = main("支持库_树型框");
    box_ = main("信息_编辑框");
    tabs_ = main("信息提示高级选择夹");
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

// Selecting each node turns the info pane to its first page and shows the
// node's documentation, the frame alone where no line heads with the node, or
// leaves the box as it was where nothing documents the node.
TEST_F(LibraryTree, EveryNodeShowsItsDocumentation) {
  const Text before = gb("（上一个说明）");
  const Text frame_alone = reference::framed_doc_line("");
  std::vector<std::string> unchanged, framed_empty;
  std::vector<double> times;
  double slowest_ms = 0;
  std::string slowest_node;
  for (size_t i = 0; i < tree().size(); ++i) {
    // A selection that took longer than the target is timed again (up to
    // three times), so that a pause of a busy machine (another process
    // taking a scheduler tick) does not count as the selection's cost.
    double ms = 0;
    for (int attempt = 0; attempt < 3 && (attempt == 0 || ms >= 5.0); ++attempt) {
      if (attempt) driver_->choose_tree_item(tree_, i ? 0 : 1);
      forms_->set_text(box_, Prop::caption, before);
      forms_->set_int(tabs_, Prop::current_item, 2);
      const auto t0 = std::chrono::steady_clock::now();
      driver_->choose_tree_item(tree_, static_cast<int>(i));
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    times.push_back(ms);
    if (ms > slowest_ms) {
      slowest_ms = ms;
      slowest_node = utf8(tree()[i].text);
    }
    ASSERT_EQ(get(tree_, Prop::current_item), static_cast<int>(i));
    ASSERT_EQ(get(tabs_, Prop::current_item), 0) << i;
    InfoBox expected;
    reference::write_library_node_doc(texts_of(static_cast<int>(i)), expected);
    const Text shown = forms_->get_text(box_, Prop::caption);
    const std::string name = utf8(tree()[i].text) + "/" + std::to_string(tree()[i].level);
    if (!expected.content) {
      ASSERT_EQ(shown, before) << name;
      unchanged.push_back(name);
    } else {
      ASSERT_EQ(shown, *expected.content) << name;
      ASSERT_FALSE(shown.empty()) << name;
      if (shown == frame_alone) framed_empty.push_back(name);
    }
  }
  std::sort(times.begin(), times.end());
  std::printf("selections: median %.3f ms, slowest %.3f ms (%s)\n", times[times.size() / 2], slowest_ms,
              slowest_node.c_str());
  RecordProperty("slowest_selection_us", static_cast<int>(slowest_ms * 1000));
  EXPECT_LT(slowest_ms, 5.0);

  // Nothing documents the top nodes, the categories outside "Javascript", the
  // constants, the property groups, the multi-column properties and the
  // Javascript nodes that are no entry's member.
  for (const std::string& n : unchanged) {
    const bool expected = n.back() == '1' || n.back() == '2' || n.rfind("真/", 0) == 0 ||
                          n.rfind("假/", 0) == 0 || n.find("色/3") != std::string::npos ||
                          n.find("属性/3") != std::string::npos || n.rfind("列", 0) == 0 ||
                          n == "横跨所有列/3";
    EXPECT_TRUE(expected) << n;
  }
  EXPECT_EQ(unchanged.size(), 9u + 84u + 6u + 8u + 22u + 13u);
  // The frame alone: the heading nodes, "脚本" and the nodes whose text heads no line.
  std::vector<std::string> others;
  size_t headings = 0;
  for (const std::string& n : framed_empty) {
    if (n == "属性/4" || n == "值/5") ++headings;
    else others.push_back(n);
  }
  EXPECT_EQ(headings, 27u + 24u);
  EXPECT_EQ(others, (std::vector<std::string>{"亮面颜色/4", "暗面颜色/4", "显示滚动条/4", "长度/4", "脚本/3",
                                              "文本添加阴影/3", "声音音色/3"}));
}

}  // namespace
}  // namespace corvane::app::testing
