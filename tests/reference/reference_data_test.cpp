// The reference's data: the tree's shape and named nodes, the keys, rows and
// fixed lines of every documentation text, and the placeholders left.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "translate/keyword_tables.h"
#include "tree_paths.h"

namespace corvane::reference {
namespace {

using namespace testing;

// True when `line` (UTF-8) is `head` followed by "，", "," or a blank.
bool line_has_head(const std::string& line, const std::string& head) {
  // When `line` is shorter than `head`, compare() works on the shorter piece and returns nonzero,
  // so the substr() below starts at most at the end of `line` and cannot throw.
  if (line.compare(0, head.size(), head) != 0) return false;
  // What follows the head decides the match. A bare prefix test would let the head "边框" accept a
  // line that opens with "边框宽度".
  const std::string rest = line.substr(head.size());
  // rfind() with position 0 looks at the start of `rest` and nowhere else, so it serves as a
  // starts-with test. A line that is the head and nothing more leaves `rest` empty and is refused.
  return rest.rfind("，", 0) == 0 || rest.rfind(",", 0) == 0 || rest.rfind(" ", 0) == 0;
}

// Compares a text with its expected heads line by line, in order, with `what` naming the text in
// failures. It returns void because ASSERT_EQ needs that; a failed ASSERT_EQ leaves this helper
// but not the test that called it, so the caller goes on to its next row.
void expect_heads(std::string_view text, const std::vector<std::string>& heads, const std::string& what) {
  // Lines come back as UTF-8 strings, comparable with the literals here. The blank lines at the
  // end are dropped next, so a closing line break does not count as a row; a blank line in the
  // middle still does.
  std::vector<std::string> lines = lines_of(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  // This has to be fatal: the loop below indexes `lines` by the positions of `heads`, and would
  // read past the end if the text had fewer lines.
  ASSERT_EQ(lines.size(), heads.size()) << what;
  // Nonfatal checks, so one run shows each line that differs. The message counts lines from 1, as
  // an editor would.
  for (size_t i = 0; i < heads.size(); ++i)
    EXPECT_TRUE(line_has_head(lines[i], heads[i])) << what << " line " << i + 1 << ": " << lines[i];
}

// Looks up a text by its UTF-8 key; the tables are keyed by what gb() makes of it. The result is a
// view, so it must not outlive the table. A missing key is reported as a nonfatal failure, since a
// function with a return value cannot use ASSERT, and gives an empty view whose data() is null.
std::string_view table_text(const DocTable& table, const std::string& utf8_key) {
  const auto it = table.find(gb(utf8_key));
  EXPECT_NE(it, table.end()) << utf8_key;
  // The end iterator must not be dereferenced, and the nonfatal check above lets control reach
  // this line with it, so the same condition is tested again.
  return it == table.end() ? std::string_view() : it->second;
}

// Gives the keys back as UTF-8 in a sorted set, so that comparing them does not depend on the
// order in which the table is walked and a failure prints readable names.
std::set<std::string> keys_of(const DocTable& table) {
  std::set<std::string> out;
  for (const auto& [k, v] : table) out.insert(utf8(k));
  return out;
}

// A table keyed by the rows' keys alone, each text's lines starting with
// its row's heads in order. Returns the table's distinct texts, by where
// they are stored (keys that share a text share its storage).
template <class Rows>
std::map<const char*, std::string_view> expect_rows(const DocTable& docs, const Rows& rows) {
  // Collected from the rows while they are checked, then compared with the table's own keys at the
  // end. Looking up the rows alone would not notice a key that the table has and the rows lack.
  std::set<std::string> keys;
  // Keyed by address, not by content: two keys that point at the same storage make one element,
  // while two equal texts stored apart make two. The size of this map is therefore the number of
  // stored texts, which callers compare with a fixed count.
  std::map<const char*, std::string_view> texts;
  for (const auto& [key, list] : rows) {
    keys.insert(key);
    // emplace() leaves an element alone when the address is already there, so later keys that
    // share a text add nothing.
    texts.emplace(table_text(docs, key).data(), table_text(docs, key));
    expect_heads(table_text(docs, key), split_names(list), key);
  }
  // Set equality works in both directions. A key missing from the table has already failed in
  // table_text(); what this adds is the failure for a surplus key.
  EXPECT_EQ(keys_of(docs), keys);
  return texts;
}

// Each entry of `problems` becomes its own nonfatal failure, so a single run lists them together.
// The other tests read the same index, so look here first when several of them fail at once.
TEST(ReferenceData, IsWellFormed) {
  for (const std::string& p : reference_index().problems) ADD_FAILURE() << p;
}

// Counts the nodes twice, by level alone and by level under each top node, so a node that moved
// from one top node to another is caught even when the totals stay the same.
TEST(ReferenceTree, CountsPerLevelAndPerTopNode) {
  std::map<int, int> per_level;
  for (const TreeNode& n : tree()) ++per_level[n.level];
  EXPECT_EQ(tree().size(), 2287u);
  // The levels add up to the size above: 9 + 133 + 1437 + 596 + 112 = 2287. Adding or removing a
  // node changes the total, its level here and one number in the table below.
  EXPECT_EQ(per_level, (std::map<int, int>{{1, 9}, {2, 133}, {3, 1437}, {4, 596}, {5, 112}}));

  // For each top node, the number of nodes at levels 2, 3, 4 and 5. Each column adds up to the
  // level's total, for example 170 + 108 + 318 = 596 for level 4, and 14 + 6 + 9 + 6 + 12 + 6 + 2
  // + 29 + 49 = 133 for level 2.
  const std::map<std::string, std::vector<int>> below = {
      {"HTML", {14, 93, 170, 112}}, {"事件", {6, 94, 0, 0}},    {"方法", {9, 43, 0, 0}},
      {"属性", {6, 34, 0, 0}},      {"组件", {12, 22, 108, 0}}, {"对象", {6, 28, 0, 0}},
      {"常量", {2, 8, 0, 0}},       {"CSS", {29, 258, 318, 0}}, {"Javascript", {49, 857, 0, 0}}};
  // Kept beside the map because a map sorts its keys: the vector is what records the order in
  // which the top nodes appear.
  std::vector<std::string> tops;
  std::map<std::string, std::vector<int>> counted;
  for (const TreeNode& n : tree()) {
    // Relies on the flat tree order, where a top node comes before its descendants. The name
    // pushed last is the one that the nodes after it are counted under, so the tree has to begin
    // with a level 1 node.
    if (n.level == 1) {
      tops.push_back(utf8(n.text));
      // Four zeros must be in place before the first descendant is counted, since the other branch
      // writes by index and does not grow the vector. They also make a top node with nothing at
      // levels 4 and 5 compare equal to its row, as with {6, 94, 0, 0}.
      counted[tops.back()] = {0, 0, 0, 0};
    } else {
      // Level 2 goes to slot 0 and level 5 to slot 3. The four slots cover just these levels, so a
      // deeper tree needs a longer vector here and in the expected table.
      ++counted[tops.back()][static_cast<size_t>(n.level - 2)];
    }
  }
  // Order and names of the top nodes; the comparison of the two maps below checks the counts and
  // cannot see order.
  EXPECT_EQ(tops,
            (std::vector<std::string>{"HTML", "事件", "方法", "属性", "组件", "对象", "常量", "CSS", "Javascript"}));
  EXPECT_EQ(counted, below);
}

// Compares whole lists, so a level 2 node that is added, renamed or moved among its siblings fails
// here. The number of names in each row is the first number of that top node in the counts test,
// such as 14 for "HTML".
TEST(ReferenceTree, LevelTwoNodesInOrder) {
  const std::pair<const char*, const char*> rows[] = {
      {"HTML",
       "文件标记, 排版标记, 字体标记, 列表标记, 表格标记, 表单标记, 图形标记, 链接标记, 框架标记, 图像标记, 媒体标记, 其他标记, 样式标记, HTML5标记"},
      {"事件", "window对象触发的事件, 表单事件, 键盘事件, 鼠标事件, 媒体事件, Audio/Video事件"},
      {"方法", "Audio/Video方法, 渐变方法, 路径方法, 转换方法, 图像绘制方法, data方法, 其他方法, 文本方法, 矩形方法"},
      {"属性", "HTML5标准属性, 颜色样式阴影属性, 线条样式属性, 文本属性, 像素属性, 合成属性"},
      {"组件", "窗口, 标签, 按钮, 编辑框, 图片框, 表格, 单选框, 选择框, 组合框, 播放器, 文本框, 矩形条"},
      {"对象",
       "AudioTrackList对象, MediaController对象, MediaError对象, TextTrackList对象, VideoTrackList对象, TimeRanges对象"},
      {"常量", "逻辑常量, 颜色常量"},
      {"CSS",
       "动画属性, 背景属性, 边框属性, 尺寸属性, 字体属性, 表格属性, 文本内容属性, 列表属性, 多列属性, 定位属性, 打印属性, 2D/3D转换属性, 过渡属性, 内边距属性, 外边距属性, 内容生成属性, 可伸缩框属性, 用户界面属性, 媒体查询属性, 声音属性, Box属性, Grid属性, Color属性, Content属性, Hyperlink属性, Marquee属性, PagedMedia属性, 选择器, 单位"},
      {"Javascript",
       "数组型, 逻辑型, 日期时间型, 数学类型, 数值型, 文本型, 正则表达式, 全局对象, 窗口操作, 浏览器, 客户端屏幕信息, 访问过的地址, 当前URL信息, 接口, 超链接, 图片映射, 连结基准, 体, 绘画, 事件, 表单, 框窗, 框架, 页内框架, 图片, 按钮, 选择框, 对话框, 隐藏域, 密码, 单选框, 撤销按钮, 提交按钮, 文本, 链接文档, 开头定义, 嵌入, 选项, 组合框, 样式表, 表格, 单元格, 表格行, 文字区块, 运算符, 特殊字符, 语句, 消息框, 函数"},
  };
  // Vector equality checks order as well as names. The path has a single name, which makes
  // node_at() look for a top node.
  for (const auto& [top, list] : rows) EXPECT_EQ(child_texts(node_at({top})), split_names(list)) << top;
}

// Spot checks at chosen paths. The rows test that the listed names are present, in any order and
// with other children allowed; the checks after the loop pin exact sizes or exact lists where
// these matter.
TEST(ReferenceTree, NamedNodes) {
  struct Row {
    // An initializer_list refers to an array it does not own. The arrays behind these lists live
    // as long as `rows`, which is brace-initialised in the same scope; a Row copied out of the
    // test would be left pointing at nothing.
    std::initializer_list<const char*> path;
    const char* children;  // texts that are among the node's children
  };
  const Row rows[] = {
      {{"HTML", "文件标记"}, "文件声明, 开头, 标题, 内容"},
      {{"HTML", "HTML5标记"}, "生成密钥, 视频, 脚本"},
      {{"HTML", "文件标记", "内容"}, "属性, 文字颜色, 背景图片"},
      {{"HTML", "排版标记", "定义元素", "水平位置"}, "左边, 水平中间, 右边"},
      {{"事件", "鼠标事件"}, "单击鼠标, 双击鼠标"},
      {{"方法", "矩形方法"}, "创建矩形"},
      {{"对象", "VideoTrackList对象"}, "音量"},
      {{"对象", "AudioTrackList对象"}, "加载完播放, 已缓冲数据"},
      {{"组件", "窗口"}, "窗口_系统属性, 窗口_用户定义属性"},
      {{"组件", "窗口", "窗口_系统属性"}, "名称, 左边, 上边"},
      {{"常量", "逻辑常量"}, "真, 假"},
      {{"常量", "颜色常量"}, "红色, 绿色, 蓝色, 黄色, 白色, 黑色"},
      {{"CSS", "尺寸属性"}, "高度, 宽度"},
      {{"CSS", "选择器"}, "元素选择符, 关系选择符, 属性选择符, 伪类选择符, 伪对象选择符"},
      {{"CSS", "单位"}, "长度单位, 角度单位, 时间单位, 频率单位"},
      {{"Javascript", "数组型"}, "取对象数据, 数组排序"},
  };
  for (const auto& [path, list] : rows) {
    // A path that does not lead to a node gives a negative index.
    const int at = node_at(path);
    // Fatal, because the index is used for the children right after. The message shows the last
    // name of the path, which identifies the node that was looked for.
    ASSERT_GE(at, 0) << *(path.end() - 1);
    const std::vector<std::string> kids = child_texts(at);
    // Each wanted name is searched separately, so a failure names the child that is missing
    // instead of printing two long lists.
    for (const std::string& want : split_names(list))
      EXPECT_NE(std::find(kids.begin(), kids.end(), want), kids.end()) << want;
  }
  // One more than the 22 lines of this category's text, because the child "脚本" has no line there.
  // The category test takes that child out before it compares.
  EXPECT_EQ(children(node_at({"HTML", "HTML5标记"})).size(), 23u);
  // Together with the row above that finds four different names under this node, a size of four
  // leaves no room for a fifth child.
  EXPECT_EQ(child_texts(node_at({"CSS", "单位"})).size(), 4u);
  // Stricter than the row for the same node: here the order counts and an additional child fails.
  EXPECT_EQ(child_texts(node_at({"常量", "逻辑常量"})), split_names("真, 假"));
  EXPECT_EQ(child_texts(node_at({"常量", "颜色常量"})), split_names("红色, 绿色, 蓝色, 黄色, 白色, 黑色"));

  // Every kind has its system group, all but the two choice kinds a user group.
  for (const std::string& kind : child_texts(node_at({"组件"}))) {
    // The group names are built from the kind, so "窗口" must have "窗口_系统属性" and then "窗口_用户定义属性",
    // in this order and with nothing else.
    std::vector<std::string> want = {kind + "_系统属性", kind + "_用户定义属性"};
    // Drops the user group, which was put last for this purpose. Twelve kinds with two groups
    // each, less these two, make the 22 level 3 nodes that the counts test expects under "组件".
    if (kind == "单选框" || kind == "选择框") want.pop_back();
    EXPECT_EQ(child_texts(node_at({"组件", kind.c_str()})), want);
  }
}

// Walks the tree once and collects the nodes that carry a flag, then compares the collected names.
// Listing names shows which node gained or lost a flag, where a count would not.
TEST(ReferenceTree, BoldExpandedAndPictures) {
  std::vector<std::string> bold, expanded_tops, expanded_level2;
  int expanded_deeper = 0;
  for (size_t i = 0; i < tree().size(); ++i) {
    const TreeNode& n = tree()[i];
    // The level is appended because the same text can occur at different depths. This line stands
    // before the `continue`, so a bold node is recorded whether or not it is expanded.
    if (n.bold) bold.push_back(utf8(n.text) + "/" + std::to_string(n.level));
    if (!n.expanded) continue;
    // Levels 1 and 2 are few enough to be compared by name; expanded nodes at level 3 and deeper
    // are only counted.
    if (n.level == 1) expanded_tops.push_back(utf8(n.text));
    else if (n.level == 2) expanded_level2.push_back(utf8(n.text));
    else ++expanded_deeper;
  }
  EXPECT_EQ(bold, (std::vector<std::string>{"加粗/3"}));
  // parents() is indexed by node position, like tree(). This ties the two ways of reading the
  // structure together: the parent stored for the node must be the node that the shorter path
  // leads to.
  EXPECT_EQ(parents()[static_cast<size_t>(node_at({"HTML", "字体标记", "加粗"}))], node_at({"HTML", "字体标记"}));
  // Seven of the nine top nodes. "组件" and "常量" start out collapsed, so they are absent from this
  // list.
  EXPECT_EQ(expanded_tops, (std::vector<std::string>{"HTML", "事件", "方法", "属性", "对象", "CSS", "Javascript"}));
  EXPECT_EQ(expanded_level2, (std::vector<std::string>{"window对象触发的事件", "鼠标事件"}));
  EXPECT_EQ(expanded_deeper, 23);
  // The picture is an index, and kNodePictureCount is one past the highest value allowed.
  for (const TreeNode& n : tree()) EXPECT_LT(n.picture, kNodePictureCount);
  EXPECT_EQ(tree()[0].picture, kTopPicture);
}

// The 28 category texts: their line counts and that every child of a category
// finds its line, in tree order ("脚本" has none).
TEST(ReferenceDocs, CategoryTexts) {
  // Expected line counts. They agree with the tree: the six event categories give 19 + 11 + 16 + 3
  // + 23 + 22 = 94, the number of level 3 nodes under "事件", and the six object categories give 2 +
  // 10 + 7 + 1 + 1 + 7 = 28. A line added here needs its node as well.
  const std::pair<const char*, int> rows[] = {{"window对象触发的事件", 19},
                                              {"表单事件", 11},
                                              {"鼠标事件", 16},
                                              {"键盘事件", 3},
                                              {"媒体事件", 23},
                                              {"Audio/Video事件", 22},
                                              {"Audio/Video方法", 5},
                                              {"渐变方法", 5},
                                              {"路径方法", 12},
                                              {"转换方法", 5},
                                              {"图像绘制方法", 1},
                                              {"data方法", 3},
                                              {"其他方法", 5},
                                              {"文本方法", 3},
                                              {"矩形方法", 4},
                                              {"HTML5标记", 22},
                                              {"HTML5标准属性", 17},
                                              {"颜色样式阴影属性", 6},
                                              {"线条样式属性", 4},
                                              {"文本属性", 3},
                                              {"像素属性", 2},
                                              {"合成属性", 2},
                                              {"AudioTrackList对象", 2},
                                              {"MediaController对象", 10},
                                              {"MediaError对象", 7},
                                              {"TextTrackList对象", 1},
                                              {"VideoTrackList对象", 1},
                                              {"TimeRanges对象", 7}};
  const DocTable& docs = reference_index().category_docs;
  // With 28 different keys in the rows and each of them looked up below, equal size means that the
  // table has no further key.
  EXPECT_EQ(docs.size(), 28u);
  for (const auto& [category, count] : rows) {
    const std::string_view text = table_text(docs, category);
    // Counts the lines as they are, without dropping blank ones at the end as expect_heads() does,
    // so a stray blank line after the last row is noticed here.
    EXPECT_EQ(lines_of(text).size(), static_cast<size_t>(count)) << category;
    // The rows do not say which top node a category belongs to, so the next loop tries five of
    // them. The first hit stays, since a later name is tried only while the index is still
    // negative.
    int at = -1;
    for (const char* top : {"事件", "方法", "属性", "对象", "HTML"})
      if (at < 0) at = node_at({top, category});
    // The expected heads come from the tree itself, not from a list in this test, so renaming a
    // node without its line, or a line without its node, fails.
    std::vector<std::string> heads = child_texts(at);
    heads.erase(std::remove(heads.begin(), heads.end(), "脚本"), heads.end());
    // The added blank makes the check stricter. With the plain name, the blank after it would
    // already count as the separator; with the blank made part of the head, a "，" or another
    // separator has to follow it.
    if (std::string(category) == "AudioTrackList对象") heads[0] += " ";  // "加载完播放 ，autoplay"
    // Text and tree must agree in number and order too, as the heads are compared by position.
    expect_heads(text, heads, category);
  }
}

// Covers the HTML categories other than "HTML5标记", whose text is in the category table. The 14
// level 2 nodes under "HTML" less that one give the 13 rows.
TEST(ReferenceDocs, HtmlTagTexts) {
  const std::pair<const char*, const char*> rows[] = {
      {"文件标记", "文件声明, 开头, 标题, 内容"},
      {"排版标记", "注释, 段落, 换行, 水平线, 居中, 预设格式, 定义元素, 禁止换行, 强行换行, 链接样式"},
      {"字体标记",
       "加粗, 粗体, 强调, 斜体, 打字字体, 加上底线, 1号, 2号, 3号, 4号, 5号, 6号, 设置文字, 设置字形, 字体加大, 字体缩细, 删除线, 字体加宽, 斜体效果, 缩排字体, 下标字, 上标字"},
      {"列表标记", "有序列表, 无序列表, 列表项目, 选单列表, 目录列表, 定义列表, 定义条目, 定义内容"},
      {"表格标记", "表格, 表格标题, 表格行, 表格列, 表格标头"},
      {"表单标记", "表单, 文字区块, 输入域, 组合框, 选项"},
      {"图形标记", "图片"},
      {"链接标记", "链接, 基准"},
      {"框架标记", "框架设定, 框窗设定, 页内框架, 框架提示"},
      {"图像标记", "图像映射, 链接区域"},
      {"媒体标记", "背景声音, 多媒体"},
      {"其他标记", "走动文字, 闪烁文字, 页内寻找器, 开头定义"},
      {"样式标记", "样式表, 自订标记"}};
  const DocTable& docs = reference_index().html_tag_docs;
  EXPECT_EQ(docs.size(), 13u);
  size_t total = 0;
  for (const auto& [category, list] : rows) {
    std::vector<std::string> heads = split_names(list);
    total += heads.size();
    // Must run before "注释" is erased: the text has a line for it although the tree has no node, so
    // the text is compared with the full list and the tree with the shortened one.
    expect_heads(table_text(docs, category), heads, category);
    // Every tag of the category in the tree finds its row ("注释" has no node).
    heads.erase(std::remove(heads.begin(), heads.end(), "注释"), heads.end());
    // Exact equality, so these rows pin the level 3 nodes of the category and their order as well
    // as the text.
    EXPECT_EQ(child_texts(node_at({"HTML", category})), heads) << category;
  }
  // Fits the tree count: 71 rows less "注释" is 70, and the 23 children of "HTML5标记" bring it to the
  // 93 level 3 nodes under "HTML".
  EXPECT_EQ(total, 71u);
}

// A key is the tag's name alone, or "category > tag" for the tags listed that way, such as "图形标记 >
// 图片". The spelling, blanks around ">" included, is part of the key.
TEST(ReferenceDocs, HtmlAttributeTexts) {
  // (key, rows); the six heading tags share one text.
  const std::pair<const char*, const char*> rows[] = {
      {"内容",
       "文字颜色, 链接前颜色, 按下颜色, 链接后颜色, 背景图片, 背景颜色, 背景图片滚动, 文档左边, 文档上边, 文档右边, 文档下边"},
      {"表单", "名称, 地址, 方式"},
      {"输入域", "类型, 名称, 标题, 水平位置, 长度, 最大长度, 检查, 文件类别"},
      {"组合框", "名称, 长度, 多种"},
      {"选项", "标题, 选择"},
      {"文字区块", "名称, 列, 行, 文本禁用, 设置换行"},
      {"水平线", "水平位置, 长度, 宽度, 颜色, 平面显示"},
      {"列表项目", "类型, 数目"},
      {"有序列表", "类型, 数目"},
      {"无序列表", "类型"},
      {"走动文字", "方向, 高度, 次数, 水平边距, 垂直边距, 间隔, 背景颜色"},
      {"定义元素", "身份, 左边, 上边, 宽度, 高度, 颜色, 水平位置"},
      {"表格",
       "宽度, 高度, 边框, 间距, 边距, 水平位置, 垂直位置, 背景图片, 背景颜色, 边框颜色, 左上颜色, 右下颜色, 列数"},
      {"表格列",
       "宽度, 高度, 右上列数, 右下列数, 水平位置, 垂直位置, 背景颜色, 边框颜色, 左上颜色, 右下颜色, 背景图片"},
      {"表格行", "水平位置, 垂直位置, 背景颜色, 边框颜色, 左上颜色, 右下颜色"},
      {"表格标题", "水平位置, 垂直位置"},
      {"多媒体", "宽度, 高度, 路径, 播放, 开始时间, 音量, 循环播放, 隐藏画面, 水平位置, 风格"},
      {"背景声音", "路径, 播放, 循环播放, 音量, 声道, 延时"},
      {"框架设定", "垂直切割画面, 水平切割画面, 显示边框, 边框颜色, 距离"},
      {"框窗设定", "路径, 名称, 显示边框, 距离, 边框, 边框颜色, 大小, 高度距离, 宽度距离"},
      {"页内框架", "路径, 名称, 对齐, 宽度, 显示边框, 显示滚动条"},
      {"字体标记 > 1号", "水平位置"},
      {"字体标记 > 2号", "水平位置"},
      {"字体标记 > 3号", "水平位置"},
      {"字体标记 > 4号", "水平位置"},
      {"字体标记 > 5号", "水平位置"},
      {"字体标记 > 6号", "水平位置"},
      {"图形标记 > 图片", "水平边距, 垂直边距, 宽度, 高度, 边框, 水平位置, 路径, 说明, 低解像图片"},
      {"链接标记 > 链接", "超链接, 名称, 目标"},
      {"链接标记 > 基准", "超链接, 目标"},
      {"字体标记 > 设置文字", "字体, 长度, 颜色"}};
  const DocTable& docs = reference_index().html_attribute_docs;
  const std::map<const char*, std::string_view> texts = expect_rows(docs, rows);
  // 31 keys, of which the six headings "1号" to "6号" use one stored text, leave 31 - 5 = 26. Giving
  // one heading a text of its own raises this to 27, even if its words are the same.
  EXPECT_EQ(texts.size(), 26u);
  // A direct count, because expect_heads() ignores blank lines at the end. This text has just the
  // line "类型", unlike the one for "有序列表", which also has "数目".
  EXPECT_EQ(lines_of(table_text(docs, "无序列表")).size(), 1u);
}

// These are the level 2 nodes under "CSS" except "多列属性", "选择器" and "单位": 29 - 3 = 26. The children
// of the last two have their texts in the selector table.
TEST(ReferenceDocs, CssPropertyTexts) {
  const std::pair<const char*, const char*> rows[] = {
      {"动画属性",
       "动画, 动画名称, 动画持续时间, 动画过渡类型, 动画延迟时间, 动画循环次数, 动画运动方向, 动画运动, 动画状态"},
      {"背景属性",
       "背景, 背景颜色, 背景图片, 背景图片位置, 背景图片尺寸, 背景图片平铺, 背景绘制区域, 背景图片区域, 背景图片滚动"},
      {"边框属性",
       "边框, 边框宽度, 边框样式, 边框颜色, 上边框, 上边框颜色, 上边框样式, 上边框宽度, 下边框, 下边框颜色, 下边框样式, 下边框宽度, 左边框, 左边框颜色, 左边框宽度, 左边框样式, 右边框属性, 右边框颜色, 右边框样式, 右边框宽度, 边框左上角形状, 边框右上角形状, 边框左下角形状, 边框右下角形状, 边框阴影, 边框倒影, 边框图片, 边框图片超边框数, 边框图片是否平铺, 边框图片向内偏移, 规定边框图片, 边框图片宽度, 圆角边框"},
      {"尺寸属性", "高度, 宽度, 最大高度, 最大宽度, 最小高度, 最小宽度"},
      {"字体属性", "字体, 字体系列, 字体尺寸, 字体同一尺寸, 拉伸变形, 字体样式, 小型大写字母, 字体粗细"},
      {"表格属性", "合并表格边框, 格边框之间距, 标题位置, 是否显示边框, 表格布局算法, 标题发音"},
      {"文本内容属性",
       "字符间距, 行高, 文本水平位置, 文本装饰, 文本缩进, 文本阴影效果, 文本转换, 文本方向, 处理空格, 单词间距, 对齐文本行, 文本前景色, 对齐方法, 文本轮廓, 文本溢出, 文本换行, 字内换行, 是否断开转行, 文本填充颜色, 文本装饰线条, 文本装饰颜色, 文本线条样式, 制表符长度, 文本描边, 垂直对齐"},
      {"列表属性", "列表, 列表项图片, 列表项标记位置, 列表项标记类型, 间距"},
      {"定位属性",
       "定位, 上边, 下边, 左边, 右边, 不允许浮动, 光标类型, 框类型, 框是否浮动, 元素垂直位置, 元素是否可视, 堆叠顺序"},
      {"打印属性", "页面类型, 后页分割符, 前页分割符, 内页分割符, 调整页面, 底部行数, 页面尺寸, 顶部行数"},
      {"2D/3D转换属性", "转换, 转换位置, 显示方式, 透视效果, 底部位置, 是否可视"},
      {"过渡属性", "变换时过渡, 过渡, 过渡持续时间, 过渡动画类型, 延迟过渡时间"},
      {"内边距属性", "内边距, 上内边距, 下内边距, 左内边距, 右内边距"},
      {"外边距属性", "外边距, 上外边距, 下外边距, 左外边距, 右外边距"},
      {"内容生成属性", "插入内容, 增减计数器, 计数器复位, 嵌套标记, 插入文档, 替换数据, 重置数据"},
      {"可伸缩框属性",
       "框子元素对齐, 框子元素排列顺序, 框子元素空间分配, 框元素所属组, 框子元素是否换行, 框子元素显示次序, 框子元素排列方式, 框子元素位置"},
      {"用户界面属性",
       "设置盒模型, 调整尺寸, 轮廓, 轮廓颜色, 轮廓宽度, 轮廓样式, 轮廓边缘位置, 设置导航方向1, 设置导航方向2, 设置导航方向3, 设置导航方向4, 设置导航方向5"},
      {"媒体查询属性",
       "宽度, 高度, 屏幕宽度, 屏幕高度, 宽高对比, 页面宽高比率, 屏幕宽高度比率, 颜色, 颜色查询表, 单色原件数, 设备分辨率, 设备扫描, 查询输出设备"},
      {"声音属性",
       "声音类型, 音量, 声音音源仰角, 声音音场角度, 声音波形最高值, 声音的音色, 发音速度, 前后播放声音, 前播放声音, 后播放声音, 前后声音暂停, 发音后暂停, 发音前暂停, 声音高度, 声音平滑度, 播放背景音乐, 使用声音, 数字发音, 标点符号发音"},
      {"Box属性", "超出后剪切左右边, 超出后剪切上下边, 超出首选滚动方法, 旋转, 上左边框边缘偏移点"},
      {"Grid属性", "网格中每列宽度, 网格中每列高度"},
      {"Color属性", "使用源颜色配置文件, 使用颜色配置文件渲染"},
      {"Content属性",
       "书签标记, 书签级别, 书签链接目标, 相反方向, 后最小字符数, 前最小字符数, 断字显示字符串, 断字连线最大数, 断字点外部资源, 对单词进行拆分, 图像正确分辨率, 向文档添加标记"},
      {"Hyperlink属性", "链接, 链接目标, 链接窗口, 链接保存位置"},
      {"Marquee属性", "移动内容方向, 内容移动次数, 内容滚动速度, 移动内容样式"},
      {"PagedMedia属性", "缩放, 对齐方式, 图片顺时针旋转, 页面特定类型, 页面内容位置"}};
  const DocTable& docs = reference_index().css_property_docs;
  // The rows hold 26 different keys and each is looked up below, so the size check is enough to
  // rule out a surplus category.
  EXPECT_EQ(docs.size(), 26u);
  size_t total = 0;
  for (const auto& [category, list] : rows) {
    // Summed from the expected lists. expect_heads() requires the same number of lines in each
    // text, so the sum also stands for the lines in the table once those checks pass.
    total += split_names(list).size();
    expect_heads(table_text(docs, category), split_names(list), category);
  }
  EXPECT_EQ(total, 235u);
}

// Texts of the five selector kinds and the four kinds of units. Unlike the other tables, each of
// them opens with three lines before its items.
TEST(ReferenceDocs, CssSelectorTexts) {
  const std::pair<const char*, int> rows[] = {{"元素选择符", 4},  {"关系选择符", 4},   {"属性选择符", 7},
                                              {"伪类选择符", 27}, {"伪对象选择符", 5}, {"长度单位", 13},
                                              {"角度单位", 4},    {"时间单位", 2},     {"频率单位", 2}};
  const ReferenceIndex& index = reference_index();
  EXPECT_EQ(index.css_selector_docs.size(), 9u);
  for (const auto& [kind, items] : rows) {
    const std::vector<std::string> lines = lines_of(table_text(index.css_selector_docs, kind));
    // Three opening lines come on top of the items, so "长度单位" with 13 items has 16 lines. The
    // check is fatal because fixed positions are read next, here and after the loop.
    ASSERT_EQ(lines.size(), static_cast<size_t>(items) + 3) << kind;
    EXPECT_EQ(lines[0], utf8(index.heading_title)) << kind;
    // The credit line is indented by three blanks in the texts, while the index stores it without
    // them.
    EXPECT_EQ(lines[1], "   " + utf8(index.credit)) << kind;
  }
  const std::vector<std::string> units = lines_of(table_text(index.css_selector_docs, "长度单位"));
  const std::string want[] = {"em", "ex", "ch", "rem", "vw", "vh", "vm", "cm", "mm", "in", "pt", "pc", "px"};
  // Items start after the three opening lines, so "em" is at position 3 and "px", the thirteenth,
  // at position 15. Order matters: a unit in another place fails under the name expected there.
  for (size_t i = 0; i < std::size(want); ++i) EXPECT_TRUE(line_has_head(units[i + 3], want[i])) << want[i];
}

// The rows mirror the groups in the tree: two for each kind, but a system group alone for "单选框"
// and "选择框", which gives 22 keys. Those two kinds have "标题" among their system properties.
TEST(ReferenceDocs, ComponentPropertyTexts) {
  // The six properties that ten of the kinds have in their system group, in the order of the
  // text's lines.
  const std::string common = "名称, 左边, 上边, 宽度, 高度, 可视";
  const std::pair<const char*, std::string> rows[] = {
      {"窗口_系统属性", common},
      {"窗口_用户定义属性", "背景颜色, 背景图片, 背景图片滚动, 标题"},
      {"标签_系统属性", common},
      {"标签_用户定义属性", "标题, url地址"},
      {"按钮_系统属性", common},
      {"按钮_用户定义属性", "标题, 可视, 按钮类型"},
      {"编辑框_系统属性", common},
      {"编辑框_用户定义属性", "输入方式, 行数, 列数"},
      {"图片框_系统属性", common},
      {"图片框_用户定义属性", "说明, 路劲, url地址"},
      {"表格_系统属性", common},
      {"表格_用户定义属性", "行高, 列宽, 行数, 列数, 边框, 间距, 边距, 边框颜色, 表格亮面颜色, 表格暗面颜色, 背景颜色"},
      {"单选框_系统属性", "名称, 左边, 上边, 宽度, 高度, 标题, 可视"},
      {"选择框_系统属性", "名称, 左边, 上边, 宽度, 高度, 标题, 可视"},
      {"组合框_系统属性", common},
      {"组合框_用户定义属性", "项目, 标题"},
      {"文本框_系统属性", common},
      {"文本框_用户定义属性", "颜色, 大小, 字体"},
      {"播放器_系统属性", common},
      {"播放器_用户定义属性", "路径, 开始时间, 音量, 文字, 样式, 播放, 循环播放, 隐藏画面"},
      {"矩形条_系统属性", common},
      {"矩形条_用户定义属性", "背景颜色"}};
  const DocTable& docs = reference_index().component_property_docs;
  // Checks keys and heads. The map of stored texts is not needed here, because the comparisons
  // that follow look at content.
  expect_rows(docs, rows);
  // The shared texts: the common system text, the picture's and the choice kinds'.
  for (const char* key :
       {"按钮_系统属性", "编辑框_系统属性", "组合框_系统属性", "文本框_系统属性", "播放器_系统属性", "矩形条_系统属性"})
    EXPECT_EQ(table_text(docs, key), table_text(docs, "标签_系统属性")) << key;
  // string_view equality compares characters, so these checks ask for equal texts, not for the
  // same storage. The texts for "图片框" and "标签" have the same heads but need not have the same
  // words.
  EXPECT_EQ(table_text(docs, "表格_系统属性"), table_text(docs, "图片框_系统属性"));
  EXPECT_EQ(table_text(docs, "选择框_系统属性"), table_text(docs, "单选框_系统属性"));
  // Each property node of a group finds its line.
  for (const auto& [key, list] : rows) {
    // Copied into a string so that find() and substr() can be used on the key.
    const std::string k = key;
    // The part before the underscore is the kind's node, and the whole key is the group's node
    // below it: "窗口_系统属性" is found at 组件, 窗口, 窗口_系统属性.
    const std::string kind = k.substr(0, k.find('_'));
    const std::vector<std::string> heads = split_names(list);
    // Tests one direction: a node must have its line. A line without a node passes here, since the
    // rows have already been compared with the text itself.
    for (const std::string& prop : child_texts(node_at({"组件", kind.c_str(), key})))
      EXPECT_NE(std::find(heads.begin(), heads.end(), prop), heads.end()) << key << " " << prop;
  }
}

// Tests the heads of the value texts, and then which keys use one stored text. Equal heads do not
// imply shared storage, so the second part compares addresses.
TEST(ReferenceDocs, CssValueTexts) {
  // Named once because several rows expect the same heads. The string describes the lines; whether
  // the texts behind the rows are stored once or separately is tested further down.
  const std::string width = "厚边框, 细边框, 粗边框";
  const std::string style =
      "无轮廓, 隐藏边框, 点状轮廓, 虚线轮廓, 实线轮廓, 双线轮廓, 凹槽轮廓, 凸槽轮廓, 凹边轮廓, 凸边轮廓";
  const std::string page_break = "默认插入, 始终插入, 避免插入, 左边, 右边";
  // Used for the breaks before and after a column. The row for "列内断行" is written out, as it has
  // two values and not three.
  const std::string column_break = "不产生新列, 产生新列, 避免产生新列";
  const std::pair<const char*, std::string> rows[] = {
      {"动画过渡类型", "线性过渡, 平滑过渡, 由慢到快, 由快到慢, 由慢到快再到慢"},
      {"动画循环次数", "无限循环, 循环次数"},
      {"动画运动方向", "正常方向, 正常与反向交替"},
      {"动画运动", "运动, 暂停"},
      {"动画状态", "无状态, 动画结束, 动画开始, 动画结束或开始"},
      {"背景图片", "无背景图片, 图片地址, 线性渐变创建, 径向渐变创建, 重复线性渐变创建, 重复径向渐变创建"},
      {"背景图片滚动", "窗体固定, 元素固定, 内容固定"},
      {"背景图片位置", "居中, 左边, 右边, 上边, 下边"},
      {"背景图片平铺", "横向平铺, 纵向平铺, 横纵平铺, 不平铺, 缩放, 平铺"},
      {"背景图片区域", "padding-box, border-box, content-box"},
      {"背景绘制区域", "padding-box, border-box, content-box, text"},
      {"背景图片尺寸", "真实大小, 完全覆盖, 覆盖局部"},
      {"边框宽度", width},
      {"边框样式", style},
      {"边框图片", "无背景图片, 图片地址, 图片拉伸, 图片静态平铺, 图片动态平铺"},
      {"上边框宽度", width},
      {"上边框样式", style},
      {"下边框宽度", width},
      {"下边框样式", style},
      {"左边框宽度", width},
      {"左边框样式", style},
      {"右边框宽度", width},
      {"右边框样式", style},
      {"边框图片宽度", width},
      {"边框倒影", "无倒影, 倒影在上边, 倒影在下边, 左边, 右边"},
      {"字体", "系统控件字体, 图标标签字体, 菜单字体, 信息对话框字体, 小控件字体, 窗口状态栏字体"},
      {"字体样式", "正常字体, 特殊字体, 倾斜字体"},
      {"小型大写字母", "正常字体, 小型大写字母"},
      {"拉伸变形",
       "正常文字宽度, 文字宽度窄1, 文字宽度窄2, 文字宽度窄3, 文字宽度窄4, 文字宽度宽1, 文字宽度宽2, 文字宽度宽3, 文字宽度宽4"},
      {"合并表格边框", "边框独立, 相邻边被合并"},
      {"标题位置", "上边, 下边, 左边, 右边"},
      {"是否显示边框", "隐藏单元格, 显示单元格"},
      {"标题发音", "系列单元格前发声, 关联单元格前发声"},
      {"表格布局算法", "自动算法, 固定布局"},
      {"文本水平位置", "左边, 居中对齐, 右边, 两端对齐, 开始边界, 结束边界"},
      {"垂直对齐", "基线对齐, 文本上标, 文本下标, 上边, 文本上边, 居中, 下边, 文本下边"},
      {"文本线条样式", "实线, 双线, 点状线条, 虚线, 波浪线"},
      {"文本装饰线条", "无装饰, 下划线, 上划线, 贯穿线"},
      {"文本方向", "隐式重排序, 值指定嵌入层, 值重排序"},
      {"处理空格", "默认处理, 宽字体显示不换行, 行内显示文本, 宽字体显示及换行, 保持文本换行"},
      {"文本描边", "描边宽度, 描边颜色"},
      {"文本转换", "无转换, 首字母转换成大写, 转换成大写, 转换成小写, full-width, full-size-kana"},
      {"文本溢出", "不显示省略标记, 显示省略标记"},
      {"列表项标记位置", "文本外标记对齐, 文本内标记对齐"},
      {"列表项标记类型",
       "实心圆, 空心圆, 实心方块, 阿拉伯数字, 小写罗马数字, 大写罗马数字, 小写英文字母, 大写英文字母, 亚美尼亚数字, 浅白表意数字, 乔治数字, 希腊小写字母, 希伯莱数字, 日文平假名字符, 日文平假名序号, 日文片假名字符, 日文片假名序号, 小写拉丁字母, 大写拉丁字母"},
      {"列间边框宽度", width},
      {"列间边框样式", style},
      {"横跨所有列", "不跨列, 横跨所有列"},
      {"列高统一", "列高度自适应, 以最高列统一"},
      {"列前断行", column_break},
      {"列后断行", column_break},
      {"列内断行", "不产生新列, 避免产生新列"},
      {"转换",
       "无转换, 变换矩阵, 2D平移, 横向平移, 纵向平移, 2D旋转, 2D缩放, 横向缩放, 纵向缩放, 斜切扭曲, 横向扭曲, 纵向扭曲"},
      {"转换位置", "左边, 右边, 上边, 下边"},
      {"插入内容",
       "不生成值, 地址, 插入字符串, 使用计数器, 使用所有计数器, 增加其嵌套级别, 减少其嵌套级别, 插入前标记, 插入后标记"},
      {"定位", "无特殊定位, 正常定位, 绝对定位, 以窗口定位"},
      {"前页分割符", page_break},
      {"后页分割符", page_break},
      {"内页分割符", "默认插入, 避免插入"},
      {"过渡", "所有过渡, 指定过渡, 不指定过渡"},
      {"过渡动画类型", "线性过渡, 平滑过渡, 由慢到快, 由快到慢, 慢到快再到慢"},
      {"框子元素排列方式", "横向排列, 纵向排列"},
      {"框子元素位置", "开始位置对齐, 居中对齐, 从结束位置对齐, 两端对齐"},
      {"框子元素对齐", "开始位置对齐, 居中对齐, 从结束位置对齐, 两端对齐, 基线对齐, 子父元素适应尺寸"},
      {"框子元素排列顺序", "设置顺序排列, 反转排列顺序"},
      {"框子元素是否换行", "行内显示, 换行显示"},
      {"调整尺寸", "静止调整大小, 可调整宽高, 可调整宽度, 可调整高度"},
      {"轮廓宽度", width},
      {"轮廓样式", style},
      {"宽高对比", "页面宽高对比, 页面高宽对比"},
      {"设备扫描", "连续扫描, 交织扫描"}};
  const DocTable& docs = reference_index().css_value_docs;
  // Keeps the map of stored texts, which the counts at the end of this test need.
  const std::map<const char*, std::string_view> texts = expect_rows(docs, rows);
  // Pins the number of keys. It has to change together with the rows whenever a property gains or
  // loses its value text.
  EXPECT_EQ(keys_of(docs).size(), 71u);
  // Which keys share a text: one width text, one style text, the page breaks
  // and the column breaks; the column rule and outline widths have their own.
  for (const char* key : {"上边框宽度", "下边框宽度", "左边框宽度", "右边框宽度", "边框图片宽度"})
    EXPECT_EQ(table_text(docs, key).data(), table_text(docs, "边框宽度").data()) << key;
  // Six further keys use the style text of "边框样式", the column rule and the outline among them,
  // although those two have width texts of their own.
  for (const char* key : {"上边框样式", "下边框样式", "左边框样式", "右边框样式", "列间边框样式", "轮廓样式"})
    EXPECT_EQ(table_text(docs, key).data(), table_text(docs, "边框样式").data()) << key;
  EXPECT_EQ(table_text(docs, "后页分割符").data(), table_text(docs, "前页分割符").data());
  EXPECT_EQ(table_text(docs, "列后断行").data(), table_text(docs, "列前断行").data());
  // Same three heads as "边框宽度", but a separate text, so an edit to one of the two must not be
  // expected to show in the other.
  EXPECT_NE(table_text(docs, "列间边框宽度").data(), table_text(docs, "边框宽度").data());
  EXPECT_NE(table_text(docs, "轮廓宽度").data(), table_text(docs, "边框宽度").data());
  // From 71 keys, five widths, six styles, one page break and one column break reuse another key's
  // text: 71 - 13 = 58.
  EXPECT_EQ(texts.size(), 58u);
  size_t lines = 0;
  // Runs over the stored texts and not over the keys, so a text used by seven keys adds its lines
  // once.
  for (const auto& [at, t] : texts) lines += lines_of(t).size();
  EXPECT_EQ(lines, 245u);
}

TEST(ReferenceDocs, HtmlAttributeValueTexts) {
  // Each string serves several rows. `true_false` and `yes_no` are kept apart because the lines of
  // the texts begin with different words.
  const std::string horizontal = "左边, 水平中间, 右边", vertical = "上边, 垂直中间, 下边", yes_no = "是, 否",
                    true_false = "真, 假";
  const std::pair<const char*, std::string> rows[] = {
      {"输入域 > 类型", "单行文本, 密码方式, 单选框, 选择框, 显示图片, 文件上传, 隐藏域, 撤销按钮, 提交按钮, 普通按钮"},
      {"表格 > 水平位置", horizontal},
      {"表格 > 垂直位置", vertical},
      {"表格列 > 水平位置", horizontal},
      {"表格列 > 垂直位置", vertical},
      {"表格行 > 水平位置", horizontal},
      {"表格行 > 垂直位置", vertical},
      {"表格标题 > 水平位置", horizontal},
      {"表格标题 > 垂直位置", vertical},
      {"多媒体 > 播放", true_false},
      {"多媒体 > 循环播放", true_false},
      {"多媒体 > 隐藏画面", true_false},
      {"多媒体 > 风格", "正常面板, 较小面板, 播放按钮, 暂停按钮, 停止按钮, 音量按钮"},
      {"多媒体 > 水平位置", horizontal},
      {"背景声音 > 播放", true_false},
      {"背景声音 > 循环播放", true_false},
      {"框架设定 > 显示边框", yes_no},
      {"框窗设定 > 显示滚动条", yes_no},
      {"页内框架 > 显示边框", yes_no},
      {"页内框架 > 显示滚动条", yes_no},
      {"水平线 > 水平位置", horizontal},
      {"1号 > 水平位置", horizontal},
      {"2号 > 水平位置", horizontal},
      {"3号 > 水平位置", horizontal},
      {"4号 > 水平位置", horizontal},
      {"5号 > 水平位置", horizontal},
      {"6号 > 水平位置", horizontal},
      {"定义元素 > 水平位置", horizontal},
      {"图片 > 水平位置", horizontal}};
  // Keys have the form "tag > attribute", with the heading tags entered singly from "1号" to "6号".
  const DocTable& docs = reference_index().html_attribute_value_docs;
  const std::map<const char*, std::string_view> texts = expect_rows(docs, rows);
  // 29 keys point at 10 stored texts, since most of the alignment rows and switches repeat.
  // Splitting a shared text or merging two raises or lowers this number.
  EXPECT_EQ(texts.size(), 10u);
  // The media tag's and the background sound's autostart texts are two texts.
  EXPECT_NE(table_text(docs, "多媒体 > 播放").data(), table_text(docs, "背景声音 > 播放").data());
  // Compared by address: the two loop settings use one stored text, in contrast to the two
  // autostart settings just above.
  EXPECT_EQ(table_text(docs, "背景声音 > 循环播放").data(), table_text(docs, "多媒体 > 循环播放").data());
}

// Lines the data gives word for word.
TEST(ReferenceDocs, FixedLines) {
  const ReferenceIndex& index = reference_index();
  // One expected line and where to find it. The pointer refers to a table inside the index that
  // `index` is bound to, so the rows must not outlive that index.
  struct Row {
    const DocTable* table;
    const char* key;
    const char* line;
  };
  const Row rows[] = {
      {&index.category_docs, "VideoTrackList对象", "音量，volume    设置或返回音频/视频的音量"},
      {&index.html_tag_docs, "排版标记", "段落，为字、画、表格等之间留一空白行，英文名称：<P>/</P>"},
      {&index.html_attribute_docs, "定义元素", "身份，id ,定义元素的名称，英文名称：id"},
      {&index.css_property_docs, "尺寸属性", "高度，height               设置元素高度。                 CSS1"},
      {&index.css_selector_docs, "关系选择符",
       "子选择符(E>F)，    E>F   语法：E>F{ sRules }     说明：选择所有作为E元素的子元素F。     CSS2"},
      {&index.css_selector_docs, "时间单位", "ms 说明：毫秒,1s = 1000ms ,    CSS3"},
      {&index.component_property_docs, "标签_系统属性", "名称，本组件的名称，本名称不可修改。"},
      {&index.component_property_docs, "标签_系统属性", "左边，本组件的离窗口组件，左边之间的距离，可以修改。"},
      {&index.component_property_docs, "标签_系统属性", "上边，本组件的离窗口组件，顶边之间的距离，可以修改。"},
      {&index.component_property_docs, "标签_系统属性", "宽度，本组件当前的，宽度，可以修改。"},
      {&index.component_property_docs, "标签_系统属性", "高度，本组件当前的，高度，可以修改。"},
      {&index.component_property_docs, "标签_系统属性", "可视，本组件的，可视属性可以隐藏自己，可以修改。"},
      {&index.component_property_docs, "图片框_系统属性", "名称，本组件的名称，本名称不可修改，可以修改。"},
      {&index.component_property_docs, "单选框_系统属性", "标题，本组件的，标题是在程序中使用的，可以修改。"},
      {&index.component_property_docs, "按钮_用户定义属性",
       "按钮类型，本组件的，按钮类型属性可以选择，1普通按钮 2提交按钮 3撤销按钮。"},
      {&index.component_property_docs, "编辑框_用户定义属性",
       "输入方式，本组件的，输入方式属性可以选择，1单行输入 2多行输入 3密码方式。"},
      {&index.component_property_docs, "播放器_用户定义属性",
       "样式，本组件的，播放器的6种样式。1正常面板， 2较小面板， 3播放按钮， 4暂停按钮， 5停止按钮，  6音量按钮，可以修改。"},
      {&index.component_property_docs, "播放器_用户定义属性",
       "播放，本组件的，播放属性有两个值，1真（真为播放）2假（假为暂停），可以修改。"},
      {&index.component_property_docs, "窗口_用户定义属性",
       "背景图片，本组件的，背景图片属性是整个主窗口的背景图片，可以修改。"},
      {&index.component_property_docs, "窗口_用户定义属性",
       "背景图片滚动，本组件的，设置图片滚动属性可以让主窗口的背景图片滚动，可以修改"},
      {&index.css_value_docs, "边框宽度", "厚边框 ，medium  定义默认厚度的边框。 默认值：medium"},
      {&index.css_value_docs, "边框样式", "凹槽轮廓 ，groove  3D凹槽轮廓。 "},
      {&index.css_value_docs, "动画过渡类型",
       "平滑过渡 ，ease  平滑过渡。等同于贝塞尔曲线(0.25, 0.1, 0.25, 1.0) ，默认值：ease"},
      {&index.css_value_docs, "过渡动画类型",
       "平滑过渡 ，ease  平滑过渡。等同于贝塞尔曲线(0.25, 0.1, 0.25, 1.0) ，默认值：ease"},
      {&index.css_value_docs, "背景图片位置", "左边，left  背景图像在横向上填充从左边开始。"},
      {&index.css_value_docs, "转换位置", "左边 ，left： 指定原点的横坐标为left  ，"},
      {&index.html_attribute_value_docs, "表格 > 水平位置", "左边， left  ，左边 英文名称： left"},
      {&index.html_attribute_value_docs, "表格 > 水平位置", "右边，right ，右边 英文名称： right"},
      {&index.html_attribute_value_docs, "输入域 > 类型", "单行文本，Text 在编辑框里面输入单行文本， 英文名称：Text"},
      {&index.html_attribute_value_docs, "框窗设定 > 显示滚动条", "是，Yes ，使用  表示容许卷动（内定） 英文名称：Yes"},
  };
  // A key may occur in several rows, one for each line that matters; the position of the line
  // within its text is not checked here.
  for (const Row& r : rows) {
    const std::vector<std::string> lines = lines_of(table_text(*r.table, r.key));
    // Looks for the whole line, with no trimming. Blanks count, also at the end as in the "groove"
    // row, and a full-width "，" is different from an ASCII ",".
    EXPECT_NE(std::find(lines.begin(), lines.end(), r.line), lines.end()) << r.key << ": " << r.line;
  }
  // Lines whose beginning and end are given.
  const std::tuple<const DocTable*, const char*, const char*, const char*> ends[] = {
      {&index.category_docs, "鼠标事件", "单击鼠标，onclick", "当单击鼠标时运行脚本"},
      {&index.category_docs, "矩形方法", "创建矩形，rect()", "CANVAS的方法"},
      {&index.category_docs, "AudioTrackList对象", "加载完播放 ，autoplay", ""},
      {&index.css_property_docs, "动画属性", "动画名称，animation-name   语法：   animation-name：none ，取值：", ""}};
  // Used where the middle of a line is left open. An empty `end` matches any line, so for such
  // rows the beginning decides alone.
  for (const auto& [table, key, begin, end] : ends) {
    bool found = false;
    // The length is compared before the subtraction that finds the start of the ending: sizes are
    // unsigned, and a line shorter than `end` would otherwise wrap round to a huge position and
    // make compare() throw.
    for (const std::string& line : lines_of(table_text(*table, key)))
      if (line.rfind(begin, 0) == 0 && line.size() >= std::string(end).size() &&
          line.compare(line.size() - std::string(end).size(), std::string::npos, end) == 0)
        found = true;
    EXPECT_TRUE(found) << key << ": " << begin;
  }
  // The page's name line tells what the window component is.
  EXPECT_EQ(lines_of(table_text(index.component_property_docs, "窗口_系统属性"))[0].rfind(
                "名称，本组件的名称，本名称不可修改。", 0),
            0u);
}

// Names and texts are two lists that share one index, and an empty name separates two groups. The
// test rebuilds the groups from these separators and compares them with the table, then looks
// closely at the first group and at the repeated one.
TEST(ReferenceDocs, JavascriptEntries) {
  const ReferenceIndex& index = reference_index();
  // The groups below have 930 entries, and the 56 separators between the 57 groups bring the list
  // to 986. Both sizes are fatal checks because the loops read the two lists by the same index.
  ASSERT_EQ(index.js_names.size(), 986u);
  ASSERT_EQ(index.js_docs.size(), 986u);
  // The groups: first entry and number of entries, in order.
  const std::pair<const char*, int> groups[] = {{"数组型_数组型", 18},
                                                {"逻辑型_逻辑型", 6},
                                                {"日期时间型_日期时间型", 48},
                                                {"数学类型_数学类型", 29},
                                                {"数学类型_数学类型", 29},
                                                {"数值型_数值型", 14},
                                                {"文本型_文本型", 37},
                                                {"正则表达式_正则表达式", 13},
                                                {"全局对象_全局对象", 21},
                                                {"窗口操作_窗口操作", 30},
                                                {"浏览器_浏览器", 16},
                                                {"客户端屏幕信息_客户端屏幕信息", 19},
                                                {"当前URL信息_当前URL信息", 12},
                                                {"接口_接口对象", 18},
                                                {"超链接_超链接对象", 21},
                                                {"图片映射_图片映射对象", 19},
                                                {"连结基准_连结基准对象", 4},
                                                {"体_体对象", 6},
                                                {"绘画_绘画对象", 4},
                                                {"事件句柄_事件句柄", 42},
                                                {"表单_表单对象", 18},
                                                {"框窗_框窗对象", 15},
                                                {"框架_框架对象", 8},
                                                {"页内框架_页内框架对象", 17},
                                                {"图片_图片对象", 20},
                                                {"按钮_普通按钮对象", 17},
                                                {"选择框_选择框对象", 19},
                                                {"对话框_对话框对象", 19},
                                                {"隐藏域_隐藏域对象", 11},
                                                {"密码_密码对象", 21},
                                                {"单选框_单选框对象", 19},
                                                {"撤销按钮_撤销按钮对象", 17},
                                                {"提交按钮_提交按钮对象", 17},
                                                {"文本_文本对象", 21},
                                                {"链接文档_链接文档对象", 12},
                                                {"开头定义_开头定义对象", 5},
                                                {"嵌入_嵌入对象", 5},
                                                {"选项_选项对象", 14},
                                                {"组合框_组合框对象", 21},
                                                {"样式表_样式表", 9},
                                                {"边框_样式表", 34},
                                                {"浮动_样式表", 19},
                                                {"定位_样式表", 7},
                                                {"列表_样式表", 4},
                                                {"显示页面类型_样式表", 7},
                                                {"箭头左上边颜色_样式表", 7},
                                                {"边框合并为单边框_样式表", 5},
                                                {"颜色_样式表", 23},
                                                {"表格_表格对象", 27},
                                                {"单元格_单元格对象", 15},
                                                {"表格行_表格行对象", 9},
                                                {"文字区块_文字区块对象", 20},
                                                {"赋值操作符_运算符", 11},
                                                {"特殊操作符_特殊操作符", 2},
                                                {"如果真_语句", 11},
                                                {"消息框_消息框", 4},
                                                {"地址编码1_函数", 14}};
  // Built in list order as pairs of first entry and count. A map would not do, as "数学类型_数学类型"
  // opens two groups in a row.
  std::vector<std::pair<std::string, int>> found;
  for (size_t i = 0; i < index.js_names.size(); ++i) {
    const std::string_view name = index.js_names[i];
    // A separator has to be empty in both lists, otherwise a text would be stored at a place that
    // has no name.
    if (name.empty()) {
      EXPECT_TRUE(index.js_docs[i].empty()) << i;
      continue;
    }
    // An entry opens a group when it is the first of the list or follows a separator. `i == 0` is
    // tested first so that `i - 1` is not computed for it.
    if (i == 0 || index.js_names[i - 1].empty()) found.emplace_back(utf8(name), 0);
    // back() is valid here: the first named entry comes either at index 0 or after a separator,
    // and in both cases the line above has just added a group.
    ++found.back().second;
    // Exactly one "_", and the text opens with the member name and blanks.
    const std::string_view member = js_member_name(name);
    // Skips the member name and the one byte of the underscore after it, then expects
    // search_text() to give -1, its answer for no match, for a second underscore.
    EXPECT_EQ(search_text(name.substr(member.size() + 1), "_"), -1) << utf8(name);
    const std::string_view doc = index.js_docs[i];
    // The blank is part of the comparison, so a text that opens with a longer word beginning with
    // the member name is refused.
    EXPECT_EQ(doc.substr(0, member.size() + 1), Text(member) + " ") << utf8(name);
  }
  // Compares names, counts and order in one step. The range constructor turns the const char*
  // names of `groups` into strings, so that the two vectors have the same type.
  EXPECT_EQ(found, (std::vector<std::pair<std::string, int>>(std::begin(groups), std::end(groups))));

  // The first group in full, with the member each entry documents.
  const std::pair<const char*, const char*> first_group[] = {
      {"数组型_数组型", "Array"},        {"取对象数据_数组型", "constructor"},
      {"设置数值_数组型", "length"},     {"取对象类型_数组型属性", "prototype"},
      {"取数组数据_数组型", "concat"},   {"分割数组_数组型", "join"},
      {"删除并取数组后_数组型", "pop"},  {"插入数组_数组型", "push"},
      {"数组取反_数组型", "reverse"},    {"删除并取数组前_数组型", "shift"},
      {"取选定数据_数组型", "slice"},    {"数组排序_数组型", "sort"},
      {"添加数据_数组型", "splice"},     {"取对象源码_数组型", "toSource"},
      {"数组到文本_数组型", "toString"}, {"数组到本地数组_数组型", "toLocaleString"},
      {"加入数据_数组型", "unshift"},    {"取对象原始值_数组型", "valueOf"}};
  // The first group begins at index 0, so the row number is also the index into both lists.
  for (size_t i = 0; i < std::size(first_group); ++i) {
    EXPECT_EQ(utf8(index.js_names[i]), first_group[i].first);
    const std::string first_line = lines_of(index.js_docs[i])[0];
    // Compares the last bytes of the first line, as many as the name has: 4 for "join", 14 for
    // "toLocaleString". The words and blanks before the name are left to the keyword table test.
    // The line must be at least as long as the name for the subtraction to hold.
    EXPECT_EQ(first_line.substr(first_line.size() - std::string(first_group[i].second).size()), first_group[i].second)
        << first_group[i].first;
  }
  // The repeated group shares the texts of its first copy.
  EXPECT_EQ(index.js_docs[75].data(), index.js_docs[105].data());
}

// Every member node under "Javascript" is the member name of an entry, but for
// the nodes the Parts leave without one.
TEST(ReferenceDocs, JavascriptNodesFindEntries) {
  const ReferenceIndex& index = reference_index();
  // Collects the names that have no entry instead of failing on each, so the accepted gaps can be
  // compared as one list, in the order of the walk.
  std::vector<std::string> without;
  for (int object : children(node_at({"Javascript"}))) {
    const TreeNode& o = tree()[static_cast<size_t>(object)];
    // The lookup uses the node's text as stored in the tree; it is converted to UTF-8 only for the
    // report. Object nodes are checked as well as their members.
    if (!index.js_first_by_member.count(o.text)) without.push_back(utf8(o.text));
    for (int member : children(object))
      if (!index.js_first_by_member.count(tree()[static_cast<size_t>(member)].text))
        without.push_back(utf8(tree()[static_cast<size_t>(member)].text));
  }
  // The six names are those of level 2 nodes and stand in the tree's order, so a node that moves
  // can fail here too. When one of them gains an entry, take its name out.
  EXPECT_EQ(without, (std::vector<std::string>{"访问过的地址", "事件", "运算符", "特殊字符", "语句", "函数"}));
}

// The Chinese word and English name that open each Javascript text agree
// with the script keyword table (the first row of the word wins, as in the
// translator), but for the deliberate exceptions listed with their reasons.
TEST(ReferenceDocs, JavascriptHeadsAgreeWithKeywordTable) {
  // Object entries whose table row is keyed by another word. A member with no
  // row of its own is also looked up with "对象" appended (窗口操作对象).
  const std::map<std::string, std::string> table_key = {{"图片映射_图片映射对象", "Area对象"},
                                                        {"连结基准_连结基准对象", "Base对象"},
                                                        {"表单_表单对象", "表单_"},
                                                        {"框窗_框窗对象", "Frame对象"},
                                                        {"框架_框架对象", "Frameset对象"},
                                                        {"页内框架_页内框架对象", "IFrame对象"},
                                                        {"开头定义_开头定义对象", "Meta对象"},
                                                        {"嵌入_嵌入对象", "Object对象"},
                                                        {"表格行_表格行对象", "TableRow"},
                                                        {"选择框_选择框对象", "Checkbox对象"},
                                                        {"对话框_对话框对象", "FileUpload对象"},
                                                        {"隐藏域_隐藏域对象", "Hidden对象"},
                                                        {"单选框_单选框对象", "Radio对象"},
                                                        {"撤销按钮_撤销按钮对象", "Reset对象"},
                                                        {"提交按钮_提交按钮对象", "Submit对象"},
                                                        {"选项_选项对象", "Option对象"},
                                                        {"组合框_组合框对象", "Select对象"},
                                                        {"文本_文本对象", "文本对象"},
                                                        {"列表_样式表", "列表所有属性"}};
  // Heads that differ from the table on purpose, by entry or by member name
  // (an entry row wins over a member row): the name the head gives, and why.
  struct Exception {
    // What the head must give instead of the value from the table.
    const char* head;
    // Printed when the check fails, so that whoever changed a text or a row sees why the entry is
    // treated apart.
    const char* reason;
  };
  // A key with an underscore is one entry, a key without it a member name in whatever group it
  // occurs. "文本方向" expects "dir" in general, while "文本方向_超链接对象" expects "className" for that one
  // entry.
  const std::map<std::string, Exception> exceptions = {
      {"取2的平方根_数学类型", {"SQRT2", "no row of its own: the SQRT2 row is keyed 取平方根"}},
      {"取平方根_数学类型", {"sqrt", "the first 取平方根 row gives SQRT2"}},
      {"状态栏中默认文本_窗口操作", {"defaultStatus", "the row lacks its delimiter"}},
      {"调整窗口大小_窗口操作", {"resizeBy", "the row lacks its delimiter"}},
      {"URL查询部分_当前URL信息", {"search", "the row lacks its delimiter"}},
      {"创建空表头_表格对象", {"createTHead", "the row lacks the first bar of its delimiter"}},
      {"取屏幕每英寸水平点数_客户端屏幕信息", {"deviceXDPI", "no row"}},
      {"添加历史记录_访问过的地址", {"pushState", "no row"}},
      {"取文件列表_对话框对象", {"files", "no row"}},
      {"表格布局算法_样式表", {"tableLayout", "no row: the tableLayout row is keyed 单元格"}},
      {"单元格_单元格对象", {"TableCell", "the 单元格 row gives tableLayout"}},
      {"边框宽度_表格对象", {"border", "the first 边框宽度 row is the style's borderWidth"}},
      {"默认值_密码对象", {"defaultValue", "the first 默认值 row is the check box's defaultChecked"}},
      {"文本尺寸_样式表", {"fontSizeAdjust", "the first 文本尺寸 row is the text box's size"}},
      {"取对象数据_函数", {"getClass", "the first 取对象数据 row is constructor"}},
      {"消息框_消息框",
       {"alert、confirm、prompt",
        "the group of the three dialogs; the first 消息框 row is a slip for 确认框, the second is empty"}},
      {"文本方向", {"dir", "the first 文本方向 row gives className; text direction is dir"}},
      {"文本方向_超链接对象", {"className", "the first entry kept the table's className; its text gives dir"}}};

  const ReferenceIndex& index = reference_index();
  // Built with gb() and turned back by utf8() in the loop, so the title takes the same way through
  // both conversions as the texts that it is compared with.
  const Text title = gb("英文名称：");
  for (size_t i = 0; i < index.js_names.size(); ++i) {
    const std::string name = utf8(index.js_names[i]);
    // Separators have no text, so there would be no first line to take apart.
    if (name.empty()) continue;
    // Converted to UTF-8 like the first line, because its length is used to cut that line; the
    // length in the stored encoding would cut at another place.
    const std::string member = utf8(js_member_name(index.js_names[i]));
    // The head: the member name, blanks, "英文名称：" (not for the operator,
    // statement and function groups) and the name.
    const std::string first = lines_of(index.js_docs[i])[0];
    // `rest` is a view into `first`, which is a named string for that reason. A line such as "分割数组
    // 英文名称：join" is cut from the left in three steps, to "  英文名称：join", to "英文名称：join" and to
    // "join".
    std::string_view rest = std::string_view(first).substr(member.size());
    // find_first_not_of() gives npos when nothing but blanks is left; min() turns this into the
    // full length, so that remove_prefix() empties the view and does not run past its end.
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    const std::string title_utf8 = utf8(title);
    // Removed only where present, so the groups without the title go through the same code.
    if (rest.substr(0, title_utf8.size()) == title_utf8) rest.remove_prefix(title_utf8.size());
    const std::string head(rest);

    // The full entry name is tried before the member name, which is what lets a single entry
    // differ from the rule for its member.
    auto exception = exceptions.find(name);
    if (exception == exceptions.end()) exception = exceptions.find(member);
    if (exception != exceptions.end()) {
      EXPECT_EQ(head, exception->second.head) << name << " (" << exception->second.reason << ")";
      // An exception replaces the comparison with the table, so such an entry needs no row there.
      continue;
    }
    // An entry in `table_key` is looked up under the word given there, and that word is then
    // binding: the second attempt below is skipped for it.
    const auto key = table_key.find(name);
    std::optional<std::string_view> value =
        find_keyword(KeywordTable::script_word, gb(key != table_key.end() ? key->second : member));
    // Second attempt for a member whose own name has no row. It runs only after the plain name has
    // failed, so a row for the plain name takes precedence.
    if (!value && key == table_key.end()) value = find_keyword(KeywordTable::script_word, gb(member + "对象"));
    // Fatal, since the value is dereferenced next. The first entry without a row therefore ends
    // the whole test, and entries after it are not looked at in that run.
    ASSERT_TRUE(value) << name << ": no row in the script keyword table";
    // Blanks around the value in the table are dropped, because the head has already lost its
    // leading ones.
    const std::string english = utf8(trim_spaces_view(*value));
    // An empty value gives nothing to compare with, so the head is checked for its form: at least
    // one character, all from blank up to "~". Bytes of a Chinese character fall outside this
    // range whether char is signed or not.
    if (english.empty()) {
      // The table holds the operator words without a value: their heads give
      // the operators themselves, in ASCII.
      EXPECT_TRUE(!head.empty() && std::all_of(head.begin(), head.end(), [](char c) { return c >= ' ' && c < 0x7f; }))
          << name << ": " << head;
    } else {
      EXPECT_EQ(head, english) << name;
    }
  }
}

// No description is left to be written in any file (the count of each file
// that has some is reported); a marker is only ever whole.
TEST(ReferenceDocs, PlaceholdersLeft) {
  // `opening` is the beginning of `marker`, so a whole marker is found once by each search and the
  // two counts agree. A marker that lost its end is found by the second search alone.
  const Text marker = gb("【待写】"), opening = gb("【待");
  int total = 0;
  for (const DataFile& f : reference_data_files()) {
    int count = 0, openings = 0;
    // A result that is not positive, such as the -1 for no match, ends the loop. Each search
    // resumes one position after the last hit, since starting at the hit itself would find it
    // again for ever.
    for (int at = search_text(f.text, marker); at > 0; at = search_text(f.text, marker, at + 1)) ++count;
    for (int at = search_text(f.text, opening); at > 0; at = search_text(f.text, opening, at + 1)) ++openings;
    // Comes before the check for zero, so a damaged marker is reported as such even in a file
    // where no whole marker is left.
    EXPECT_EQ(openings, count) << f.name << ": a marker is cut";
    // Nonfatal, so the loop goes on and the remaining files are counted and reported in the same
    // run.
    EXPECT_EQ(count, 0) << f.name << ": descriptions left to write";
    if (count) std::printf("placeholders left in %s.txt: %d\n", std::string(f.name).c_str(), count);
    total += count;
  }
  std::printf("placeholders left: %d\n", total);
  // Stores the total as a property of this test in GoogleTest's XML or JSON report, where a script
  // can read it without parsing the printed output.
  RecordProperty("placeholders_left", total);
}

}  // namespace
}  // namespace corvane::reference
