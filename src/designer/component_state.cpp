/*
 * Carries design component state both ways between live controls and plain values. Reading has two
 * forms: read_component_values takes one snapshot of a control, while the reader class asks the
 * control again at each call, so its answers follow later edits. Showing goes through
 * show_record_look, which picks the record field its kind displays and passes it to the colour or
 * edit box function. The reader's note of an unreadable control is filled in by the text reads
 * themselves, so it means something only after those reads are done.
 */
#include "designer/component_state.h"

#include <string>
#include <utility>

#include "common/colour.h"
#include "model/kind_descriptor.h"
#include "model/kind_table.h"
#include "model/program_state.h"

namespace corvane::designer {

using platform::Prop;

ComponentValues read_component_values(const platform::Forms& f, ComponentKind kind, ComponentRef ref) {
  ComponentValues v;
  v.number = f.get_int(ref, Prop::tag);
  v.handle = f.hwnd(ref);
  v.left = f.get_int(ref, Prop::left);
  v.top = f.get_int(ref, Prop::top);
  v.width = f.get_int(ref, Prop::width);
  v.height = f.get_int(ref, Prop::height);
  v.visible = f.get_bool(ref, Prop::visible);
  if (kind_descriptor(kind).captioned) v.caption = f.get_text(ref, Prop::caption);
  // The row height property stands for being a table here: all four grid values are read under
  // this one test. Row 0 and column 0 supply the single height and width kept.
  if (has_property(kind, Property::row_height)) {
    v.row_height = f.grid_row_height(ref, 0);
    v.column_width = f.grid_column_width(ref, 0);
    v.row_count = f.get_int(ref, Prop::row_count);
    v.column_count = f.get_int(ref, Prop::column_count);
  }
  return v;
}

void show_colour_field(platform::Forms& f, ComponentKind kind, ComponentRef ref, const Text& field) {
  constexpr size_t kColourText = 7;  // "#" and six hexadecimal digits
  // Only the first seven characters are parsed, so a field holding "#FF8000" followed by a number
  // still gives the colour #FF8000.
  const std::optional<int> colour = colour_of_text(leading_whole_characters(field, kColourText));
  // With other kinds gone, "not a text box" below can only mean a rectangle bar.
  if (kind != ComponentKind::text_box && kind != ComponentKind::rectangle_bar) return;
  const bool text = kind == ComponentKind::text_box;
  const Prop shown = text ? Prop::text_colour : Prop::back_colour;
  // Without a readable colour the fallback differs by kind: 0, black, for text and -1, no colour
  // of its own, for a bar.
  const int wanted = colour.value_or(text ? 0 : -1);
  // A colour the component shows already is not given to it again (a
  // colour given makes the component a palette of its own).
  if (f.get_int(ref, shown) != wanted) f.set_int(ref, shown, wanted);
}

void show_record_look(platform::Forms& f, ComponentKind kind, ComponentRef ref, const DesignRecord& record) {
  switch (kind) {
    case ComponentKind::text_box:
      show_colour_field(f, kind, ref, record.field(record_field(kind, Property::text_colour)));
      break;
    case ComponentKind::rectangle_bar:
      show_colour_field(f, kind, ref, record.field(record_field(kind, Property::background_colour)));
      break;
    case ComponentKind::edit_box:
      show_edit_box_mode(f, ref, record.field(record_field(kind, Property::input_mode)));
      break;
    default: break;  // the rest shows what the component itself holds
  }
}

void show_edit_box_mode(platform::Forms& f, ComponentRef ref, const Text& mode) {
  // Any mode but an exact match turns the scroll bar off, so switching back from multi-line also
  // clears it.
  f.set_int(ref, Prop::scroll_bar, mode == GB("多行输入") ? 1 : 0);
}

Text FormsComponentReader::tag(ComponentRef c) const { return std::to_string(forms_.get_int(c, Prop::tag)); }

int FormsComponentReader::handle(ComponentRef c) const { return forms_.hwnd(c); }
int FormsComponentReader::left(ComponentRef c) const { return forms_.get_int(c, Prop::left); }
int FormsComponentReader::top(ComponentRef c) const { return forms_.get_int(c, Prop::top); }
int FormsComponentReader::width(ComponentRef c) const { return forms_.get_int(c, Prop::width); }
int FormsComponentReader::height(ComponentRef c) const { return forms_.get_int(c, Prop::height); }
bool FormsComponentReader::visible(ComponentRef c) const { return forms_.get_bool(c, Prop::visible); }

// The first call wins and later ones are ignored, which keeps the control and the character a
// matching pair. The members are mutable because the const getters record here.
void FormsComponentReader::remember_unreadable(ComponentRef c, std::string character) const {
  if (unreadable_) return;
  unreadable_ = c;
  unreadable_character_ = std::move(character);
}

// A failed strict read does not stop the writer: the failure is noted, then the lossy text is
// returned.
Text FormsComponentReader::read_text(ComponentRef c) const {
  if (std::optional<Text> t = forms_.try_get_text(c, Prop::caption)) return *t;
  remember_unreadable(c, forms_.unstorable_character(c, Prop::caption));
  return forms_.get_text(c, Prop::caption);
}

Text FormsComponentReader::caption(ComponentRef c) const { return read_text(c); }

bool FormsComponentReader::checked(ComponentRef c) const { return forms_.get_int(c, Prop::checked) == 1; }

// Edit boxes and text boxes give their text with CR LF line ends.
Text FormsComponentReader::text(ComponentRef c) const { return read_text(c); }

int FormsComponentReader::row_count(ComponentRef c) const { return forms_.get_int(c, Prop::row_count); }
int FormsComponentReader::column_count(ComponentRef c) const { return forms_.get_int(c, Prop::column_count); }

// Works as read_text does, but the note names the whole table, not the row and column.
Text FormsComponentReader::cell_text(ComponentRef c, int row, int column) const {
  if (std::optional<Text> t = forms_.try_grid_cell(c, row, column)) return *t;
  remember_unreadable(c, forms_.unstorable_character_in_cell(c, row, column));
  return forms_.grid_cell(c, row, column);
}

// The design tables merge no cells: a cell is as high as its row and as
// wide as its column.
int FormsComponentReader::cell_height(ComponentRef c, int row, int) const { return forms_.grid_row_height(c, row); }
int FormsComponentReader::cell_width(ComponentRef c, int, int column) const {
  return forms_.grid_column_width(c, column);
}

// The page's title as kept, also while the start page shows a new page's.
Text FormsComponentReader::page_title() const { return state().page_title; }

}  // namespace corvane::designer
