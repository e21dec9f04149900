// The fixture design of the English page generator: one page holding every
// kind of component, with page and component events bound, and the expected
// pages written for it (tests/codegen/fixtures/en). Other tests (the page
// loaded in the web engine) build the same design from here.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "codegen/design_fixture.h"
#include "codegen/pilcrow_page.h"
#include "common/text.h"
#include "model/program_state.h"
#include "model/record_texts.h"

namespace corvane::testing {

// One placed component as the design surface holds it, texts in UTF-8.
struct FixtureComponent {
  ComponentKind kind = ComponentKind::label;
  int number = 0;  // its tag
  int left = 0, top = 0, width = 0, height = 0;
  std::string caption;  // labels, buttons, radio buttons, check boxes
  bool visible = true;
  std::string text;                             // edit boxes and text boxes
  bool checked = false;                         // radio buttons and check boxes
  std::vector<std::vector<std::string>> cells;  // tables, row by row
  std::string design_record;                    // its DesignRecord; "%h" stands for its handle
};

struct FixtureDesign {
  ProgramState state;
  FakeComponentReader reader;

  // Places a component: its reference, its DesignRecord and, for a combo
  // box, its items entry when `combo_items` is given.
  ComponentRef place(const FixtureComponent& c, const char* combo_items = nullptr) {
    FakeComponent f;
    f.tag = std::to_string(c.number);
    f.handle = next_handle++;
    f.left = c.left;
    f.top = c.top;
    f.width = c.width;
    f.height = c.height;
    f.visible = c.visible;
    f.caption = gb(c.caption);
    f.checked = c.checked;
    f.text = gb(c.text);
    f.rows = static_cast<int>(c.cells.size());
    f.columns = c.cells.empty() ? 0 : static_cast<int>(c.cells.front().size());
    for (const auto& row : c.cells) {
      f.cells.emplace_back();
      for (const auto& cell : row) f.cells.back().push_back(gb(cell));
    }
    f.first_cell_height = f.rows > 0 ? 20 : -1;
    f.first_cell_width = f.columns > 0 ? 60 : -1;
    const Text record = replace_all(gb(c.design_record), "%h", std::to_string(f.handle));
    const ComponentRef ref = reader.add(std::move(f));

    int& counter = state.design.counter[kind_index(c.kind)];
    counter = std::max(counter, c.number);
    state.design.components_of(c.kind).push_back(ref);
    state.design.records_of(c.kind).push_back(testing::record_of(record));
    if (combo_items != nullptr) state.design.combo_items.push_back(testing::items_of(gb(combo_items)));
    return ref;
  }

  void mark(const char* owner, int index, const char* mark_text) {
    state.event_marks.push_back({gb(owner), index, gb(mark_text)});
  }

  void pick(ComponentKind kind, const char* component, const char* event) {
    state.design.picked_event[kind_index(kind)] = PickedEvent{gb(component), gb(event)};
  }

  int next_handle = 5001;
};

// The fixture design: every kind, some components hidden, some with odd
// values (a submit button, a password box, a player style none of the six
// words, colours edited in the property grid). With `with_events` the page
// and most kinds have a picked event, so their bound events are written.
inline FixtureDesign make_en_fixture_design(bool with_events) {
  using K = ComponentKind;
  FixtureDesign d;
  d.reader.title = gb("测试页面");
  d.state.page_background_colour = PageColour{gb("#C0FFEE"), 0xEEFFC0, true};
  d.state.page_background_picture_path = gb("bg.jpg");

  d.place({K::edit_box,
           1,
           10,
           10,
           120,
           24,
           "",
           true,
           "你好\r\n第二行",
           false,
           {},
           "编辑框1|%h|10|10|120|24|真|单行输入|1|10"});
  d.place({K::edit_box, 2, 10, 40, 120, 24, "", true, "secret", false, {}, "编辑框2|%h|10|40|120|24|真|密码方式|1|10"});
  d.place({K::edit_box,
           3,
           10,
           70,
           160,
           60,
           "",
           false,
           "第一行\r\nline2\r\n",
           false,
           {},
           "编辑框3|%h|10|70|160|60|假|多行输入|3|20"});

  d.place({K::label, 1, 200, 10, 80, 20, "标签1", true, "", false, {}, "标签1|%h|标签|200|10|80|20|标签1|真|XXX"});
  d.place({K::label,
           2,
           200,
           40,
           100,
           20,
           "主页 链接",
           true,
           "",
           false,
           {},
           "标签2|%h|标签|200|40|100|20|主页 链接|真|page.html?a=1"});

  d.place({K::button, 1, 300, 10, 80, 30, "确定", true, "", false, {}, "按钮1|%h|按钮|300|10|80|30|确定|真|普通按钮"});
  d.place({K::button, 2, 300, 50, 80, 30, "提交", true, "", false, {}, "按钮2|%h|按钮|300|50|80|30|提交|真|提交按钮"});

  d.place({K::radio_button, 1, 10, 150, 80, 20, "单选框1", true, "", false, {}, "单选框1|%h|10|150|80|20|单选框1|真"});
  d.place({K::radio_button, 2, 100, 150, 60, 20, "女", true, "", true, {}, "单选框2|%h|100|150|60|20|女|真"});

  d.place({K::check_box, 1, 10, 180, 80, 20, "选择框1", true, "", true, {}, "选择框1|%h|10|180|80|20|选择框1|真"});
  d.place({K::check_box, 2, 100, 180, 80, 20, "记住我", false, "", false, {}, "选择框2|%h|100|180|80|20|记住我|假"});

  d.place({K::combo_box, 1, 10, 210, 120, 24, "", true, "", false, {}, "组合框1|%h|10|210|120|24|真|无标题"},
          "组合框1|项目");
  d.place({K::combo_box, 2, 150, 210, 100, 24, "", true, "", false, {}, "组合框2|%h|150|210|100|24|真|城市"},
          "组合框2|北京|上海||");

  d.place({K::text_box,
           1,
           200,
           100,
           150,
           50,
           "",
           true,
           "ab\r\ncd\r\n",
           false,
           {},
           "文本框1|%h|200|100|150|50|真|#FF0000255|宋体|3"});
  d.place(
      {K::text_box, 2, 200, 160, 150, 30, "", true, "", false, {}, "文本框2|%h|200|160|150|30|真|#000000|默认|默认"});

  d.place({K::picture_box, 1, 400, 10, 100, 80, "", true, "", false, {}, "图片框1|%h|400|10|100|80|真|XXX|XXX|XXX"});
  d.place(
      {K::picture_box, 2, 520, 10, 100, 80, "", true, "", false, {}, "图片框2|%h|520|10|100|80|真|风景|pics/a.jpg|"});

  d.place({K::player,
           1,
           400,
           200,
           200,
           100,
           "",
           true,
           "",
           false,
           {},
           "播放器1|%h|400|200|200|100|真|媒体地址|1|20|正常面板|真|假|假"});
  d.place({K::player,
           2,
           620,
           200,
           200,
           100,
           "",
           true,
           "",
           false,
           {},
           "播放器2|%h|620|200|200|100|真|music/a.mp3|5|80|暂停按钮|假|真|假"});
  d.place({K::player,
           3,
           400,
           320,
           200,
           40,
           "",
           true,
           "",
           false,
           {},
           "播放器3|%h|400|320|200|40|真|b.wav|0|50|无|假|假|真"});

  d.place({K::table,
           1,
           10,
           300,
           300,
           150,
           "",
           true,
           "",
           false,
           {{"a", "b"}, {"c", "d"}},
           "表格1|%h|10|300|300|150|20|60|2|2|1|1|1|#00FF0065280|#000000|#000000|#FFFFFF"});
  d.place({K::table,
           2,
           330,
           300,
           100,
           60,
           "",
           true,
           "",
           false,
           {{"x"}, {""}},
           "表格2|%h|330|300|100|60|20|60|2|1|2|0|0|#000000|#000000|#000000|#FFFF00"});

  d.place(
      {K::rectangle_bar, 1, 10, 470, 420, 8, "", true, "", false, {}, "矩形条1|%h|10|470|420|8|真|#0000FF16711680"});

  // Marks of the page and the components, interleaved as picking leaves them.
  d.mark("开发窗口", 0, "√ 窗口创建完毕");
  d.mark("编辑框1", 3, "√ 单击鼠标");
  d.mark("开发窗口", 1, "√ 项目创建完毕");
  d.mark("开发窗口", 5, "√ 单击鼠标");
  d.mark("标签1", 3, "√ 单击鼠标");
  d.mark("编辑框3", 1, "√ 获得焦点");
  d.mark("编辑框3", 4, "√ 双击鼠标");
  d.mark("按钮1", 3, "√ 单击鼠标");
  d.mark("按钮2", 9, "√ 鼠标移入");
  d.mark("单选框1", 3, "√ 单击鼠标");
  d.mark("女", 5, "√ 鼠标被按下");
  d.mark("选择框1", 3, "√ 单击鼠标");
  d.mark("组合框2", 2, "√ 失去焦点");
  d.mark("按钮1", 12, "√ 按下某键");
  d.mark("组合框2", 10, "√ 鼠标移出");
  d.mark("文本框1", 3, "√ 单击鼠标");
  d.mark("文本框2", 4, "√ 双击鼠标");
  d.mark("图片框1", 3, "√ 单击鼠标");
  d.mark("播放器1", 3, "√ 单击鼠标");
  d.mark("表格1", 3, "√ 单击鼠标");
  d.mark("表格1", 9, "√ 鼠标移入");
  d.mark("表格2", 4, "√ 双击鼠标");
  d.mark("矩形条1", 3, "√ 单击鼠标");

  if (with_events) {
    d.state.picked_window_event = PickedEvent{gb("开发窗口"), gb("单击鼠标")};
    d.pick(K::edit_box, "编辑框3", "双击鼠标");
    d.pick(K::button, "按钮2", "√ 鼠标移入");  // a bound event picked again
    d.pick(K::radio_button, "单选框1", "单击鼠标");
    d.pick(K::combo_box, "组合框2", "鼠标移出");
    d.pick(K::text_box, "文本框1", "单击鼠标");
    d.pick(K::picture_box, "图片框1", "单击鼠标");
    d.pick(K::table, "表格2", "双击鼠标");
  }
  return d;
}

// An expected page of tests/codegen/fixtures/en as GB2312: every "¶" and the
// line feed after it become CR LF.
inline Text load_expected_en_page(const std::string& file_name) {
  return load_pilcrow_page((std::filesystem::path(CORVANE_TESTS_DIR) / "codegen") / "fixtures" / "en" / file_name);
}

}  // namespace corvane::testing
