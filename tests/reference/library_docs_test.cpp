// The lookups: the documentation line of a node, the writers of each branch
// and the Javascript tables.
#include <gtest/gtest.h>

#include "tree_paths.h"

namespace corvane::reference {
namespace {

using namespace testing;

TEST(DocLine, FirstLineWhoseLeadingBytesEqualTheNode) {
  struct Case {
    const char* doc;
    const char* sel;
    const char* want;
  };
  const Case cases[] = {
      {"", "单击鼠标", ""},                                                  // empty text
      {"甲，一\r\n乙，二", "丙", ""},                                        // no line begins with it
      {"动画运动方向，x\r\n动画运动，y", "动画运动", "动画运动方向，x"},     // an earlier, longer name wins
      {"加载完播放 ，autoplay\r\n", "加载完播放", "加载完播放 ，autoplay"},  // no separator needed
      {"甲\r\n甲乙丙", "甲乙", "甲乙丙"},                                    // a shorter line never matches
      {"a  b\r\na b", "a ", "a  b"},                                         // the node's trailing blank counts
      {"a b\r\na  b", "a  ", "a  b"},
      {"x\r\nab  \r\n", "ab", "ab  "},   // shown as stored, blanks included
      {"\r\n\r\nab", "ab", "ab"},        // empty lines in between
      {"ab\ncd\r\nab", "ab", "ab\ncd"},  // a lone LF stays in its line
  };
  for (const Case& c : cases)
    EXPECT_EQ(utf8(doc_line_for_node(gb(c.doc), gb(c.sel))), c.want) << c.doc << " / " << c.sel;
  // Texts whose second bytes look like ASCII: "|" (7C) and "@" (40) are GBK trail bytes.
  const Text gbk_doc = "\x81\x7c\x81\x40\r\n\x81\x7c";
  EXPECT_EQ(doc_line_for_node(gbk_doc, "\x81\x7c"), "\x81\x7c\x81\x40");
  EXPECT_EQ(doc_line_for_node(gbk_doc, "|"), "");
}

TEST(DocLine, FramedByHeadingAndCredit) {
  const ReferenceIndex& index = reference_index();
  ASSERT_FALSE(index.heading_title.empty());
  EXPECT_EQ(index.heading_title.substr(index.heading_title.size() - 2), gb("："));
  const Text framed = framed_doc_line(gb("段落，空白行"));
  EXPECT_EQ(framed, Text(index.heading_title) + "\r\n\r\n" + gb("段落，空白行") + "\r\n\r\n   " + Text(index.credit));
  // Written even when no line matches: the heading followed by the credit line.
  InfoBox box;
  show_doc_line_for_node("", NodeTexts{gb("脚本"), "", "", 3}, box);
  EXPECT_EQ(box.content, Text(index.heading_title) + "\r\n\r\n\r\n\r\n   " + Text(index.credit));
}

// What a selection of the node at `path` leaves in the box.
std::optional<Text> written_for(std::initializer_list<const char*> path) {
  const int at = node_at(path);
  EXPECT_GE(at, 0) << *(path.end() - 1);
  if (at < 0) return std::nullopt;
  InfoBox box;
  write_library_node_doc(texts_of(at), box);
  return box.content;
}

Text framed(const char* utf8_line) { return framed_doc_line(gb(utf8_line)); }

// The framed line of `table`'s text for `key` that begins with `head`.
Text framed_from(const DocTable& table, const char* key, const char* head) {
  const auto it = table.find(gb(key));
  EXPECT_NE(it, table.end()) << key;
  return framed_doc_line(doc_line_for_node(it == table.end() ? "" : it->second, gb(head)));
}

TEST(NodeDoc, NodesThatShowNothing) {
  const std::initializer_list<const char*> paths[] = {{"HTML"},
                                                      {"Javascript"},
                                                      {"事件", "鼠标事件"},
                                                      {"HTML", "文件标记"},
                                                      {"CSS", "动画属性"},
                                                      {"CSS", "选择器"},
                                                      {"常量", "逻辑常量", "真"},
                                                      {"组件", "窗口", "窗口_系统属性"},
                                                      {"CSS", "多列属性", "列数"},
                                                      {"Javascript", "事件"},
                                                      {"Javascript", "访问过的地址"}};
  for (auto path : paths) EXPECT_EQ(written_for(path), std::nullopt) << *(path.end() - 1);
  // A parent that differs from a key by a trailing blank matches no row.
  InfoBox box;
  write_library_node_doc(NodeTexts{gb("厚边框"), gb("边框宽度 "), gb("边框属性"), 4}, box);
  EXPECT_EQ(box.content, std::nullopt);
}

TEST(NodeDoc, FramedLines) {
  const ReferenceIndex& index = reference_index();
  struct Case {
    std::initializer_list<const char*> path;
    Text want;
  };
  const Case cases[] = {
      {{"事件", "鼠标事件", "单击鼠标"}, framed_from(index.category_docs, "鼠标事件", "单击鼠标，onclick")},
      {{"方法", "矩形方法", "创建矩形"}, framed_from(index.category_docs, "矩形方法", "创建矩形，rect()")},
      {{"对象", "VideoTrackList对象", "音量"}, framed("音量，volume    设置或返回音频/视频的音量")},
      {{"HTML", "HTML5标记", "视频"}, framed_from(index.category_docs, "HTML5标记", "视频 ")},
      {{"HTML", "排版标记", "段落"}, framed("段落，为字、画、表格等之间留一空白行，英文名称：<P>/</P>")},
      {{"CSS", "动画属性", "动画运动"},
       framed_from(index.css_property_docs, "动画属性", "动画运动方向，animation-direction")},
      {{"CSS", "边框属性", "右边框"}, framed_from(index.css_property_docs, "边框属性", "右边框属性，border-right")},
      {{"CSS", "尺寸属性", "高度"}, framed("高度，height               设置元素高度。                 CSS1")},
      {{"HTML", "表单标记", "组合框", "长度"}, framed_from(index.html_attribute_docs, "组合框", "长度 ")},
      {{"HTML", "排版标记", "定义元素", "身份"}, framed("身份，id ,定义元素的名称，英文名称：id")},
      {{"HTML", "表格标记", "表格", "宽度"}, framed_from(index.html_attribute_docs, "表格", "宽度，")},
      {{"HTML", "表格标记", "表格列", "宽度"}, framed_from(index.html_attribute_docs, "表格列", "宽度，")},
      {{"HTML", "表格标记", "表格行", "水平位置"}, framed_from(index.html_attribute_docs, "表格行", "水平位置，")},
      {{"HTML", "字体标记", "1号", "水平位置"}, framed_from(index.html_attribute_docs, "字体标记 > 1号", "水平位置，")},
      {{"HTML", "字体标记", "6号", "水平位置"}, framed_from(index.html_attribute_docs, "字体标记 > 1号", "水平位置，")},
      {{"HTML", "链接标记", "基准", "目标"}, framed_from(index.html_attribute_docs, "链接标记 > 基准", "目标，")},
      {{"组件", "按钮", "按钮_用户定义属性", "按钮类型"},
       framed("按钮类型，本组件的，按钮类型属性可以选择，1普通按钮 2提交按钮 3撤销按钮。")},
      {{"组件", "窗口", "窗口_用户定义属性", "背景图片"},
       framed("背景图片，本组件的，背景图片属性是整个主窗口的背景图片，可以修改。")},
      {{"组件", "窗口", "窗口_用户定义属性", "背景图片滚动"},
       framed("背景图片滚动，本组件的，设置图片滚动属性可以让主窗口的背景图片滚动，可以修改")},
      {{"组件", "表格", "表格_系统属性", "名称"}, framed("名称，本组件的名称，本名称不可修改，可以修改。")},
      {{"组件", "组合框", "组合框_系统属性", "名称"}, framed("名称，本组件的名称，本名称不可修改。")},
      {{"CSS", "背景属性", "背景图片位置", "左边"}, framed("左边，left  背景图像在横向上填充从左边开始。")},
      {{"CSS", "2D/3D转换属性", "转换位置", "左边"}, framed("左边 ，left： 指定原点的横坐标为left  ，")},
      {{"CSS", "多列属性", "列间边框样式", "凹槽轮廓"}, framed("凹槽轮廓 ，groove  3D凹槽轮廓。 ")},
      {{"CSS", "用户界面属性", "轮廓样式", "凹槽轮廓"}, framed("凹槽轮廓 ，groove  3D凹槽轮廓。 ")},
      {{"CSS", "边框属性", "边框样式", "凹槽轮廓"}, framed("凹槽轮廓 ，groove  3D凹槽轮廓。 ")},
      {{"CSS", "多列属性", "列间边框宽度", "厚边框"}, framed_from(index.css_value_docs, "列间边框宽度", "厚边框 ")},
      {{"HTML", "表格标记", "表格列", "水平位置", "右边"}, framed("右边，right ，右边 英文名称： right")},
      {{"HTML", "表单标记", "输入域", "类型", "单行文本"},
       framed("单行文本，Text 在编辑框里面输入单行文本， 英文名称：Text")},
      // Heading nodes and nodes whose text heads no line: the frame alone.
      {{"HTML", "HTML5标记", "脚本"}, framed("")},
      {{"HTML", "文件标记", "内容", "属性"}, framed("")},
      {{"HTML", "表格标记", "表格列", "水平位置", "值"}, framed("")},
      {{"CSS", "文本内容属性", "文本添加阴影"}, framed("")},
      {{"CSS", "声音属性", "声音音色"}, framed("")},
      {{"HTML", "表格标记", "表格列", "亮面颜色"}, framed("")},
      {{"HTML", "表格标记", "表格列", "暗面颜色"}, framed("")},
      {{"HTML", "框架标记", "框窗设定", "显示滚动条"}, framed("")},
      {{"HTML", "框架标记", "框窗设定", "长度"}, framed("")},
  };
  for (const Case& c : cases) EXPECT_EQ(written_for(c.path), c.want) << *(c.path.end() - 1);
  // The 1号 and 6号 texts are one text: the line is the same.
  EXPECT_NE(framed_from(index.html_attribute_docs, "字体标记 > 1号", "水平位置，"), framed(""));
}

TEST(NodeDoc, WholeTexts) {
  const ReferenceIndex& index = reference_index();
  const Text unordered = Text(index.html_attribute_docs.at(gb("无序列表")));
  // The unordered list's one line, without heading or credit line.
  EXPECT_EQ(written_for({"HTML", "列表标记", "无序列表", "属性"}), unordered);
  EXPECT_EQ(written_for({"HTML", "列表标记", "无序列表", "类型"}), unordered);
  // A selector or unit kind: its whole text, beginning with the heading line.
  for (const char* kind : {"元素选择符", "伪类选择符", "长度单位", "频率单位"}) {
    const Text whole = Text(index.css_selector_docs.at(gb(kind)));
    const bool is_unit = std::string(kind).find("单位") != std::string::npos;
    EXPECT_EQ(written_for({"CSS", is_unit ? "单位" : "选择器", kind}), whole) << kind;
    EXPECT_EQ(whole.substr(0, index.heading_title.size()), index.heading_title);
  }
}

TEST(NodeDoc, JavascriptLookup) {
  const ReferenceIndex& index = reference_index();
  struct Case {
    std::initializer_list<const char*> path;
    size_t entry;  // 1-based
  };
  const Case cases[] = {
      {{"Javascript", "数组型"}, 1},
      {{"Javascript", "数组型", "取对象类型"}, 4},  // "取对象类型_数组型属性"
      {{"Javascript", "逻辑型", "取对象类型"}, 4},  // the first group that has the member wins
      {{"Javascript", "日期时间型", "取对象原始值"}, 18},
      {{"Javascript", "数学类型"}, 76},           // the first of the two copies
      {{"Javascript", "接口"}, 306},              // "接口_接口对象"
      {{"Javascript", "函数", "取对象数据"}, 2},  // the Array group's constructor
  };
  for (const Case& c : cases) EXPECT_EQ(written_for(c.path), Text(index.js_docs[c.entry - 1])) << *(c.path.end() - 1);
  EXPECT_EQ(utf8(index.js_names[305]), "接口_接口对象");
  EXPECT_EQ(js_reference_doc(gb("取对象数据_数组"), gb("型")), std::nullopt);
  EXPECT_EQ(js_reference_doc("", ""), std::nullopt);  // separators never match
}

TEST(JsReferenceTables, BuildAppendsNamesAndReplacesDocs) {
  std::vector<Text> names, docs;
  build_js_reference_tables(names, docs);
  ASSERT_EQ(names.size(), 986u);
  ASSERT_EQ(docs.size(), 986u);
  EXPECT_EQ(utf8(names[0]), "数组型_数组型");
  EXPECT_NE(lines_of(docs[0])[0].find("Array"), std::string::npos);
  EXPECT_EQ(names[18], "");
  EXPECT_EQ(docs[18], "");

  std::vector<Text> more = {"x", "y"}, replaced = {"old"};
  build_js_reference_tables(more, replaced);
  ASSERT_EQ(more.size(), 988u);
  EXPECT_EQ(more[1], "y");
  EXPECT_EQ(more[2], names[0]);
  EXPECT_EQ(replaced, docs);
}

}  // namespace
}  // namespace corvane::reference
