#include "codegen/property_patch.h"

#include "codegen/code_names.h"
#include "codegen/event_code.h"

#include <algorithm>
#include <array>
#include <vector>

#include "codegen/attribute_text.h"
#include "codegen/tag_attributes.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

using Views = std::vector<std::string_view>;

// --- Literals of the two tag languages ---------------------------------------

// A marker or key as Chinese-mode page source writes it and its English
// form. Chinese mode finds both (the Chinese one first) unless
// `chinese_knows_english` is false; English mode finds the English one.
struct Literal {
  Text chinese;
  Text english;
  bool chinese_knows_english = true;

  bool empty() const { return chinese.empty() && english.empty(); }
  Views in(PageMode mode) const {
    if (mode == PageMode::english) return {english};
    if (chinese_knows_english) return {chinese, english};
    return {chinese};
  }
  const Text& written(PageMode mode) const { return mode == PageMode::chinese ? chinese : english; }
};

Literal lit(const char* chinese_utf8, const char* english, bool chinese_knows_english = true) {
  return {gb(chinese_utf8), english, chinese_knows_english};
}

// --- Values --------------------------------------------------------------------

// How a key's old value ends: before "px" or ";" within its declaration,
// or, for an attribute, before the first blank (or ">", unless `blank`):
// an old value in quotes through its closing quote.
enum class Term { px, semicolon, attribute, blank };

bool is_quote(char c) { return c == '"' || c == '\''; }

// The byte index in `line` where the value that starts at `start` ends, or
// npos when nothing ends it. The bytes looked for are below 0x40, so none
// can be the second byte of a double-byte character.
size_t value_end(std::string_view line, size_t start, Term term) {
  constexpr size_t none = std::string_view::npos;
  if (term == Term::px || term == Term::semicolon) {
    // A style value ends inside its own declaration: a "px" past the
    // declaration's end belongs to another one.
    const size_t end = find_text(line, term == Term::px ? "px" : ";", start, start);
    for (std::string_view stop : {";", "}"})
      if (stop != ";" || term == Term::px)
        if (find_text(line, stop, start, start) < end) return none;
    return end;
  }
  if (start < line.size() && is_quote(line[start])) {
    const size_t close = find_text(line, line.substr(start, 1), start + 1, start + 1);
    if (close != none) return close + 1;
  }
  size_t end = none;
  for (std::string_view stop : {" ", "\t", ">"}) {
    if (stop == ">" && term == Term::blank) continue;
    end = std::min(end, find_text(line, stop, start, start));
  }
  return end;
}

struct KeyAt {
  size_t at;             // where the key starts
  std::string_view key;
};

// The first of `keys` (in their order) that the line holds where such a key
// stands: an attribute key ("宽度=") at an attribute's place in a tag, a
// style key ("宽度:") inside a tag's style attribute or outside any tag (a
// rule line), never inside another attribute's value.
std::optional<KeyAt> find_key(std::string_view line, const Views& keys) {
  static const Views style_names{GB("样式"), "style"};
  for (std::string_view key : keys) {
    std::optional<size_t> at;
    if (!key.empty() && key.back() == ':') {
      at = find_style_key(line, key, style_names);
    } else if (!key.empty() && key.front() == '<') {  // a tag itself
      const int found = search_whole(line, key);
      if (found > 0) at = static_cast<size_t>(found - 1);
    } else {
      at = find_attribute_key(line, key);
    }
    if (at) return KeyAt{*at, key};
  }
  return std::nullopt;
}

// The line with the first of `keys` it holds and that key's old value
// replaced by `written_key` and `value`; nullopt when it holds none of them,
// or when nothing ends the old value (the line then stays as it is).
std::optional<Text> edit_key(std::string_view line, const Views& keys, std::string_view written_key,
                             std::string_view value, Term term) {
  const std::optional<KeyAt> k = find_key(line, keys);
  if (!k) return std::nullopt;
  const size_t end = value_end(line, k->at + k->key.size(), term);
  if (end == std::string_view::npos) return std::nullopt;
  Text out;
  out.reserve(line.size() + written_key.size() + value.size());
  out.append(line.substr(0, k->at));
  out += written_key;
  out += value;
  out.append(line.substr(end));
  return out;
}

// The value after the first of `keys` in the line, its quotes taken off
// and &quot; restored; "" when the line holds none of the keys.
Text attribute_value(std::string_view line, const Views& keys) {
  const std::optional<KeyAt> k = find_key(line, keys);
  if (!k) return {};
  const size_t start = k->at + k->key.size();
  size_t end = value_end(line, start, Term::attribute);
  if (end == std::string_view::npos) end = line.size();
  std::string_view v = line.substr(start, end - start);
  if (v.size() >= 2 && is_quote(v.front()) && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return replace_all(v, "&quot;", "\"");
}

// How a request's value is written.
enum class ValueForm {
  plain,          // a style value: line breaks dropped
  text,           // a label's caption line: escaped as a line of text
  attribute,      // bare unless it must be quoted
  quoted,         // a path or address: always in quotes
  truth,          // "真" / "假"; English "true" / "false"
  control_style,  // a player's panel style; English its control word
  button_type,    // "普通按钮", "提交按钮", "撤销按钮"; English "Button", "Submit", "Reset"
  input_mode,     // "单行输入", "密码方式", "多行输入"; English "Text", "Password", "TEXTAREA"
};

struct Choice {
  const char* chinese_utf8;
  std::string_view english;
};

// The word of a fixed list in the page's language: a Chinese word of the
// list, or in English mode also its English word; nullopt for any other.
std::optional<Text> choice_word(std::string_view word, PageMode mode, std::initializer_list<Choice> list) {
  for (const Choice& c : list) {
    if (word == gb(c.chinese_utf8)) return mode == PageMode::chinese ? gb(c.chinese_utf8) : Text(c.english);
    if (mode == PageMode::english && word == c.english) return Text(word);
  }
  return std::nullopt;
}

std::optional<Text> written_value(ValueForm form, std::string_view value, PageMode mode) {
  const bool english = mode == PageMode::english;
  switch (form) {
    case ValueForm::plain: return without_line_breaks(value);
    case ValueForm::text: return html_line_text(value);
    case ValueForm::attribute: return attribute_text(value, false);
    case ValueForm::quoted: return attribute_text(value, true);
    case ValueForm::truth:
      if (!english) return attribute_text(value, false);
      return choice_word(value, mode, {{"真", "true"}, {"假", "false"}});
    case ValueForm::control_style:
      if (!english) return attribute_text(value, false);
      for (const PlayerStyle& s : player_styles())
        if (value == s.word || value == s.control) return Text(s.control);
      return std::nullopt;
    case ValueForm::button_type:
      return choice_word(value, mode, {{"普通按钮", "Button"}, {"提交按钮", "Submit"}, {"撤销按钮", "Reset"}});
    case ValueForm::input_mode:
      return choice_word(value, mode, {{"单行输入", "Text"}, {"密码方式", "Password"}, {"多行输入", "TEXTAREA"}});
  }
  return std::nullopt;
}

// --- The kinds' rows -------------------------------------------------------------

// What a request does with the lines.
enum class Edit {
  key,            // the key edit in the style rule, or in the block lines holding the marker
  edit_box_size,  // width or height in the input line, or in the text area's opener
  area_key,       // rows or columns in the text area's opener; nothing without a text area
  label_caption,  // the label's caption line
  label_link,     // a label's link: edited, or wrapped around its caption
  picture_link,   // a picture box's link: edited, wrapped around its picture, or dropped
  button_type,    // a button's input lines rebuilt, its form line inserted or dropped
  input_mode,     // an edit box's input line and text area switched
  flag,           // an attribute present only while true: set or inserted, or dropped
};

struct Row {
  PatchProperty property;
  const char* grid_row;  // UTF-8 caption of the grid row that sends it
  Edit edit;
  Literal marker;  // the block lines the edit looks at; empty: the style rule
  Literal key;
  Term term;
  ValueForm value;
  bool chinese_in_both_modes = false;  // written by the Chinese-mode edit whatever the mode
};

// How a kind's element block is found in a mode: the opener with or without
// its blank ("<DIV " or "<DIV"), the closer with or without its ">", and
// whether it is looked for only when the style rule opens.
struct BlockForm {
  bool opener_blank;
  bool closer_bracket;
  bool needs_rule;
};

struct KindTable {
  bool has_block = false;
  BlockForm chinese{}, english{};
  std::vector<Row> rows;

  const Row* row_of(PatchProperty p) const {
    for (const Row& r : rows)
      if (r.property == p) return &r;
    return nullptr;
  }
};

Row rule_row(PatchProperty p, const char* grid_row, Literal key) {
  return {p, grid_row, Edit::key, {}, std::move(key), Term::px, ValueForm::plain};
}

Row tag_row(PatchProperty p, const char* grid_row, const Literal& marker, Literal key, Term term = Term::attribute,
            ValueForm value = ValueForm::attribute) {
  return {p, grid_row, Edit::key, marker, std::move(key), term, value};
}

std::vector<Row> position_rows() {
  return {rule_row(PatchProperty::left, "左边", lit("左边:", "left:")),
          rule_row(PatchProperty::top, "上边", lit("上边:", "top:"))};
}

std::vector<Row> with(std::vector<Row> rows, std::initializer_list<Row> more) {
  rows.insert(rows.end(), more.begin(), more.end());
  return rows;
}

std::vector<Row> rule_geometry_rows() {
  return with(position_rows(), {rule_row(PatchProperty::width, "宽度", lit("宽度:", "width:")),
                                rule_row(PatchProperty::height, "高度", lit("高度:", "height:"))});
}

// Width and height as style lengths of the tag lines holding `marker`.
std::vector<Row> style_size_rows(const Literal& marker) {
  return with(position_rows(),
              {tag_row(PatchProperty::width, "宽度", marker, lit("宽度:", "width:"), Term::px, ValueForm::plain),
               tag_row(PatchProperty::height, "高度", marker, lit("高度:", "height:"), Term::px, ValueForm::plain)});
}

// Width and height as attributes of the tag lines holding `marker`.
std::vector<Row> attribute_size_rows(const Literal& marker) {
  return with(position_rows(), {tag_row(PatchProperty::width, "宽度", marker, lit("宽度=", "width=")),
                                tag_row(PatchProperty::height, "高度", marker, lit("高度=", "height="))});
}

// The edit box's own markers.
struct EditBoxMarkers {
  Literal input = lit("<输入域 ", "<INPUT ");
  Literal input_to_area = lit("<输入域 ", "<INPUT ", false);  // the lines a switch to multi-line converts
  Literal area = lit("<文字区块 ", "<TEXTAREA ");
  Literal area_closer = lit("</文字区块>", "</TEXTAREA>");
  Literal dropped_area_closer = lit("</文字区块>", "</TEXTAREA>", false);
  Literal type_key = lit("类型=", "type=");
  Literal text_key = lit("标题=", "value=");
  Literal style = lit("样式", "style", false);
};
const EditBoxMarkers& edit_box_markers() {
  static const EditBoxMarkers m;
  return m;
}

// Indexed by PropertyRows.
const KindTable& kind_table(ComponentKind kind) {
  static const std::array<KindTable, kPropertyRowsCount> tables = [] {
    std::array<KindTable, kPropertyRowsCount> t{};
    auto at = [&](PropertyRows r) -> KindTable& { return t[static_cast<size_t>(r)]; };
    const Literal link_marker = lit("<链接 ", "<A ");
    const Literal link_key = lit("超链接=", "href=");

    KindTable& label = at(PropertyRows::label);
    label.has_block = true;
    label.chinese = label.english = {false, true, false};
    label.rows = with(rule_geometry_rows(),
                      {{PatchProperty::caption, "标题", Edit::label_caption, link_marker, {}, Term::attribute,
                        ValueForm::text, true},
                       {PatchProperty::link, "超链接", Edit::label_link, link_marker, link_key, Term::attribute,
                        ValueForm::quoted}});

    KindTable& button = at(PropertyRows::button);
    const Literal input = edit_box_markers().input;
    button.has_block = true;
    button.chinese = button.english = {false, true, false};
    button.rows = with(style_size_rows(input),
                       {tag_row(PatchProperty::caption, "标题", input, lit("标题=", "value=")),
                        {PatchProperty::button_type, "按钮类型", Edit::button_type, input, {}, Term::attribute,
                         ValueForm::button_type}});

    KindTable& edit_box = at(PropertyRows::edit_box);
    const Literal area_opener = lit("<文字区块 ", "<TEXTAREA ", false);
    edit_box.has_block = true;
    edit_box.chinese = edit_box.english = {false, false, true};
    edit_box.rows = with(position_rows(),
                         {{PatchProperty::width, "宽度", Edit::edit_box_size, {}, lit("宽度:", "width:"), Term::px,
                           ValueForm::plain},
                          {PatchProperty::height, "高度", Edit::edit_box_size, {}, lit("高度:", "height:"), Term::px,
                           ValueForm::plain},
                          {PatchProperty::input_mode, "方式", Edit::input_mode, {}, {}, Term::attribute,
                           ValueForm::input_mode},
                          {PatchProperty::rows, "行数", Edit::area_key, area_opener, lit("行数=", "rows=", false),
                           Term::blank, ValueForm::attribute},
                          {PatchProperty::columns, "列数", Edit::area_key, area_opener, lit("列数=", "cols=", false),
                           Term::blank, ValueForm::attribute}});

    KindTable& picture = at(PropertyRows::picture_box);
    const Literal image = lit("<图片 ", "<IMG ");
    picture.has_block = true;
    picture.chinese = picture.english = {false, false, true};
    picture.rows = with(attribute_size_rows(image),
                        {tag_row(PatchProperty::description, "说明", image, lit("说明=", "alt=")),
                         tag_row(PatchProperty::picture_path, "路径", image, lit("路径=", "src="), Term::attribute,
                                 ValueForm::quoted),
                         {PatchProperty::link, "超链接", Edit::picture_link, link_marker, link_key, Term::attribute,
                          ValueForm::quoted}});

    at(PropertyRows::choice_box).rows = rule_geometry_rows();

    KindTable& combo = at(PropertyRows::combo_box);
    combo.has_block = true;
    combo.chinese = {true, false, true};
    combo.english = {false, true, false};
    combo.rows = with(style_size_rows(lit("<组合框 ", "<SELECT ")),
                      {tag_row(PatchProperty::caption, "标题", lit("<选项 ", "<OPTION "), lit("标题=", "value="))});

    KindTable& player = at(PropertyRows::player);
    const Literal media = lit("<多媒体 ", "<EMBED ");
    player.has_block = true;
    player.chinese = {true, false, true};
    player.english = {false, false, true};
    player.rows = with(
        attribute_size_rows(media),
        {tag_row(PatchProperty::media_path, "路径：", media, lit("路径=", "src="), Term::attribute, ValueForm::quoted),
         tag_row(PatchProperty::start_time, "开始时间", media, lit("开始时间=", "starttime=")),
         tag_row(PatchProperty::volume, "音量", media, lit("音量=", "volume=")),
         tag_row(PatchProperty::control_style, "风格", media, lit("风格=", "controls="), Term::attribute,
                 ValueForm::control_style),
         tag_row(PatchProperty::autostart, "自动播放", media, lit("自动播放=", "autostart="), Term::attribute,
                 ValueForm::truth),
         tag_row(PatchProperty::loop, "循环播放", media, lit("循环播放=", "loop="), Term::attribute, ValueForm::truth),
         {PatchProperty::hidden, "隐藏画面", Edit::flag, media, lit("隐藏画面=", "hidden="), Term::attribute,
          ValueForm::truth}});

    KindTable& text_box = at(PropertyRows::text_box);
    const Literal font = lit("<设置文字 ", "<FONT ");
    text_box.has_block = true;
    text_box.chinese = {true, false, true};
    text_box.english = {true, true, true};
    text_box.rows = with(rule_geometry_rows(), {tag_row(PatchProperty::text_colour, "颜色", font, lit("颜色=", "color=")),
                                                tag_row(PatchProperty::font_face, "字体", font, lit("字体=", "face=")),
                                                tag_row(PatchProperty::font_size, "大小", font, lit("大小=", "size="))});

    KindTable& table = at(PropertyRows::table);
    const Literal grid = lit("<表格 ", "<TABLE ");
    table.has_block = true;
    table.chinese = {true, false, true};
    table.english = {false, true, true};
    table.rows = with(attribute_size_rows(grid),
                      {tag_row(PatchProperty::border, "边框", grid, lit("边框=", "border=")),
                       tag_row(PatchProperty::cell_spacing, "间距", grid, lit("间距=", "cellspacing=")),
                       tag_row(PatchProperty::frame_spacing, "距离", grid, lit("距离=", "framespacing=")),
                       tag_row(PatchProperty::border_colour, "边框颜色", grid, lit("边框颜色=", "bordercolor=")),
                       tag_row(PatchProperty::light_border_colour, "左上颜色", grid,
                               lit("左上颜色=", "bordercolorlight=")),
                       tag_row(PatchProperty::dark_border_colour, "右下颜色", grid, lit("右下颜色=", "bordercolordark=")),
                       tag_row(PatchProperty::background_colour, "背景颜色", grid, lit("背景颜色=", "bgcolor="))});

    at(PropertyRows::rectangle_bar).rows =
        with(rule_geometry_rows(), {{PatchProperty::background_colour, "颜色", Edit::key, {},
                                     lit("背景颜色:", "background-color:"), Term::semicolon, ValueForm::plain}});
    return t;
  }();
  return tables[static_cast<size_t>(kind_descriptor(kind).code.properties)];
}

// --- The edits ---------------------------------------------------------------------

// One request on one page: the component's code as found, and the value as
// it is to be written.
struct Call {
  const PageLines& lines;
  PageMode mode;
  const Row& row;
  Text value;            // the written value
  std::string_view raw;  // the value as the request gives it
  const PatchCells& cells;
  LineSpan rule, block;
  PagePatch& patch;

  bool chinese() const { return mode == PageMode::chinese; }
  Views keys() const { return row.key.in(mode); }
  // Line i with the row's key edited; nullopt where the line keeps its text.
  std::optional<Text> edited(int i) const {
    return edit_key(lines[i], keys(), row.key.written(mode), value, row.term);
  }
  void edit_line(int i) const {
    if (std::optional<Text> t = edited(i)) patch.set_line(lines, i, *t);
  }
  // The lines of the block that hold one of `markers`.
  template <typename F>
  void for_block_lines(const Views& markers, F&& f) const {
    if (!block.closed()) return;
    for (int i = block.first; i <= block.last; ++i)
      if (holds_any(lines[i], markers)) f(i);
  }
};

// Every edit returns false when it writes nothing at all (not even the
// page's final CR LF).

bool edit_keys(const Call& c) {
  if (c.row.marker.empty()) {
    if (c.rule.closed())
      for (int i = c.rule.first; i <= c.rule.last; ++i) c.edit_line(i);
  } else {
    c.for_block_lines(c.row.marker.in(c.mode), [&](int i) { c.edit_line(i); });
  }
  return true;
}

// The caption is the line after the opener, or after the link line that
// wraps it; the other lines of the block stay.
bool edit_label_caption(const Call& c) {
  if (!c.block.closed()) return true;
  int link = -1;
  c.for_block_lines(c.row.marker.in(c.mode), [&](int i) { link = i; });
  const int caption = (link >= 0 ? link : c.block.first) + 1;
  if (caption < c.block.last) c.patch.set_line(c.lines, caption, c.value);
  return true;
}

Text link_opener_line(const Call& c) {
  return c.row.marker.written(c.mode) + c.row.key.written(c.mode) + c.value + ">\r\n";
}

const Literal& link_closer() {
  static const Literal closer = lit("</链接>", "</A>");
  return closer;
}

// A link line: edited where it holds the link key; without one, a link is
// wrapped around the caption line (the line after the opener).
bool edit_label_link(const Call& c) {
  if (!c.block.closed()) return true;
  bool linked = false;
  c.for_block_lines(c.row.marker.in(c.mode), [&](int i) {
    linked = true;
    c.edit_line(i);
  });
  if (linked) return true;
  const int size = c.block.last - c.block.first + 1;
  if (size == 1) return true;  // no line between opener and closer to put it on
  const Text closer = link_closer().written(c.mode) + "\r\n";
  const int caption = c.block.first + 1;
  c.patch.insert_before(caption, link_opener_line(c));
  c.patch.insert_before(size == 2 ? caption : caption + 1, closer);
  return true;
}

// A line that is nothing but one tag opened by one of `markers`.
bool lone_tag(std::string_view line, const Views& markers) {
  const std::string_view t = trim_spaces_view(line);
  if (t.empty() || t.back() != '>' || search_text(t, "<", 2) > 0) return false;
  for (std::string_view m : markers)
    if (t.substr(0, m.size()) == m) return true;
  return false;
}

// A picture box's link: an address edits the link lines, or wraps a link
// around the picture; "XXX" or an empty address drops the link.
bool edit_picture_link(const Call& c) {
  if (!c.block.closed()) return true;
  const Views markers = c.row.marker.in(c.mode);
  std::vector<int> link_lines;
  c.for_block_lines(markers, [&](int i) { link_lines.push_back(i); });
  const Text address = without_line_breaks(c.raw);
  if (address.empty() || address == "XXX") {
    if (link_lines.empty()) return true;
    // Only a wrapper of lines of their own is dropped: a link that shares
    // its line with other code stays, as does its closer.
    for (int i : link_lines)
      if (!lone_tag(c.lines[i], markers)) return true;
    const Views closers = link_closer().in(c.mode);
    for (int i = c.block.first; i <= c.block.last; ++i) {
      const std::string_view t = trim_spaces_view(c.lines[i]);
      const bool closer = std::find(closers.begin(), closers.end(), t) != closers.end();
      if (closer || std::find(link_lines.begin(), link_lines.end(), i) != link_lines.end())
        c.patch.replace(i, 1, Text());
    }
    return true;
  }
  if (!link_lines.empty()) {
    for (int i : link_lines) c.edit_line(i);
    return true;
  }
  static const Literal opener = lit("<定义元素 ", "<DIV ");
  static const Literal picture_closer = lit("</图片>", "</IMG>");
  const Views openers = opener.in(c.mode), closers = picture_closer.in(c.mode);
  const Text wrapper_open = link_opener_line(c), wrapper_close = link_closer().written(c.mode) + "\r\n";
  // Lines go in after block lines, never after its last line.
  for (int i = c.block.first; i < c.block.last; ++i) {
    if (holds_any(c.lines[i], openers)) c.patch.insert_before(i + 1, wrapper_open);
    if (holds_any(c.lines[i], closers)) c.patch.insert_before(i + 1, wrapper_close);
  }
  return true;
}

// The rest of a tag line from its style attribute on ("样式", English
// "style"), or nullopt when it has none.
std::optional<std::string_view> style_tail(std::string_view line, PageMode mode) {
  const std::optional<size_t> at = find_attribute_key(line, edit_box_markers().style.written(mode));
  if (!at) return std::nullopt;
  return line.substr(*at);
}

// An input line rebuilt for `type`: "<输入域 类型=" (English "<INPUT type="),
// the type, the text attribute when `text` is set, and the old line's style
// on. A line without a style keeps its text and has its type and text
// values replaced where they stand; a text-area opener without one becomes
// a plain input line.
Text input_line(std::string_view line, PageMode mode, std::string_view type, const std::optional<Text>& text,
                bool from_area) {
  const EditBoxMarkers& m = edit_box_markers();
  const Views type_keys = m.type_key.in(mode), text_keys = m.text_key.in(mode);
  const std::optional<std::string_view> tail = style_tail(line, mode);
  if (!tail && !from_area) {
    Text out(line);
    if (std::optional<Text> t = edit_key(out, type_keys, m.type_key.written(mode), type, Term::attribute))
      out = std::move(*t);
    if (text)
      if (std::optional<Text> t = edit_key(out, text_keys, m.text_key.written(mode), *text, Term::attribute))
        out = std::move(*t);
    return out;
  }
  Text out = mode == PageMode::chinese ? GB("<输入域 类型=") : Text("<INPUT type=");
  out += type;
  if (text && !text->empty()) {
    out += ' ';
    out += m.text_key.written(mode);
    out += *text;
  }
  out += ' ';
  if (tail)
    out += *tail;
  else
    out += '>';
  return out;
}

// The text area of the edit box's block: its opener inside the block, its
// closer the first line from there on that closes it, inside the block or
// after it.
LineSpan find_text_area(const Call& c) {
  const EditBoxMarkers& m = edit_box_markers();
  const Views openers = m.area.in(c.mode), closers = m.area_closer.in(c.mode);
  LineSpan area = find_block_within(c.lines, c.block, BlockTags{openers, closers});
  if (area.opened() && !area.closed())
    for (int i = c.block.last + 1; i < c.lines.size() && area.last < 0; ++i)
      if (holds_any(c.lines[i], closers)) area.last = i;
  return area;
}

bool edit_edit_box_size(const Call& c) {
  if (!c.block.closed()) return true;
  const EditBoxMarkers& m = edit_box_markers();
  const LineSpan area = find_text_area(c);
  if (!area.opened()) {
    c.for_block_lines(m.input.in(c.mode), [&](int i) { c.edit_line(i); });
  } else if (c.row.property == PatchProperty::width) {
    if (area.closed()) c.edit_line(area.first);
  } else {
    c.for_block_lines(m.area.in(c.mode), [&](int i) { c.edit_line(i); });
  }
  return true;
}

bool edit_area_key(const Call& c) {
  if (!c.block.closed() || !find_text_area(c).opened()) return false;
  return edit_keys(c);
}

// The text an edit box's input line shows carries over into its text area,
// and the text area's first line back into the input line.
bool edit_input_mode(const Call& c) {
  if (!c.block.closed()) return true;
  const EditBoxMarkers& m = edit_box_markers();
  const LineSpan area = find_text_area(c);
  const bool to_area = c.value == (c.chinese() ? GB("多行输入") : Text("TEXTAREA"));
  if (to_area) {
    if (area.opened()) return false;
    c.for_block_lines(m.input_to_area.in(c.mode), [&](int i) {
      const std::string_view line = c.lines[i];
      const Text text = attribute_value(line, m.text_key.in(c.mode));
      Text lines = c.chinese() ? GB("<文字区块 行数=") : Text("<TEXTAREA rows=");
      lines += attribute_text(c.cells.rows, false);
      lines += c.chinese() ? GB(" 列数=") : Text(" cols=");
      lines += attribute_text(c.cells.columns, false);
      lines += ' ';
      const std::optional<std::string_view> tail = style_tail(line, c.mode);
      lines += tail ? *tail : std::string_view(">");
      lines += "\r\n";
      // A value of several lines (an encoded line break between them) gives
      // the text area back its lines.
      if (!text.empty())
        for_each_piece(text, kEncodedLineBreak, [&](std::string_view piece) {
          lines += line_without_declaration_look(piece) + "\r\n";
        });
      lines += m.area_closer.written(c.mode) + "\r\n";
      c.patch.replace(i, 1, std::move(lines));
    });
    return true;
  }
  if (!area.opened()) {
    c.for_block_lines(m.input.in(c.mode), [&](int i) {
      const Text text = attribute_value(c.lines[i], m.text_key.in(c.mode));
      c.patch.set_line(c.lines, i, input_line(c.lines[i], c.mode, c.value, attribute_text_of_lines({text}), false));
    });
    return true;
  }
  // Back from a text area: its opener becomes the input line; its content
  // and closer go, when they lie inside the block.
  const bool whole = area.closed() && area.last <= c.block.last;
  const Views openers = m.area.in(c.mode), dropped = m.dropped_area_closer.in(c.mode);
  for (int i = c.block.first; i <= c.block.last; ++i) {
    const std::string_view line = c.lines[i];
    if (whole && i == area.first) {
      // Every line of the text stays, in the one value.
      std::vector<Text> text;
      for (int k = area.first + 1; k < area.last; ++k) text.emplace_back(c.lines[k]);
      c.patch.replace(i, area.last - area.first + 1,
                      input_line(line, c.mode, c.value, attribute_text_of_lines(text), true) + "\r\n");
      i = area.last;
    } else if (holds_any(line, openers)) {
      c.patch.set_line(c.lines, i, input_line(line, c.mode, c.value, std::nullopt, true));
    } else if (holds_any(line, dropped)) {
      c.patch.replace(i, 1, Text());
    }
  }
  return true;
}

// A type change rebuilds the button's input lines; a submit button gets a
// form line after the block's opener unless the block has one, the other
// types lose it.
bool edit_button_type(const Call& c) {
  if (!c.block.closed()) return true;
  static const Literal form_seen = lit("<表单 ", "<FORM ");
  static const Literal form_dropped = lit("<表单 ", "<FORM ", false);
  static const Literal form_line =
      lit("<表单 名称=xxx 提交地址=xxx 方式=post > ", "<FORM name=xxx action=xxx method=post > ");
  const bool submit = c.value == (c.chinese() ? GB("提交按钮") : Text("Submit"));
  const Views input = c.row.marker.in(c.mode), seen = form_seen.in(c.mode), dropped = form_dropped.in(c.mode);
  bool has_form = false;
  c.for_block_lines(seen, [&](int) { has_form = true; });
  // The form line goes inside the block: a block of one line gets none.
  if (submit && !has_form && c.block.first < c.block.last)
    c.patch.insert_before(c.block.first + 1, form_line.written(c.mode) + "\r\n");
  const Text caption = attribute_text(c.cells.caption, false);
  for (int i = c.block.first; i <= c.block.last; ++i) {
    const std::string_view line = c.lines[i];
    if (holds_any(line, input)) {
      Text rebuilt;
      if (const std::optional<std::string_view> tail = style_tail(line, c.mode)) {
        rebuilt = c.chinese() ? GB("<输入域 类型=") : Text("<INPUT type=");
        rebuilt += c.value;
        rebuilt += c.chinese() ? GB(" 标题=") : Text(" value=");
        rebuilt += caption + " ";
        rebuilt += *tail;
      } else {
        rebuilt = input_line(line, c.mode, c.value, caption, false);
      }
      c.patch.set_line(c.lines, i, rebuilt);
    } else if (!submit && holds_any(line, dropped)) {
      c.patch.replace(i, 1, Text());
    }
  }
  return true;
}

// A player's hidden attribute hides it whatever its value, so it stands
// only while true. True sets the value where the key stands, or inserts the
// attribute as the generators write it: after the loop attribute (before
// any event attributes), else after the tag's name, Chinese after two
// blanks. False drops the key, its value and the blanks before it, which
// leaves an older page as the generators write it today; a page without
// the attribute keeps its text.
bool edit_flag(const Call& c) {
  const std::optional<Text> word = choice_word(c.raw, c.mode, {{"真", "true"}, {"假", "false"}});
  if (!word) return false;
  const bool on = *word == (c.chinese() ? GB("真") : Text("true"));
  static const Literal after = lit("循环播放=", "loop=");
  const Views keys = c.keys(), markers = c.row.marker.in(c.mode);
  int first_marker = -1;
  bool has_key = false;
  c.for_block_lines(markers, [&](int i) {
    if (first_marker < 0) first_marker = i;
    const std::string_view line = c.lines[i];
    const std::optional<KeyAt> k = find_key(line, keys);
    if (!k) return;
    has_key = true;
    if (on) {
      c.edit_line(i);
      return;
    }
    const size_t end = value_end(line, k->at + k->key.size(), c.row.term);
    if (end == std::string_view::npos) return;
    size_t from = k->at;
    while (from > 0 && line[from - 1] == ' ') --from;
    Text out(line.substr(0, from));
    out.append(line.substr(end));
    c.patch.set_line(c.lines, i, out);
  });
  if (!on || has_key || first_marker < 0) return true;
  const std::string_view line = c.lines[first_marker];
  size_t at = std::string_view::npos;
  if (const std::optional<KeyAt> loop = find_key(line, after.in(c.mode)))
    at = value_end(line, loop->at + loop->key.size(), Term::attribute);
  if (at == std::string_view::npos) {
    const std::optional<KeyAt> tag = find_key(line, markers);
    if (!tag) return true;
    at = tag->at + trim_spaces_view(tag->key).size();
  }
  Text out(line.substr(0, at));
  out += c.chinese() ? "  " : " ";
  out += c.row.key.written(c.mode);
  out += c.value;
  out.append(line.substr(at));
  c.patch.set_line(c.lines, first_marker, out);
  return true;
}

bool run_edit(const Call& c) {
  switch (c.row.edit) {
    case Edit::key: return edit_keys(c);
    case Edit::edit_box_size: return edit_edit_box_size(c);
    case Edit::area_key: return edit_area_key(c);
    case Edit::label_caption: return edit_label_caption(c);
    case Edit::label_link: return edit_label_link(c);
    case Edit::picture_link: return edit_picture_link(c);
    case Edit::button_type: return edit_button_type(c);
    case Edit::input_mode: return edit_input_mode(c);
    case Edit::flag: return edit_flag(c);
  }
  return false;
}

}  // namespace

std::optional<PatchProperty> patch_property_of_row(ComponentKind kind, std::string_view row_caption) {
  for (const Row& r : kind_table(kind).rows)
    if (row_caption == gb(r.grid_row)) return r.property;
  return std::nullopt;
}

PagePatch patch_component_property(const PageLines& lines, ComponentKind kind, PageMode mode,
                                   std::string_view component, const PatchRequest& request, const PatchCells& cells) {
  const Text name = name_in_page(lines, component);
  const KindTable& table = kind_table(kind);
  const Row* row = table.row_of(request.property);
  if (row == nullptr || name.empty()) return {};
  // A label's caption line reads the same in both tag languages, and the
  // Chinese-mode edit finds the English block too.
  if (row->chinese_in_both_modes) mode = PageMode::chinese;
  std::optional<Text> value = written_value(row->value, request.value, mode);
  if (!value) return {};
  PagePatch patch;
  Call c{lines, mode, *row, std::move(*value), request.value, cells, {}, {}, patch};
  c.rule = find_style_rule(lines, name);
  if (table.has_block) {
    const BlockForm& form = mode == PageMode::chinese ? table.chinese : table.english;
    if (!form.needs_rule || c.rule.opened())
      c.block = find_element_block(lines, name, element_tags(mode, form.opener_blank, form.closer_bracket));
  }
  if (!run_edit(c)) return {};
  patch.end_with_line_end(lines);
  return patch;
}

PagePatch patch_page_property(const PageLines& lines, PageMode mode, const PatchRequest& request) {
  static const Literal colour = lit("背景颜色=", "bgcolor="), picture = lit("背景图片=", "background=");
  static const Literal body = lit("<内容", "<BODY");
  const bool is_colour = request.property == PatchProperty::background_colour;
  if (!is_colour && request.property != PatchProperty::picture_path) return {};
  const Literal& key = is_colour ? colour : picture;
  const Text value = attribute_text(request.value, !is_colour);

  // The body line: the first line holding a body tag.
  int line_no = -1;
  size_t tag_end = 0;
  for (std::string_view tag : body.in(mode)) {
    for (int i = lines.next_line_containing(tag, 0); i >= 0 && (line_no < 0 || i < line_no);
         i = lines.next_line_containing(tag, i + 1)) {
      const int at = search_whole(lines[i], tag);
      if (at > 0) {
        line_no = i;
        tag_end = static_cast<size_t>(at - 1) + tag.size();
        break;
      }
    }
  }
  if (line_no < 0) return {};
  const std::string_view line = lines[line_no];
  PagePatch patch;
  if (find_key(line, key.in(mode))) {
    if (std::optional<Text> t = edit_key(line, key.in(mode), key.written(mode), value, Term::attribute))
      patch.set_line(lines, line_no, *t);
  } else {
    // Added where the page generators write it: after the tag's name, a
    // picture after the colour.
    size_t at = tag_end;
    if (!is_colour)
      if (const std::optional<KeyAt> c = find_key(line, colour.in(mode))) {
        const size_t end = value_end(line, c->at + c->key.size(), Term::attribute);
        if (end != std::string_view::npos) at = end;
      }
    Text out(line.substr(0, at));
    out += ' ';
    out += key.written(mode);
    out += value;
    out.append(line.substr(at));
    patch.set_line(lines, line_no, out);
  }
  patch.end_with_line_end(lines);
  return patch;
}

}  // namespace corvane
