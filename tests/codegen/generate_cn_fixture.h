// A fixed design holding every component kind, for the Chinese-mode page
// generator's tests and benchmark, and the loader of expected pages.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "design_fixture.h"
#include "common/text.h"
#include "model/program_state.h"
#include "model/record_texts.h"

namespace corvane::testing_cn {

using testing::FakeComponent;
using FakeReader = testing::FakeComponentReader;

// Places one component of `kind` with its design record; returns its ref.
inline ComponentRef place(ProgramState& state, FakeReader& reader, ComponentKind kind, int number, FakeComponent live,
                          const Text& design_record) {
  live.tag = std::to_string(number);
  live.handle = 70000 + kind_index(kind) * 1000 + number;
  const ComponentRef ref = reader.add(std::move(live));
  state.design.components_of(kind).push_back(ref);
  state.design.records_of(kind).push_back(testing::record_of(design_record));
  int& counter = state.design.counter[kind_index(kind)];
  if (counter < number) counter = number;
  return ref;
}

// The design of the golden pages: every kind, two of most, with a page
// title, background colour and picture; no events bound.
inline void build_full_design(ProgramState& state, FakeReader& reader) {
  using K = ComponentKind;
  reader.title = gb("示例页");
  state.page_background_colour = PageColour{gb("#FFEECC"), 0xCCEEFF, true};
  state.page_background_picture_path = gb("bg.jpg");

  auto box = [](int l, int t, int w, int h) {
    FakeComponent c;
    c.left = l, c.top = t, c.width = w, c.height = h;
    return c;
  };
  auto with_text = [](FakeComponent c, const char* text) {
    c.text = gb(text);
    return c;
  };
  auto with_caption = [](FakeComponent c, const char* caption, bool checked = false) {
    c.caption = gb(caption);
    c.checked = checked;
    return c;
  };
  auto record = [](const char* utf8_record) { return gb(utf8_record); };

  // Placed in a mixed order: the page lists them by kind all the same.
  place(state, reader, K::rectangle_bar, 1, box(10, 350, 300, 10), record("矩形条1|0|10|350|300|10|真|#00FF0065280"));
  place(state, reader, K::label, 1, with_caption(box(150, 10, 100, 30), "欢迎"),
        record("标签1|0|标签|150|10|100|30|欢迎|真|XXX"));
  place(state, reader, K::edit_box, 1, with_text(box(10, 10, 120, 20), "你好\r\n第二行"),
        record("编辑框1|0|10|10|120|20|真|单行输入|1|10"));
  place(state, reader, K::edit_box, 2, with_text(box(10, 40, 120, 20), "secret"),
        record("编辑框2|0|10|40|120|20|真|密码方式|1|10"));
  place(state, reader, K::edit_box, 3, with_text(box(10, 70, 200, 60), "第一行\r\n\r\n第三行"),
        record("编辑框3|0|10|70|200|60|真|多行输入|3|20"));
  place(state, reader, K::label, 2, with_caption(box(150, 50, 100, 30), "首页"),
        record("标签2|0|标签|150|50|100|30|首页|真|http://a.cn/"));
  place(state, reader, K::button, 1, with_caption(box(300, 10, 80, 30), "提交"),
        record("按钮1|0|按钮|300|10|80|30|提交|真|提交按钮"));
  place(state, reader, K::button, 2, with_caption(box(300, 50, 80, 30), "确定"),
        record("按钮2|0|按钮|300|50|80|30|确定|真|普通按钮"));
  place(state, reader, K::radio_button, 1, with_caption(box(10, 150, 60, 20), "单选框1", true),
        record("单选框1|0|10|150|60|20|单选框1|真"));
  place(state, reader, K::radio_button, 2, with_caption(box(80, 150, 60, 20), "男"),
        record("单选框2|0|80|150|60|20|男|真"));
  place(state, reader, K::check_box, 1, with_caption(box(10, 180, 70, 20), "选择框1"),
        record("选择框1|0|10|180|70|20|选择框1|真"));
  // 東 ends in the byte "|" and 沖 in "_" (GBK second bytes).
  place(state, reader, K::check_box, 2, with_caption(box(90, 180, 70, 20), "東沖", true),
        record("选择框2|0|90|180|70|20|東沖|真"));
  place(state, reader, K::combo_box, 1, box(10, 210, 100, 20), record("组合框1|0|10|210|100|20|真|城市"));
  place(state, reader, K::combo_box, 2, box(120, 210, 100, 20), record("组合框2|0|120|210|100|20|真|无标题"));
  state.design.combo_items = {testing::items_of(gb("组合框1|北京|東京|")), testing::items_of(gb("组合框2|项目"))};
  place(state, reader, K::text_box, 1, with_text(box(10, 240, 200, 80), "第一段\r\n\r\n第三段\r\n"),
        record("文本框1|0|10|240|200|80|真|#FF0000255|宋体|3"));
  place(state, reader, K::picture_box, 1, box(250, 100, 100, 80), record("图片框1|0|250|100|100|80|真|XXX|XXX|XXX"));
  place(state, reader, K::picture_box, 2, box(250, 200, 120, 90),
        record("图片框2|0|250|200|120|90|真|风景|pic/a.jpg|http://b.cn/"));
  place(state, reader, K::player, 1, box(400, 100, 80, 40),
        record("播放器1|0|400|100|80|40|真|媒体地址|1|20|正常面板|真|假|假"));
  FakeComponent table1 = box(400, 200, 300, 60);
  table1.cells = {{"a", "b", "c"}, {gb("甲"), gb("乙"), gb("丙")}};
  table1.rows = 2;
  table1.columns = 3;
  place(state, reader, K::table, 1, table1,
        record("表格1|0|400|200|300|60|30|100|2|3|1|1|1|#0000FF16711680|#000000|#000000|#FFFFFF"));
  FakeComponent table2 = box(400, 300, 100, 30);
  table2.cells = {{gb("唯一")}};
  table2.rows = 1;
  table2.columns = 1;
  place(state, reader, K::table, 2, table2,
        record("表格2|0|400|300|100|30|30|100|1|1|1|1|1|#000000|#000000|#000000|#FFFFFF"));
}

// Binds events to the full design: page events, marks of every kind in a
// mixed binding order, and a picked event for every kind that has one. The
// picked button event is an already bound event picked again.
inline void bind_full_design_events(ProgramState& state) {
  using K = ComponentKind;
  struct Mark {
    const char* name;
    int index;
    const char* text;
  };
  const Mark marks[] = {
      {"开发窗口", 5, "√ 单击鼠标"}, {"编辑框3", 1, "√ 获得焦点"},      {"按钮1", 5, "√ 单击鼠标"},
      {"表格2", 5, "√ 单击鼠标"},    {"开发窗口", 6, "√ 双击鼠标"},     {"标签1", 5, "√ 单击鼠标"},
      {"编辑框1", 5, "√ 单击鼠标"},  {"男", 5, "√ 单击鼠标"},           {"東沖", 2, "√ 失去焦点"},
      {"按钮1", 10, "√ 鼠标移入"},   {"组合框1", 1, "√ 获得焦点"},      {"文本框1", 5, "√ 单击鼠标"},
      {"图片框2", 6, "√ 双击鼠标"},  {"播放器1", 5, "√ 单击鼠标"},      {"表格1", 6, "√ 双击鼠标"},
      {"矩形条1", 5, "√ 单击鼠标"},  {"开发窗口", 0, "√ 项目创建完毕"},
  };
  for (const Mark& m : marks) state.event_marks.push_back({gb(m.name), m.index, gb(m.text)});
  state.picked_window_event = PickedEvent{gb("开发窗口"), gb("双击鼠标")};
  auto pick = [&](K kind, const char* component, const char* event) {
    state.design.picked_event[kind_index(kind)] = PickedEvent{gb(component), gb(event)};
  };
  pick(K::edit_box, "编辑框1", "单击鼠标");
  pick(K::button, "按钮1", "√ 单击鼠标");
  pick(K::radio_button, "单选框1", "单击鼠标");
  pick(K::check_box, "选择框1", "失去焦点");
  pick(K::combo_box, "组合框1", "获得焦点");
  pick(K::text_box, "文本框1", "单击鼠标");
  pick(K::picture_box, "图片框2", "单击鼠标");
  pick(K::player, "播放器1", "单击鼠标");
  pick(K::table, "表格1", "单击鼠标");
}

// An expected page: UTF-8 text whose every line ends with the four visible
// characters \r\n, standing for CR LF; returned as GB2312.
inline Text load_expected_page(const std::string& file_name) {
  const auto folder = (std::filesystem::path(CORVANE_TESTS_DIR) / "codegen") / "fixtures" / "cn";
  std::ifstream in(folder / file_name, std::ios::binary);
  if (!in) return "missing fixture " + file_name;
  std::stringstream whole;
  whole << in.rdbuf();
  std::string utf8_page;
  std::istringstream lines(whole.str());
  for (std::string line; std::getline(lines, line);) {
    const std::string marker = "\\r\\n";
    if (line.size() < marker.size() || line.compare(line.size() - marker.size(), marker.size(), marker) != 0)
      return "fixture line without its \\r\\n marker: " + line;
    utf8_page += line.substr(0, line.size() - marker.size()) + "\r\n";
  }
  return gb(utf8_page);
}

}  // namespace corvane::testing_cn
