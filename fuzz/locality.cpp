// A removal, a move, a resize, a property patch, an event binding or a
// rename of one component leaves every line that does not belong to it
// byte for byte: on pages in both tag languages whose components carry
// fuzzed captions and names (keywords of the page among them, the page's
// title too; radio buttons and check boxes whose captions give one page
// code name, each under a code name of its own, and some written under
// their caption as an older page wrote it), some of them bound to events,
// some missing a closing line. A page event bound touches the real body
// tag alone, whatever a script or comment before it mentions and however
// many lines it runs over, and keeps the user's own handler.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/code_names.h"
#include "codegen/design_fixture.h"
#include "codegen/event_code.h"
#include "codegen/geometry_patch.h"
#include "codegen/insert_events.h"
#include "codegen/page_events.h"
#include "codegen/property_patch.h"
#include "codegen/remove_code.h"
#include "codegen/rename_code.h"
#include "fuzz_support.h"
#include "patch_check.h"

using namespace corvane;

namespace {

using K = ComponentKind;

// Words of the pages' own lines, and names of other components.
const std::vector<Text>& words() {
  static const std::vector<Text> w = [] {
    std::vector<Text> v;
    for (const char* s :
         {"身份",   "定义元素", "DIV",  "id",     "示例页", "样式", "style",    "宽度",    "width",  "高度",  "标题",
          "value",  "类型",     "type", "输入域", "INPUT",  "表格", "TABLE",    "边框",    "border", "内容",  "BODY",
          "函数",   "function", "脚本", "SCRIPT", "左边",   "left", "单击鼠标", "onclick", "按钮1",  "表格1", "标签1",
          "00FF00", "FFFFFF",   "px",   "样式表", "STYLE",  "a",    "1",        "男",      "_"})
      v.push_back(gb(s));
    return v;
  }();
  return w;
}

Text pick_word(FuzzedDataProvider& in) { return words()[in.ConsumeIntegralInRange<size_t>(0, words().size() - 1)]; }

// A name as the page's code uses it: word characters only.
Text fuzzed_name(FuzzedDataProvider& in) {
  Text n = pick_word(in);
  if (in.ConsumeBool()) n += pick_word(in);
  return n;
}

// A radio button's or check box's caption: words, joined by nothing or by a
// character that its page code name turns into "_" ("A+" and "A-" both
// give A_).
Text fuzzed_choice_caption(FuzzedDataProvider& in) {
  Text n = pick_word(in);
  if (in.ConsumeBool()) n += std::string_view("|+- ").substr(in.ConsumeIntegralInRange<size_t>(0, 3), 1);
  if (in.ConsumeBool()) n += pick_word(in);
  return n;
}

// A caption written inside a tag or on a caption line: any printable bytes
// but those a page writer escapes ("<", ">", quotes) and line breaks.
Text fuzzed_caption(FuzzedDataProvider& in) {
  Text t;
  const int n = in.ConsumeIntegralInRange(0, 4);
  for (int i = 0; i < n; ++i) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
      case 0: t += pick_word(in); break;
      case 1: t += std::string_view("=:; {}#()").substr(in.ConsumeIntegralInRange<size_t>(0, 8), 1); break;
      case 2: t += gb(" 样式=宽度:1px; "); break;
      default: t += "style=" + pick_word(in); break;
    }
  }
  return t;
}

struct Component {
  K kind;
  Text name;      // its caption, for a radio button or check box
  Text code;      // the name its code goes by (code_names.h), as its rule and element write it
  Text function;  // the name of its calls and function: its page code name, or as an older page wrote it
  Text caption;
  bool bound = false;        // its tag calls name() and a skeleton follows its block
  bool rule_closer = true;   // its rule's " }" is there
  bool block_closer = true;  // its element's closing line is there
};

// The owner of the body tag's lines.
constexpr int kBody = -2;

struct Page {
  std::vector<Text> lines;
  std::vector<int> owner;  // per line: the component (index) it belongs to, -1 the page's own, kBody
  void add(int who, Text line) {
    lines.push_back(std::move(line));
    owner.push_back(who);
  }
  Text text() const {
    Text t;
    for (const Text& l : lines) t += l + "\r\n";
    return t;
  }
};

// The lines between a component's element opener and its closer, as the
// page generators write them.
std::vector<Text> element_lines(const Component& c, PageMode mode) {
  const bool cn = mode == PageMode::chinese;
  const Text call = c.bound ? (cn ? gb(" 单击鼠标=\"") : Text(" onclick=\"")) + c.function + "()\";" : Text();
  const Text caption = attribute_text(c.caption);
  switch (c.kind) {
    case K::label: return {c.caption};
    case K::button:
      return {cn ? gb("<表单 名称=xxx 提交地址=xxx 方式=post >") : Text("<FORM name=xxx action=xxx method=post >"),
              (cn ? gb("<输入域 类型=提交按钮 标题=") : Text("<INPUT type=Submit value=")) + caption +
                  (cn ? gb(" 样式=宽度:80px;高度:30px;") : Text(" style=width:80px;height:30px;")) + call + " >"};
    case K::edit_box:
      return {(cn ? gb("<输入域 类型=文本 标题=") : Text("<INPUT type=Text value=")) + caption +
              (cn ? gb(" 样式=宽度:80px;高度:30px;") : Text(" style=width:80px;height:30px;")) + call + " >"};
    case K::picture_box:
      return {cn ? gb("<链接 超链接=\"\">") : Text("<A href=\"\">"),
              (cn ? gb("<图片 宽度=100  高度=80 说明=") : Text("<IMG  width=100  height=80  alt=")) + caption +
                  (cn ? gb("  路径=\"a.jpg\"") : Text("  src=\"a.jpg\"")) + call + " >",
              cn ? gb("</图片>") : Text("</IMG>"), cn ? gb("</链接>") : Text("</A>")};
    case K::radio_button:
    case K::check_box:
      return {(cn ? gb(c.kind == K::radio_button ? "<输入域 类型=单选框" : "<输入域 类型=选择框")
                  : Text(c.kind == K::radio_button ? "<INPUT type=Radio" : "<INPUT type=Checkbox")) +
              call + " >"};
    case K::combo_box:
      return {(cn ? gb("<组合框 名称=城市 样式=宽度:100px;高度:24px;")
                  : Text("<SELECT name=城市 style=width:100px;height:24px;")) +
                  call + " >",
              (cn ? gb("<选项  标题=") : Text("<OPTION  value=")) + caption + " >", c.caption,
              cn ? gb("</组合框>") : Text("</SELECT>")};
    case K::player:
      return {(cn ? gb("<多媒体  宽度=200  高度=100  路径=\"b.wav\" 开始时间=0 音量=50")
                  : Text("<EMBED  width=200  height=100  src=\"b.wav\"  starttime=0   volume=50")) +
                  call + " >",
              cn ? gb("</多媒体>") : Text("</EMBED>")};
    case K::text_box:
      return {(cn ? gb("<设置文字 颜色=#FF0000 字体=宋体 大小=3") : Text("<FONT  color=#FF0000  face=宋体 size=3")) +
                  call + " >",
              c.caption, cn ? gb("</设置文字>") : Text("</FONT>")};
    case K::table:
      return {
          (cn ? gb("<表格 宽度=300 高度=150 边框=1 背景颜色=#FFFFFF")
              : Text("<TABLE  width=300  height=150  border=1 bgcolor=#FFFFFF")) +
              call + " >",
          cn ? gb("<表格行><表格列>") + c.caption + gb("</表格列></表格行>") : "<TR><TD>" + c.caption + "</TD></TR>",
          cn ? gb("</表格>") : Text("</TABLE>")};
    case K::rectangle_bar: return {};
  }
  return {};
}

// How the page's body tag is written.
struct BodyForm {
  bool page_event = false;    // it calls the title's function, whose skeleton follows it
  bool decoys = false;        // a script's string and a comment in the head name a body tag
  bool two_lines = false;     // it runs over two lines
  bool user_handler = false;  // it carries the user's own double-click handler, a()
};

Page build_page(const std::vector<Component>& cs, PageMode mode, const Text& title, const BodyForm& body) {
  const bool cn = mode == PageMode::chinese;
  Page p;
  p.add(-1, cn ? gb("<文件声明>") : Text("<HTML>"));
  p.add(-1, cn ? gb("<开头>") : Text("<HEAD>"));
  p.add(-1, (cn ? gb("<标题>") : Text("<TITLE>")) + title + (cn ? gb("</标题>") : Text("</TITLE>")));
  for (size_t i = 0; i < cs.size(); ++i) {
    const int who = static_cast<int>(i);
    const Component& c = cs[i];
    p.add(who, cn ? gb("<样式表>") : Text("<STYLE>"));
    p.add(who, "#" + c.code + " {");
    p.add(who, cn ? gb("定位:绝对定位;") : Text("position:absolute;"));
    const bool four = rule_holds_size(c.kind);
    p.add(who, cn ? gb(four ? "左边:1px; 上边:2px; 宽度:3px; 高度:4px;" : "左边:1px; 上边:2px;")
                  : Text(four ? "left:1px; top:2px; width:3px; height:4px;" : "left:1px; top:2px;"));
    if (c.rule_closer) p.add(who, " }");
    p.add(who, cn ? gb("</样式表>") : Text("</STYLE>"));
  }
  const Text script = cn ? gb("<脚本 type=text/javascript> ") : Text("<SCRIPT type=text/javascript> ");
  const Text script_end = cn ? gb("</脚本>") : Text("</SCRIPT>");
  if (body.decoys) {
    p.add(-1, script);
    p.add(-1, cn ? gb("var s = \"<内容 单击鼠标=\\\"x()\\\">\";") : Text("var s = \"<BODY onclick=\\\"x()\\\">\";"));
    p.add(-1, script_end);
    p.add(-1, gb(cn ? "<!-- <内容> --> <!-- <BODY" : "<!-- <BODY> --> <!-- <内容"));
    p.add(-1, "-->");
  }
  p.add(-1, cn ? gb("</开头>") : Text("</HEAD>"));
  const Text function = cn ? gb("函数 ") : Text("function ");
  const auto skeleton = [&](int who, const Text& name) {
    p.add(who, script);
    p.add(who, function + name + "() {");
    p.add(who, " }");
    p.add(who, script_end);
  };
  const Text title_code = page_code_name(title);
  const Text open = cn ? gb("<内容 背景颜色=#FFFFFF") : Text("<BODY bgcolor=#FFFFFF");
  const Text rest =
      (body.page_event ? (cn ? gb(" 单击鼠标=\"") : Text(" onclick=\"")) + title_code + "()\";" : Text()) +
      (body.user_handler ? (cn ? gb(" 双击鼠标=\"a()\"") : Text(" ondblclick=\"a()\"")) : Text()) + ">";
  if (body.two_lines) {
    p.add(kBody, open);
    p.add(kBody, "  " + rest);
  } else {
    p.add(kBody, open + rest);
  }
  if (body.page_event) skeleton(-1, title_code);
  for (size_t i = 0; i < cs.size(); ++i) {
    const int who = static_cast<int>(i);
    const Component& c = cs[i];
    p.add(who, (cn ? gb("<定义元素 身份=") : Text("<DIV id=")) + c.code + ">");
    for (Text& l : element_lines(c, mode)) p.add(who, std::move(l));
    if (c.block_closer) p.add(who, cn ? gb("</定义元素>") : Text("</DIV>"));
    if (c.bound) skeleton(who, c.function);
  }
  p.add(-1, cn ? gb("</内容>") : Text("</BODY>"));
  p.add(-1, cn ? gb("</文件声明>") : Text("</HTML>"));
  return p;
}

// Every edit stays on the target's lines; an insertion goes right after
// one of them.
// The page with each line's owner, and the patch, for a finding's report.
void show(const Page& page, const PagePatch& patch, int target) {
  std::fprintf(stderr, "target %d\n", target);
  for (size_t i = 0; i < page.lines.size(); ++i)
    std::fprintf(stderr, "%3zu %2d %s\n", i, page.owner[i], utf8(page.lines[i]).c_str());
  for (const LineEdit& e : patch.edits())
    std::fprintf(stderr, "edit %d+%d: %s\n", e.first, e.count, utf8(e.text).c_str());
}

void check_local(const Page& page, const PageLines& lines, const PagePatch& patch, int target) {
  fuzz::check_patch(lines, patch);
  FUZZ_CHECK(lines.size() == static_cast<int>(page.lines.size()));
  for (const LineEdit& e : patch.edits()) {
    bool local = true;
    if (e.count == 0) local = e.first >= 1 && page.owner[static_cast<size_t>(e.first - 1)] == target;
    for (int i = e.first; i < e.first + e.count; ++i) local = local && page.owner[static_cast<size_t>(i)] == target;
    if (!local) show(page, patch, target);
    FUZZ_CHECK(local);
  }
}

const PatchProperty kProperties[] = {
    PatchProperty::left,
    PatchProperty::top,
    PatchProperty::width,
    PatchProperty::height,
    PatchProperty::caption,
    PatchProperty::link,
    PatchProperty::button_type,
    PatchProperty::input_mode,
    PatchProperty::rows,
    PatchProperty::columns,
    PatchProperty::description,
    PatchProperty::picture_path,
    PatchProperty::media_path,
    PatchProperty::start_time,
    PatchProperty::volume,
    PatchProperty::control_style,
    PatchProperty::autostart,
    PatchProperty::loop,
    PatchProperty::hidden,
    PatchProperty::text_colour,
    PatchProperty::font_face,
    PatchProperty::font_size,
    PatchProperty::border,
    PatchProperty::cell_spacing,
    PatchProperty::frame_spacing,
    PatchProperty::border_colour,
    PatchProperty::light_border_colour,
    PatchProperty::dark_border_colour,
    PatchProperty::background_colour,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const PageMode mode = in.ConsumeBool() ? PageMode::chinese : PageMode::english;
  const Text title = fuzzed_name(in);
  BodyForm body;
  body.page_event = in.ConsumeBool();
  body.decoys = in.ConsumeBool();
  body.two_lines = in.ConsumeBool();
  body.user_handler = in.ConsumeBool();
  std::vector<Component> cs;
  CodeNameKeys names;  // the page code names of the components' code names
  // The first words of the older names that hold a blank: a browser, and
  // every finder, reads "身份=同意 条款" as the element of 同意 as well, so
  // an older page holding both was ambiguous from the start.
  std::set<Text> first_words, codes;
  const auto first_word = [](const Text& name) { return name.substr(0, name.find(' ')); };
  const int count = in.ConsumeIntegralInRange(1, 6);
  int numbers[kComponentKindCount] = {};
  Text last_caption;
  for (int i = 0; i < count; ++i) {
    Component c;
    c.kind = static_cast<K>(in.ConsumeIntegralInRange(0, kComponentKindCount - 1));
    const bool by_caption = c.kind == K::radio_button || c.kind == K::check_box;
    if (by_caption) {
      // Some captioned as the one before; each takes a code name of its own,
      // or keeps its caption as an older page wrote it.
      c.name = !last_caption.empty() && in.ConsumeBool() ? last_caption : fuzzed_choice_caption(in);
      last_caption = c.name;
      const Text first = first_word(c.name);
      const bool older = in.ConsumeBool() && !names.count(page_code_name(c.name)) &&
                         (first == c.name || (!names.count(first) && !codes.count(first)));
      c.code = older ? c.name : new_code_name(c.name, names);
      c.function = older && in.ConsumeBool() ? c.code : page_code_name(c.code);
    } else {
      c.name = c.code = c.function = kind_word(c.kind) + std::to_string(++numbers[kind_index(c.kind)]);
    }
    // One component per name.
    if (first_words.count(c.code) || !names.insert(page_code_name(c.code)).second) continue;
    codes.insert(c.code);
    if (c.code.find(' ') != Text::npos) first_words.insert(first_word(c.code));
    c.caption = fuzzed_caption(in);
    c.bound = kind_takes_event_code(c.kind) && in.ConsumeBool();
    c.rule_closer = in.ConsumeIntegralInRange(0, 3) != 0;
    c.block_closer = in.ConsumeIntegralInRange(0, 3) != 0;
    cs.push_back(std::move(c));
  }
  if (cs.empty()) return 0;
  const int target = in.ConsumeIntegralInRange(0, static_cast<int>(cs.size()) - 1);
  const Component& t = cs[static_cast<size_t>(target)];
  const Page page = build_page(cs, mode, title, body);
  const Text text = page.text();
  const PageLines lines(text);

  switch (in.ConsumeIntegralInRange(0, 6)) {
    case 0: check_local(page, lines, remove_component_code(lines, t.kind, mode, t.code), target); break;
    case 1: {
      const Geometry g{fuzzed_caption(in), "2", "3", "4"};
      check_local(page, lines, patch_moved_geometry(lines, t.kind, mode, t.code, g), target);
      check_local(page, lines, patch_resized_geometry(lines, t.kind, mode, t.code, g), target);
      break;
    }
    case 2: {
      const PatchProperty property = kProperties[in.ConsumeIntegralInRange<size_t>(0, std::size(kProperties) - 1)];
      const PatchRequest request{property, in.ConsumeBool() ? fuzzed_caption(in) : pick_word(in)};
      check_local(page, lines, patch_component_property(lines, t.kind, mode, t.code, request, {}), target);
      break;
    }
    case 3: {
      if (!kind_takes_event_code(t.kind)) break;
      ProgramState state;
      state.event_marks.push_back({t.code, 4, gb(in.ConsumeBool() ? "√ 单击鼠标" : "√ 双击鼠标")});
      testing::FakeComponentReader reader;
      check_local(page, lines, insert_event_code(state, reader, t.kind, mode, t.code, lines), target);
      break;
    }
    case 4: {
      if (t.kind != K::radio_button && t.kind != K::check_box) break;
      CodeNameKeys others = names;
      others.erase(page_code_name(t.code));
      const Text new_name = new_code_name(fuzzed_choice_caption(in), others);
      if (new_name == page_code_name(title) || first_words.count(new_name)) break;  // the page's own function
      check_local(page, lines, rename_component_code(lines, mode, t.code, new_name), target);
      break;
    }
    default: {
      // The page's events: on its body tag alone, the user's handler kept.
      ProgramState state;
      const std::pair<int, const char*> events[] = {{0, "√ 窗口创建完毕"}, {11, "√ 单击鼠标"}, {12, "√ 双击鼠标"}};
      for (const auto& [index, mark_text] : events)
        if (in.ConsumeBool()) state.event_marks.push_back({gb("开发窗口"), index, gb(mark_text)});
      if (state.event_marks.empty()) break;
      const PagePatch patch = insert_page_event_code(state, mode, title, lines);
      FUZZ_CHECK(!patch.empty());
      check_local(page, lines, patch, kBody);
      if (body.user_handler) FUZZ_CHECK(holds(apply_patch(lines, patch), "\"a()"));
      break;
    }
  }
  return 0;
}
