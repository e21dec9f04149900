#include "document_files/design_file.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <unordered_set>

#include "codegen/code_names.h"
#include "codegen/code_records.h"
#include "codegen/event_code.h"
#include "common/cipher.h"
#include "common/colour.h"
#include "model/kind_descriptor.h"

namespace corvane {
namespace {

const Text& window_line_start() { return GB("窗口1"); }
const Text& chinese_mode_line() { return GB("qovtemr|中文模式"); }
const Text& english_mode_line() { return GB("qovtemr|英文模式"); }

// The window line's keys, pieces 2 to 8, each with its opening blank.
const std::array<Text, 7>& window_keys() {
  static const std::array<Text, 7> keys = {gb(" 左边="), gb(" 顶边="),       gb(" 宽度="),    gb(" 高度="),
                                           gb(" 颜色="), gb(" 背景图地址="), gb(" 窗口标题=")};
  return keys;
}

int clamp_int(int v, int lo, int hi) { return std::clamp(v, lo, hi); }

// The number `text` gives for `property`, held to its limit; a value past
// it is noted for the user by its owner and its row ("表格1的“行数”600 超过上限 500").
int held_number(std::string_view text, Property property, bool page, std::string_view owner, std::vector<Text>& notes) {
  const DesignLimit limit = *design_limit(property, page);
  const int value = parse_int(text);
  if (const std::optional<Text> past = past_limit_words(limit, value))
    notes.push_back(Text(owner) + GB("的“") + gb(limit.caption) + GB("”") + std::to_string(value) + " " + *past);
  return clamp_int(value, limit.min, limit.max);
}

// Calls `f` with each piece of `text` between occurrences of `delimiter`, as
// for_each_piece does, the delimiter found byte by byte: it begins with a
// byte no double-byte character ends in (CR, "$", "-"), so in text that
// decodes the pieces are the same, and a stored value that ends in a byte
// that is no GBK does not swallow the delimiter after it.
template <typename F>
void for_each_stored_piece(std::string_view text, std::string_view delimiter, F&& f) {
  size_t start = 0;
  for (size_t at; (at = text.find(delimiter, start)) != std::string_view::npos; start = at + delimiter.size())
    f(text.substr(start, at - start));
  if (start < text.size()) f(text.substr(start));
}

// How a component line of each kind is read: its last piece is its
// record's last field, the piece of its left (top, width and height
// follow), and whether the line must hold "|qovtemr名称|" to count.
struct LineLayout {
  int last_piece;
  int geometry_piece;
  bool needs_name_marker;
};

constexpr std::array<LineLayout, kComponentKindCount> kLineLayouts = [] {
  std::array<LineLayout, kComponentKindCount> layouts{};
  for (ComponentKind k : kAllComponentKinds)
    layouts[kind_index(k)] = {design_record_field_count(k), geometry_field(k),
                              k == ComponentKind::label || k == ComponentKind::combo_box};
  return layouts;
}();

const LineLayout& line_layout(ComponentKind kind) { return kLineLayouts[kind_index(kind)]; }

// One field of a component line from field 2 on: the keys it is written
// under in either mode (" 句柄", " 左边" or " left") and what a line that
// lacks it reads as: the starting text of a property only the record keeps,
// the kind word for a name cell. A field the component itself gives (its
// handle, geometry, caption, visibility, a table's sizes) has none: a line
// without it is no component.
struct LineField {
  Text chinese_key, english_key;
  std::optional<Text> fallback;
  bool named_by(std::string_view key) const { return key == chinese_key || key == english_key; }
};

const std::vector<LineField>& line_fields(ComponentKind kind) {
  static const std::array<std::vector<LineField>, kComponentKindCount> all = [] {
    std::array<std::vector<LineField>, kComponentKindCount> fields;
    for (ComponentKind k : kAllComponentKinds) {
      std::vector<LineField>& f = fields[kind_index(k)];
      f.push_back({GB(" 句柄"), GB(" 句柄"), std::nullopt});
      for (const PropertyDescription& d : kind_properties_of(k)) {
        if (!d.kept) continue;
        const Text chinese = " " + gb(d.code.chinese);
        LineField field{chinese, d.code.english.empty() ? chinese : " " + Text(d.code.english), std::nullopt};
        if (d.from == From::initial) field.fallback = gb(d.initial);
        else if (d.from == From::kind_word) field.fallback = kind_word(k);
        f.push_back(std::move(field));
      }
    }
    return fields;
  }();
  return all[kind_index(kind)];
}

// Whether `key` names a field a line of `kind` carries: one of its record's,
// or a content, kind or code name field written after them.
bool known_line_key(ComponentKind kind, std::string_view key) {
  if (key == GB(" 内容") || key == kind_field_key() || key == code_name_field_key()) return true;
  const std::vector<LineField>& fields = line_fields(kind);
  return std::any_of(fields.begin(), fields.end(), [key](const LineField& f) { return f.named_by(key); });
}

// The piece of `pieces` (from the second) that carries `field`'s key, or 0.
size_t piece_named(const LineField& field, const std::vector<std::string_view>& pieces) {
  for (size_t p = 1; p < pieces.size(); ++p)
    if (field.named_by(field_key(pieces[p]))) return p;
  return 0;
}

// Fills values 2 to the kind's last from a component line's pieces: each
// from the piece at its place when that carries its key (every line written
// so), else from the piece that carries its key elsewhere in the line, else
// from the piece at its place when that carries no key the kind knows (a
// hand-made line), else from its fallback, so that a line written before a
// field was added still makes its component. False when the line lacks a
// field that has no fallback: it is no component (a damaged line, or a
// value's continuation in an older file).
// Only the values whose places `wanted` marks are taken when it is given
// (the others are looked for all the same).
bool read_line_fields(ComponentKind kind, const std::vector<std::string_view>& pieces, std::vector<Text>& values,
                      const std::vector<bool>* wanted = nullptr) {
  const std::vector<LineField>& fields = line_fields(kind);
  for (size_t i = 0; i < fields.size(); ++i) {
    const LineField& field = fields[i];
    const size_t at = i + 1;
    size_t from = at < pieces.size() && field.named_by(field_key(pieces[at])) ? at : piece_named(field, pieces);
    if (from == 0 && at < pieces.size() && !known_line_key(kind, field_key(pieces[at]))) from = at;
    if (from == 0 && !field.fallback) return false;
    if (wanted && !(*wanted)[at]) continue;
    values[at] = from != 0 ? restore_stored_value(field_value(pieces[from])) : *field.fallback;
  }
  return true;
}

bool starts_with(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool all_digits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The kinds that keep a content block (edit boxes, combo boxes, text boxes,
// tables), in kind order.
const std::vector<ComponentKind>& content_kinds() {
  static const std::vector<ComponentKind> kinds = [] {
    std::vector<ComponentKind> k;
    for (ComponentKind kind : kAllComponentKinds)
      if (kind_descriptor(kind).content != KindContent::none) k.push_back(kind);
    return k;
  }();
  return kinds;
}

// Where the content blocks of the interface text start, found in one walk:
// for each name (kind word and decimal number) the position just after its
// first start marker anywhere, and just after its first start marker at
// the beginning of a line (combo boxes are looked up by line).
class InterfaceIndex {
 public:
  explicit InterfaceIndex(std::string_view text) : text_(text) {
    const std::vector<ComponentKind>& kinds = content_kinds();
    const Text& marker = content_start_marker();
    size_t i = 0;
    while (i < text.size()) {
      const bool line_start = i == 0 || (i >= 2 && text[i - 2] == '\r' && text[i - 1] == '\n');
      for (ComponentKind k : kinds) {
        const Text& word = kind_word(k);
        if (text.compare(i, word.size(), word) != 0) continue;
        size_t j = i + word.size();
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
        if (j == i + word.size() || text.compare(j, marker.size(), marker) != 0) continue;
        const std::string_view name = text.substr(i, j - i);
        first_.try_emplace(name, j + marker.size());
        if (line_start) first_at_line_.try_emplace(name, j + marker.size());
        break;
      }
      i += char_width_at(text, i);
    }
  }

  // Just after the first start marker of `name`, or npos.
  size_t block_start(std::string_view name) const {
    if (all_digits_name(name)) return find(first_, name);
    const int at = search_text(text_, Text(name) + content_start_marker());
    return at > 0 ? static_cast<size_t>(at - 1) + name.size() + content_start_marker().size() : std::string_view::npos;
  }

  // Just after the start marker of the first line that begins with it, or npos.
  size_t line_block_start(std::string_view name) const {
    if (all_digits_name(name)) return find(first_at_line_, name);
    const Text head = Text(name) + content_start_marker();
    size_t found = std::string_view::npos;
    size_t offset = 0;
    for_each_stored_piece(text_, "\r\n", [&](std::string_view line) {
      if (found == std::string_view::npos && starts_with(line, head)) found = offset + head.size();
      offset += line.size() + 2;
    });
    return found;
  }

  // The text from `start` to the first `end_marker` after it, within the
  // line when `same_line` ("" when there is none).
  Text until(size_t start, std::string_view end_marker, bool same_line = false) const {
    if (start == std::string_view::npos) return {};
    std::string_view rest = text_.substr(start);
    if (same_line) rest = rest.substr(0, rest.find("\r\n"));
    // A content that ends in a byte that is no GBK takes the marker's first
    // byte for its pair in a walk over the characters: then the marker is
    // looked for byte by byte.
    const int at = search_text(rest, end_marker);
    const size_t end = at > 0 ? static_cast<size_t>(at - 1) : rest.find(end_marker);
    return end != std::string_view::npos ? Text(rest.substr(0, end)) : Text();
  }

 private:
  // Names the walk indexes: a kind word and decimal digits. Others (a
  // hand-made number) are searched for directly.
  static bool all_digits_name(std::string_view name) {
    for (ComponentKind k : content_kinds()) {
      if (starts_with(name, kind_word(k))) return all_digits(name.substr(kind_word(k).size()));
    }
    return false;
  }
  static size_t find(const std::unordered_map<std::string_view, size_t>& m, std::string_view name) {
    const auto it = m.find(name);
    return it == m.end() ? std::string_view::npos : it->second;
  }

  std::string_view text_;
  std::unordered_map<std::string_view, size_t> first_, first_at_line_;
};

// The kind of a component line and the text of its number, or nothing.
struct LineKind {
  ComponentKind kind;
  Text number_text;
  Text own_name;  // kind word and number text
};

std::optional<LineKind> kind_of_line(std::string_view line, const std::vector<std::string_view>& pieces) {
  // A kind named by its caption (a radio button or check box) says what it
  // is in its kind field, whatever its caption.
  for (size_t p = 1; p < pieces.size(); ++p) {
    if (field_key(pieces[p]) != kind_field_key()) continue;
    const Text own = restore_stored_value(field_value(pieces[p]));
    for (ComponentKind k : kAllComponentKinds) {
      if (!kind_descriptor(k).named_by_caption) continue;
      const Text& word = kind_word(k);
      if (starts_with(own, word) && own.size() > word.size()) return LineKind{k, own.substr(word.size()), own};
    }
  }
  for (ComponentKind k : kAllComponentKinds) {
    const Text& word = kind_word(k);
    if (!starts_with(line, word)) continue;
    if (line_layout(k).needs_name_marker && !holds(line, name_marker())) continue;
    const std::string_view after = pieces[0].substr(std::min(word.size(), pieces[0].size()));
    const int bar = search_text(after, "|");
    const Text number(bar > 0 ? after.substr(0, static_cast<size_t>(bar - 1)) : after);
    return LineKind{k, number, word + number};
  }
  return std::nullopt;
}

// The cells of a table's block: rows at CR LF, cells at "-", each restored.
LoadedCells table_cells(std::string_view cells_text, int rows, int columns) {
  LoadedCells cells;
  for_each_stored_piece(cells_text, "\r\n", [&](std::string_view row) {
    if (static_cast<int>(cells.rows()) >= rows) return;
    cells.add_row();
    int in_row = 0;
    for_each_stored_piece(row, "-", [&](std::string_view cell) {
      if (in_row < columns) cells.add_cell(restore_stored_value(cell));
      ++in_row;
    });
  });
  return cells;
}

// The decimal number after the first seven bytes of a colour value
// ("#FF0000255" gives 255), 0 without one.
int colour_after_text(std::string_view value) {
  return value.size() > 7 ? clamp_int(parse_int(value.substr(7)), 0, 0xFFFFFF) : 0;
}

// A rectangle bar's colour: the decimal part when the grid added one, else
// the colour the text "#RRGGBB" names (a bar never recoloured keeps the
// colour its record shows, not black).
int bar_colour(std::string_view value) {
  if (value.size() > 7) return colour_after_text(value);
  return colour_of_text(value).value_or(0);
}

// A component line's values, value 1 its name; nothing when it is no
// component (read_line_fields).
std::optional<std::vector<Text>> line_values(ComponentKind kind, const std::vector<std::string_view>& pieces) {
  std::vector<Text> values(static_cast<size_t>(line_layout(kind).last_piece));
  if (!read_line_fields(kind, pieces, values)) return std::nullopt;
  values[0] = restore_stored_value(code_record_name(pieces[0]));
  return values;
}

// Where a component line of `kind` keeps each of its values held to limits
// (its value number), which property it is and where the component read
// holds it: its geometry, and a table's sizes.
struct LimitedPlace {
  int value;
  Property property;
  int LoadedComponent::*number;
};
std::vector<LimitedPlace> limited_places(ComponentKind kind) {
  const int g = line_layout(kind).geometry_piece;
  std::vector<LimitedPlace> places = {{g, Property::left, &LoadedComponent::left},
                                      {g + 1, Property::top, &LoadedComponent::top},
                                      {g + 2, Property::width, &LoadedComponent::width},
                                      {g + 3, Property::height, &LoadedComponent::height}};
  if (kind == ComponentKind::table) {
    places.push_back({record_field(kind, Property::row_height), Property::row_height, &LoadedComponent::row_height});
    places.push_back(
        {record_field(kind, Property::column_width), Property::column_width, &LoadedComponent::column_width});
    places.push_back({record_field(kind, Property::row_count), Property::row_count, &LoadedComponent::rows});
    places.push_back({record_field(kind, Property::column_count), Property::column_count, &LoadedComponent::columns});
  }
  return places;
}
const std::vector<LimitedPlace>& limited_places_of(ComponentKind kind) {
  static const PerKind<std::vector<LimitedPlace>> places = [] {
    PerKind<std::vector<LimitedPlace>> p;
    for (ComponentKind k : kAllComponentKinds) p[kind_index(k)] = limited_places(k);
    return p;
  }();
  return places[kind_index(kind)];
}

// The numbers of a component line that are held to limits, read into `c`.
void hold_numbers(const LineKind& lk, const std::vector<Text>& values, std::vector<Text>& notes, LoadedComponent& c) {
  for (const LimitedPlace& p : limited_places_of(lk.kind))
    c.*p.number = held_number(values[static_cast<size_t>(p.value - 1)], p.property, false, lk.own_name, notes);
}

LoadedComponent load_component(const LineKind& lk, const std::vector<std::string_view>& pieces,
                               std::vector<Text> values, const InterfaceIndex& index,
                               std::vector<ComboItems>& combo_items, std::vector<Text>& notes) {
  const auto value = [&values](int k) -> const Text& { return values[static_cast<size_t>(k - 1)]; };

  LoadedComponent c;
  c.kind = lk.kind;
  c.number = parse_int(lk.number_text);
  hold_numbers(lk, values, notes, c);

  switch (lk.kind) {
    case ComponentKind::label: c.caption = value(kRecordField<ComponentKind::label, Property::caption>); break;
    case ComponentKind::button: c.caption = value(kRecordField<ComponentKind::button, Property::caption>); break;
    case ComponentKind::radio_button:
    case ComponentKind::check_box:
      c.caption = value(1);
      // The record keeps the kind word and number, as placement made it.
      values[0] = lk.own_name;
      for (size_t p = 1; p < pieces.size(); ++p)
        if (field_key(pieces[p]) == code_name_field_key()) c.code_name = restore_stored_value(field_value(pieces[p]));
      break;
    case ComponentKind::edit_box:
    case ComponentKind::text_box:
      c.text = restore_stored_value(index.until(index.block_start(lk.own_name), lk.own_name + content_end_marker()),
                                    StoredValue::content);
      break;
    case ComponentKind::combo_box: {
      const Text end = content_end_marker() + lk.own_name;
      combo_items.push_back(combo_items_from_text(
          lk.own_name,
          restore_stored_value(index.until(index.line_block_start(lk.own_name), end, true), StoredValue::content)));
      break;
    }
    case ComponentKind::table:
      c.cells = table_cells(index.until(index.block_start(lk.own_name), lk.own_name + content_end_marker()), c.rows,
                            c.columns);
      break;
    case ComponentKind::rectangle_bar:
      c.colour = bar_colour(value(kRecordField<ComponentKind::rectangle_bar, Property::background_colour>));
      break;
    case ComponentKind::picture_box:
    case ComponentKind::player: break;
  }

  // A value holding "|" is kept with the full-width bar, as the property
  // grid stores a typed one.
  for (Text& v : values)
    if (holds(v, "|")) v = replace_all(v, "|", GB("｜"));
  c.record.fields = std::move(values);
  return c;
}

// The code names of the loaded radio buttons and check boxes, settled
// against the page `code`, in which an older page's twin codes are renamed
// (settle_opened_code_names).
void settle_code_names(std::vector<LoadedComponent>& components, Text& code) {
  std::unordered_set<Text> own_names;
  std::vector<OpenedChoice> choices;
  for (const LoadedComponent& c : components) {
    if (kind_descriptor(c.kind).named_by_caption) choices.push_back({c.caption, c.left, c.top, c.code_name});
    else own_names.insert(kind_word(c.kind) + std::to_string(c.number));
  }
  settle_opened_code_names(choices, own_names, code);
  size_t i = 0;
  for (LoadedComponent& c : components)
    if (kind_descriptor(c.kind).named_by_caption) c.code_name = std::move(choices[i++].code_name);
}

LoadedPage load_window_line(const std::vector<std::string_view>& pieces, std::vector<Text>& notes) {
  const auto piece = [&pieces](size_t n) -> std::string_view {
    return n <= pieces.size() ? pieces[n - 1] : std::string_view();
  };
  LoadedPage page;
  page.width = held_number(field_value(piece(4)), Property::width, true, GB("网页"), notes);
  page.height = held_number(field_value(piece(5)), Property::height, true, GB("网页"), notes);
  page.colour = read_stored_page_colour(piece(6).empty() ? std::string_view() : field_value(piece(6)));
  page.picture_path = restore_stored_value(field_less(piece(7), window_keys()[5].size()));
  page.title = restore_stored_value(piece(8).empty() ? std::string_view() : field_value(piece(8)));
  return page;
}

}  // namespace

std::string_view LoadedCells::at(size_t row, size_t column) const {
  const size_t cell = row_start(row) + column;
  const size_t begin = cell == 0 ? 0 : cell_ends_[cell - 1];
  return std::string_view(texts_).substr(begin, cell_ends_[cell] - begin);
}

void LoadedCells::add_cell(std::string_view text) {
  texts_ += text;
  cell_ends_.push_back(static_cast<uint32_t>(texts_.size()));
  ++row_ends_.back();
}

std::vector<std::vector<Text>> LoadedCells::as_rows() const {
  std::vector<std::vector<Text>> out(rows());
  for (size_t r = 0; r < rows(); ++r)
    for (size_t c = 0; c < row_size(r); ++c) out[r].emplace_back(at(r, c));
  return out;
}

Text stored_page_colour(const std::optional<PageColour>& colour) {
  return colour ? colour->text + std::to_string(colour->rgb) : Text();
}

PageColour read_stored_page_colour(std::string_view stored) {
  const int rgb = colour_after_text(stored);
  return PageColour{colour_text(rgb), rgb, stored.size() > 7};
}

const Text& code_start_marker() { return GB("@#￥代码开始%&*"); }

DesignHeaderText build_design_header_text(const DesignModel& design, const ComponentReader& reader,
                                          const DesignPage& page, PageMode mode) {
  DesignHeaderText out;
  for (ComponentKind kind : kAllComponentKinds) {
    const KindCodeRecords written = write_code_records(kind, design, reader, mode, RecordUse::design_file);
    for (const Text& r : written.records) {
      out.header += r;
      out.header += "\r\n";
    }
    for (const Text& b : written.content_blocks) {
      out.interface_text += b;
      out.interface_text += "\r\n";
    }
  }
  out.records_size = out.header.size();
  out.header += design_window_lines(page, reader.page_title(), mode);
  return out;
}

Text design_window_lines(const DesignPage& page, std::string_view title, PageMode mode) {
  const auto& keys = window_keys();
  const std::string values[] = {std::to_string(page.left),  std::to_string(page.top),
                                std::to_string(page.width), std::to_string(page.height),
                                page.background_colour,     escape_stored_value(page.picture_path),
                                escape_stored_value(title)};
  Text lines = window_line_start();
  for (size_t i = 0; i < keys.size(); ++i) {
    lines += kFieldOpener;
    lines += keys[i];
    lines += values[i];
  }
  lines += "\r\n";
  lines += mode == PageMode::chinese ? chinese_mode_line() : english_mode_line();
  lines += "\r\n";
  return lines;
}

Text design_file_text(std::string_view header, std::string_view page_code) {
  Text text;
  text.reserve(header.size() + code_start_marker().size() + 2 + page_code.size());
  text += header;
  text += code_start_marker();
  text += "\r\n";
  text += page_code;
  return text;
}

namespace {

// Who the header line holding byte `at` belongs to, for the user: the name
// its component line begins with (a line of an edit box's text that holds
// line breaks belongs to the component line above it), or the page for the
// window line.
Text header_place(std::string_view header, size_t at) {
  const Text window_line = window_line_start() + Text(kFieldOpener) + window_keys()[0];
  // The lines from the one holding `at` upwards (an LF is never a second byte).
  size_t end = std::min(header.find('\n', at), header.size());
  size_t start = at;
  while (true) {
    const size_t lf = start == 0 ? std::string_view::npos : header.rfind('\n', start - 1);
    start = lf == std::string_view::npos ? 0 : lf + 1;
    const std::string_view line = header.substr(start, end - start);
    if (line.substr(0, window_line.size()) == window_line) return GB("网页的标题或背景图地址中");
    if (const int marker = search_text(line, name_marker()); marker > 0) {
      const std::string_view name = line.substr(0, static_cast<size_t>(marker - 1));
      return Text(name.substr(0, name.find('\0'))) + GB("的文字中");
    }
    if (start == 0) return GB("设计中");
    end = start = start - 1;
  }
}

// Where a design file's text holding a NUL at its end (`before`, the text
// up to the NUL) has it: in the page code, or the header line's owner.
Text design_nul_place(std::string_view before) {
  const Text marker_line = Text("\r\n") + code_start_marker() + "\r\n";
  const int marker = search_text(before, marker_line);
  if (marker > 0) {
    const size_t code_at = static_cast<size_t>(marker - 1) + marker_line.size();
    return code_line_place(before.substr(code_at), before.size() - code_at);
  }
  return header_place(before, before.size());
}

// The notes of what a reading did not take as stored, for the user: the
// first few, and how many there are in all.
Text notes_text(const std::vector<Text>& notes) {
  constexpr size_t kShown = 5;
  Text text;
  for (size_t i = 0; i < notes.size() && i < kShown; ++i) {
    if (i > 0) text += GB("；");
    text += notes[i];
  }
  if (notes.size() > kShown) text += GB("……共 ") + std::to_string(notes.size()) + GB(" 处");
  return text;
}

}  // namespace

SourceFileBytes design_file_bytes(std::string_view header, std::string_view page_code) {
  const size_t code_at = header.size() + code_start_marker().size() + 2;
  return source_file_bytes(design_file_text(header, page_code), [&](size_t at) {
    return at < header.size() ? header_place(header, at) : code_line_place(page_code, at - code_at);
  });
}

Text values_past_limits(std::string_view header) {
  // Per kind, the places of the values held to limits: only those are taken.
  static const PerKind<std::vector<bool>> limited = [] {
    PerKind<std::vector<bool>> places;
    for (ComponentKind kind : kAllComponentKinds) {
      std::vector<bool>& wanted = places[kind_index(kind)];
      wanted.assign(static_cast<size_t>(line_layout(kind).last_piece), false);
      for (const LimitedPlace& p : limited_places_of(kind)) wanted[static_cast<size_t>(p.value - 1)] = true;
    }
    return places;
  }();
  std::vector<Text> notes;
  long long cells = 0;
  std::vector<std::string_view> pieces;
  PerKind<std::vector<Text>> values;
  for_each_stored_piece(header, "\r\n", [&](std::string_view line) {
    pieces.clear();
    for_each_stored_piece(line, kFieldOpener, [&](std::string_view p) { pieces.push_back(p); });
    if (pieces.empty()) return;
    if (const std::optional<LineKind> lk = kind_of_line(line, pieces)) {
      std::vector<Text>& v = values[kind_index(lk->kind)];
      v.resize(static_cast<size_t>(line_layout(lk->kind).last_piece));
      if (read_line_fields(lk->kind, pieces, v, &limited[kind_index(lk->kind)])) {
        LoadedComponent n;
        hold_numbers(*lk, v, notes, n);
        cells += static_cast<long long>(n.rows) * n.columns;
      }
    } else if (starts_with(line, window_line_start())) {
      load_window_line(pieces, notes);
    }
  });
  if (cells > kMaxTableCells)
    notes.push_back(GB("设计中表格的单元格共 ") + std::to_string(cells) + GB(" 个，超过 ") +
                    std::to_string(kMaxTableCells) + GB(" 个的上限"));
  return notes_text(notes);
}

DesignFileReading read_design_file(std::string_view file_bytes, std::string_view interface_text) {
  DesignFileReading reading;
  const std::optional<std::string> plain = decipher_bytes(file_bytes);
  if (!plain) {
    reading.refusal = GB("文件无法解密：它不是设计文件，或已损坏。文件未打开。");
    return reading;
  }
  std::string_view text(*plain);
  std::vector<Text> notes;
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    text = text.substr(0, nul);
    notes.push_back(design_nul_place(text) + GB("有空字符（NUL），其后的内容没有读入"));
  }

  const InterfaceIndex index(interface_text);
  LoadedDesign design;
  bool window_seen = false;
  long long table_cells = 0;      // rows times columns of the tables so far
  std::optional<Text> duplicate;  // the name of a second component of one kind and number
  std::unordered_map<long long, bool> numbers_seen;
  std::optional<size_t> code_at;
  std::vector<std::string_view> pieces;
  size_t offset = 0;
  for_each_stored_piece(text, "\r\n", [&](std::string_view line) {
    const size_t line_at = offset;
    offset += line.size() + 2;
    if (code_at) return;  // lines after the marker are code
    pieces.clear();
    for_each_stored_piece(line, kFieldOpener, [&](std::string_view p) { pieces.push_back(p); });
    if (pieces.empty()) return;
    if (const std::optional<LineKind> lk = kind_of_line(line, pieces)) {
      std::optional<std::vector<Text>> values = line_values(lk->kind, pieces);
      if (!values) return;
      if (duplicate || table_cells > kMaxTableCells) return;
      LoadedComponent c = load_component(*lk, pieces, std::move(*values), index, design.combo_items, notes);
      const long long key = static_cast<long long>(kind_index(c.kind)) << 32 | static_cast<unsigned>(c.number);
      if (!numbers_seen.emplace(key, true).second) {
        duplicate = kind_word(c.kind) + std::to_string(c.number);
        return;
      }
      table_cells += static_cast<long long>(c.rows) * c.columns;
      int& counter = design.counters[kind_index(c.kind)];
      counter = std::max(counter, std::min(c.number, kMaxComponentNumber));
      design.components.push_back(std::move(c));
      return;
    }
    if (starts_with(line, window_line_start())) {
      design.page = load_window_line(pieces, notes);
      window_seen = true;
    } else if (line == chinese_mode_line()) {
      design.mode = PageMode::chinese;
    } else if (line == english_mode_line()) {
      design.mode = PageMode::english;
    } else if (line == code_start_marker()) {
      code_at = std::min(line_at + line.size() + 2, text.size());
    }
  });
  if (table_cells > kMaxTableCells) {
    reading.refusal = GB("设计中表格的单元格超过 ") + std::to_string(kMaxTableCells) + GB(" 个的上限。文件未打开。");
    return reading;
  }
  if (duplicate) {
    reading.refusal = GB("文件中有两个名为“") + *duplicate + GB("”的组件。文件未打开。");
    return reading;
  }
  if (!window_seen || !code_at) {
    reading.refusal = GB("文件不是设计文件：它没有窗口行或代码开始标记。文件未打开。");
    return reading;
  }
  design.code = Text(text.substr(*code_at));
  if (!transcode_bytes(design.code, "GB2312", "UTF-8")) {
    reading.refusal = GB("文件中的网页代码有无法转换的字符。文件未打开。");
    return reading;
  }
  settle_code_names(design.components, design.code);
  reading.design = std::move(design);
  reading.not_as_stored = notes_text(notes);
  return reading;
}

namespace {

// An interface file that is there but was not read whole: the design reads
// with empty contents, and a save asks before replacing the file.
UnkeptFile unread_interface_file(const Text& path, ReadFailure failure, std::size_t max_bytes) {
  const Text named = GB("界面文件“") + path + GB("”");
  return {path,
          named + GB("未能读入（") + read_failure_text(failure, max_bytes) +
              GB("）：编辑框、组合框、文本框和表格的内容都是空的。保存前会先问是否替换这个文件。"),
          named + GB("打开时未能读入，它的内容不在当前文档中")};
}

}  // namespace

DesignPairReading read_design_pair(std::string_view design_path, std::size_t max_bytes) {
  // The pair's paths, then both files' bytes, then what they say.
  const Text interface_path = interface_file_path(design_path);
  const FileRead design = read_whole_file(to_fs_path_or_raw_bytes(design_path), max_bytes);
  if (!design.bytes) return {std::nullopt, unread_file_refusal(design.failure, max_bytes), {}};
  const FileRead interface_file = read_whole_file(to_fs_path_or_raw_bytes(interface_path), max_bytes);
  DesignFileReading file = read_design_file(*design.bytes, interface_file.bytes.value_or(std::string()));
  if (!file.design) return {std::nullopt, std::move(file.refusal), {}};
  DesignPairReading reading{std::move(file.design), {}, {}};
  if (!file.not_as_stored.empty())
    reading.unkept.push_back(file_not_as_stored(GB("设计文件"), design_path, file.not_as_stored));
  if (interface_file.failure != ReadFailure::none && interface_file.failure != ReadFailure::missing)
    reading.unkept.push_back(unread_interface_file(interface_path, interface_file.failure, max_bytes));
  return reading;
}

StoredFilesWrite write_design_pair(std::string_view design_path, std::string_view design_bytes,
                                   std::string_view interface_text) {
  return write_stored_files({{Text(design_path), design_bytes}, {interface_file_path(design_path), interface_text}});
}

Text interface_file_path(std::string_view design_path) {
  const PathParts parts = split_path(design_path);
  const int dot = search_text_backward(parts.file_name, ".");
  const std::string_view stem = dot > 0 ? std::string_view(parts.file_name).substr(0, static_cast<size_t>(dot - 1))
                                        : std::string_view(parts.file_name);
  return parts.folder + Text(stem) + ".JM";
}

namespace {

bool ends_in_any_case(std::string_view path, std::string_view extension) {
  if (path.size() < extension.size()) return false;
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  const std::string_view tail = path.substr(path.size() - extension.size());
  return std::equal(tail.begin(), tail.end(), extension.begin(), [&](char a, char b) { return lower(a) == lower(b); });
}

}  // namespace

Text with_extension(std::string_view path, std::string_view extension) {
  return ends_in_any_case(path, extension) ? Text(path) : Text(path) + Text(extension);
}

Text without_extension(std::string_view path, std::string_view extension) {
  return Text(ends_in_any_case(path, extension) ? path.substr(0, path.size() - extension.size()) : path);
}

PathParts split_path(std::string_view path) {
  PathParts parts;
  const int slash = search_text_backward(path, "/");
  parts.folder = slash > 0 ? Text(path.substr(0, static_cast<size_t>(slash))) : Text();
  parts.file_name = Text(path.substr(parts.folder.size()));
  const int dot = search_text(parts.file_name, ".");
  parts.base_name = dot > 0 ? parts.file_name.substr(0, static_cast<size_t>(dot - 1)) : parts.file_name;
  return parts;
}

}  // namespace corvane
