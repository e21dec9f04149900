#include "codegen/insert_events.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "codegen/code_names.h"
#include "codegen/event_code.h"
#include "codegen/insert_code.h"
#include "codegen/records.h"
#include "codegen/tag_attributes.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

// How a kind's element block ends when an event is written.
enum class Ending {
  at_closer,     // the skeleton follows a closing line that is the closer alone
  inner_closer,  // the same, with the inner closer moved just before it
  after_closer,  // the skeleton follows the closing line, whatever it holds
};

// What the engine looks for in one kind's code in one mode.
struct KindShape {
  bool opener_blank = true;         // the element opener is followed by a blank
  std::vector<Text> input_markers;  // the input tag: the first line inside the block holding one
  Ending ending = Ending::at_closer;
  Text inner_closer;  // inner_closer: the line moved before the closing line
  Text row_marker;    // lines that move with the inner closer ("" none)
};

struct ShapeRow {
  ComponentKind kind;
  bool opener_blank;
  std::initializer_list<const char*> markers;
  Ending ending;
  const char* inner_closer;
  const char* row_marker;
};

// The Chinese tag dialect. A button's block may open without a blank after
// its opener.
const ShapeRow kChineseRows[] = {
    {ComponentKind::button, false, {"<输入域"}, Ending::at_closer, "", ""},
    {ComponentKind::picture_box, true, {"<图片"}, Ending::inner_closer, "</图片>", ""},
    {ComponentKind::edit_box, true, {"<输入域", "<文字区块 "}, Ending::at_closer, "", ""},
    {ComponentKind::radio_button, true, {"<输入域"}, Ending::at_closer, "", ""},
    {ComponentKind::check_box, true, {"<输入域"}, Ending::at_closer, "", ""},
    {ComponentKind::combo_box, true, {"<组合框 "}, Ending::after_closer, "", ""},
    {ComponentKind::player, true, {"<多媒体"}, Ending::inner_closer, "</多媒体>", ""},
    {ComponentKind::text_box, true, {"<设置文字"}, Ending::inner_closer, "</设置文字>", ""},
    {ComponentKind::table, true, {"<表格 "}, Ending::inner_closer, "</表格>", "<表格行>"},
};

// Standard HTML. Edit boxes and combo boxes open without a blank after
// "<DIV".
const ShapeRow kEnglishRows[] = {
    {ComponentKind::button, true, {"<INPUT "}, Ending::at_closer, "", ""},
    {ComponentKind::picture_box, true, {"<IMG "}, Ending::at_closer, "", ""},
    {ComponentKind::edit_box, false, {"<INPUT", "<TEXTAREA "}, Ending::at_closer, "", ""},
    {ComponentKind::radio_button, true, {"<INPUT"}, Ending::at_closer, "", ""},
    {ComponentKind::check_box, true, {"<INPUT"}, Ending::at_closer, "", ""},
    {ComponentKind::combo_box, false, {"<SELECT "}, Ending::after_closer, "", ""},
    {ComponentKind::player, true, {"<EMBED"}, Ending::inner_closer, "</EMBED>", ""},
    {ComponentKind::text_box, true, {"<FONT"}, Ending::inner_closer, "</FONT>", ""},
    {ComponentKind::table, true, {"<TABLE "}, Ending::at_closer, "", ""},
};

using ShapeTable = std::array<KindShape, kComponentKindCount>;

template <size_t N>
ShapeTable build_shapes(const ShapeRow (&rows)[N]) {
  ShapeTable table{};
  for (const ShapeRow& row : rows) {
    KindShape& shape = table[static_cast<size_t>(kind_index(row.kind))];
    shape.opener_blank = row.opener_blank;
    for (const char* marker : row.markers) shape.input_markers.push_back(gb(marker));
    shape.ending = row.ending;
    shape.inner_closer = gb(row.inner_closer);
    shape.row_marker = gb(row.row_marker);
  }
  return table;
}

const KindShape& kind_shape(ComponentKind kind, PageMode mode) {
  static const ShapeTable chinese = build_shapes(kChineseRows);
  static const ShapeTable english = build_shapes(kEnglishRows);
  return (mode == PageMode::chinese ? chinese : english)[static_cast<size_t>(kind_index(kind))];
}

const Text& element_closer(PageMode mode) {
  static const Text chinese = gb("</定义元素>");
  static const Text english = "</DIV>";
  return mode == PageMode::chinese ? chinese : english;
}

// Where the kind's input tag begins in `line` (bytes from 0), if it holds one.
// A marker that ends in a blank names the whole tag name: the name followed
// by a blank, a tab or the line's end, where its attributes go on below.
std::optional<size_t> input_tag_start(std::string_view line, const KindShape& shape) {
  std::optional<size_t> start;
  for (const Text& marker : shape.input_markers) {
    const bool whole_name = !marker.empty() && marker.back() == ' ';
    const std::string_view name = whole_name ? std::string_view(marker).substr(0, marker.size() - 1) : marker;
    for (int at = search_whole(line, name); at > 0; at = search_whole(line, name, at + 1)) {
      const size_t found = static_cast<size_t>(at - 1), after = found + name.size();
      if (whole_name && after < line.size() && line[after] != ' ' && line[after] != '\t') continue;
      if (!start || found < *start) start = found;
      break;
    }
  }
  return start;
}

// The events bound to one component: the run of their attributes and the
// texts that find each attribute on a tag (the attribute through its "=").
struct BoundEvents {
  Text run;
  std::vector<Text> words;
};

BoundEvents bound_events(const ProgramState& state, PageMode mode, const Text& name) {
  const EventMarks marks(state.event_marks);
  BoundEvents bound;
  for (size_t i : marks.of(name)) {
    bound.run += event_attribute(mode, marks.text_at(i), name);
    // The attribute as this program writes it in either mode, and as
    // earlier pages carry it.
    for (const Text& found_by : event_attribute_names(marks.text_at(i))) {
      Text word = " " + found_by + "=";
      if (std::find(bound.words.begin(), bound.words.end(), word) == bound.words.end())
        bound.words.push_back(std::move(word));
    }
  }
  return bound;
}

// A component's element block found in the page, with what ends it.
struct ExistingBlock {
  const PageLines& lines;
  LineSpan block;
  const KindShape& shape;
  const Text& closer;
};

void write_existing_block(PagePatch& patch, const ExistingBlock& b, const BoundEvents& bound, const Text& skeleton) {
  const PageLines& lines = b.lines;
  const int closing = b.block.last;

  // The input tag: on the first line inside the block that holds it, and
  // over the lines after it up to its ">" when written so by hand.
  int input = -1, input_last = -1;
  for (int i = b.block.first; i < closing && input < 0; ++i) {
    if (const std::optional<size_t> start = input_tag_start(lines[i], b.shape)) {
      input = i;
      input_last = tag_over_lines(lines, i, *start, closing).last;
      const size_t from = lines.index().start(i);
      const std::string_view tag_lines = lines.page().substr(from, lines.index().end(input_last) - from);
      patch.set_lines(lines, i, input_last - i + 1,
                      write_tag_events(tag_lines, *start, bound.words, bound.run) + Text(kCrLf));
    }
  }

  // The skeleton follows the closing line: as it is after a combo box,
  // otherwise only after one that is the closer alone (written without the
  // blanks around it).
  if (b.shape.ending == Ending::after_closer || lines[closing] == b.closer) {
    if (b.shape.ending != Ending::inner_closer) {
      if (!skeleton.empty()) patch.insert_before(closing + 1, skeleton);
      return;
    }
  } else if (trim_spaces_view(lines[closing]) != b.closer) {
    return;  // no skeleton
  } else if (b.shape.ending == Ending::at_closer) {
    patch.set_lines(lines, closing, 1, b.closer + Text(kCrLf) + skeleton);
    return;
  }

  // The inner closer (and a Chinese table's rows) come to stand just before
  // the closing line, the rows in their order.
  std::vector<int> moved;
  Text tail;
  for (int i = b.block.first + 1; i < closing; ++i) {
    if (input <= i && i <= input_last) continue;
    const bool row = !b.shape.row_marker.empty() && holds(lines[i], b.shape.row_marker);
    if (row || trim_spaces_view(lines[i]) == b.shape.inner_closer) moved.push_back(i);
    if (row) tail += Text(lines[i]) + Text(kCrLf);
  }
  tail += b.shape.inner_closer;
  tail += kCrLf;
  // Already in place: the moved lines end the block and read as the tail.
  bool in_place =
      !moved.empty() && moved.back() == closing - 1 && moved.front() == closing - static_cast<int>(moved.size());
  if (in_place) {
    size_t at = 0;
    for (int i : moved) {
      const std::string_view line = lines[i];
      in_place = in_place && tail.compare(at, line.size(), line) == 0 && tail.compare(at + line.size(), 2, kCrLf) == 0;
      at += line.size() + 2;
    }
    in_place = in_place && at == tail.size();
  }
  if (in_place && lines[closing] == b.closer) {
    if (!skeleton.empty()) patch.insert_before(closing + 1, skeleton);
    return;
  }
  if (in_place) tail.clear();
  else
    for (int i : moved) patch.replace(i, 1, Text());
  patch.replace(closing, 1, tail + b.closer + Text(kCrLf) + skeleton);
}

// A new component's element block with its events: the attributes on the
// input tag and the skeleton after the block.
Text element_with_events(const Text& element, const KindShape& shape, const BoundEvents& bound, const Text& skeleton) {
  std::vector<Text> lines = split_at_delimiter(element, kCrLf);
  for (size_t i = 1; i < lines.size(); ++i) {
    if (const std::optional<size_t> start = input_tag_start(lines[i], shape)) {
      lines[i] = write_tag_events(lines[i], *start, bound.words, bound.run);
      break;
    }
  }
  return join_lines(lines) + skeleton;
}

}  // namespace

bool kind_takes_event_code(ComponentKind kind) { return kind_descriptor(kind).carries_events; }

std::optional<size_t> event_tag_start(std::string_view line, ComponentKind kind, PageMode mode) {
  if (!kind_takes_event_code(kind)) return std::nullopt;
  return input_tag_start(line, kind_shape(kind, mode));
}

Text write_tag_events(std::string_view line, size_t tag_start, const std::vector<Text>& words,
                      std::string_view attributes) {
  // Each word is an attribute of the tag itself (" 单击鼠标="), never text
  // inside another attribute's value, in any letter case and with any
  // blanks or line breaks around its "=" and between the attributes.
  const LineTag tag = tag_at(line, tag_start);
  // The tag's final ">" (quoted values skipped), or its end.
  const size_t end_of_tag = tag.closed ? tag.end - 1 : tag.end;
  struct Span {
    size_t from, to;
  };
  std::vector<Span> found;
  for (const Text& word : words) {
    const std::string_view key = trim_leading_spaces_view(word);
    for (const TagAttribute& a : tag.attributes) {
      if (!a.has_value || !equal_ignoring_ascii_case(a.name(line), key.substr(0, key.size() - 1))) continue;
      const bool blank_before =
          a.name_at > tag_start + 1 && (line[a.name_at - 1] == ' ' || line[a.name_at - 1] == '\t');
      const size_t from = blank_before ? a.name_at - 1 : a.name_at;
      // The value as the tag reads it, and one ";" after it (which this
      // program once wrote after the quote).
      const size_t to = a.value_end < line.size() && line[a.value_end] == ';' ? a.value_end + 1 : a.value_end;
      found.push_back({from, to});
      break;
    }
  }
  Text out;
  out.reserve(line.size() + attributes.size());
  if (found.empty()) {
    size_t at = end_of_tag;
    if (at > tag_start && at < line.size() && line[at - 1] == '/') --at;
    if (at > tag_start && line[at - 1] == ' ') --at;
    out.append(line.substr(0, at));
    out.append(attributes);
    out.append(line.substr(at));
    return out;
  }
  // Each found attribute goes; the run stands where the first one stood.
  std::sort(found.begin(), found.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
  size_t copied = 0;
  for (size_t k = 0; k < found.size(); ++k) {
    if (found[k].from > copied) out.append(line.substr(copied, found[k].from - copied));
    if (k == 0) out.append(attributes);
    copied = std::max(copied, found[k].to);
  }
  out.append(line.substr(copied));
  return out;
}

PagePatch insert_event_code(ProgramState& state, const ComponentReader& reader, ComponentKind kind, PageMode mode,
                            std::string_view component, const PageLines& lines, EventPick pick) {
  const Text name = name_in_page(lines, component);
  PagePatch patch;
  if (!kind_takes_event_code(kind)) return patch;
  const Text whole_name(name);
  const KindShape& shape = kind_shape(kind, mode);
  const BoundEvents bound = bound_events(state, mode, whole_name);
  const Text skeleton = script_skeleton(mode, SkeletonForm::inserted, name);

  if (find_style_rule(lines, name).opened()) {
    const LineSpan block = find_element_block(lines, name, element_tags(mode, shape.opener_blank));
    // An event picked again has its handler in the page already.
    if (block.closed())
      write_existing_block(patch, {lines, block, shape, element_closer(mode)}, bound,
                           pick == EventPick::again ? Text() : skeleton);
    patch.end_with_line_end(lines);
    return patch;
  }

  const ComponentBlocks blocks = component_blocks(state, reader, kind, mode, name);
  if (blocks.element.empty()) {
    patch.end_with_line_end(lines);
    return patch;
  }
  return insert_after_markers(lines, mode, blocks.style, element_with_events(blocks.element, shape, bound, skeleton));
}

}  // namespace corvane
