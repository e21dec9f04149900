// The live state of the design components and of the page, read from the
// designer window's controls for the code writers.
#pragma once

#include <optional>
#include <string>

#include "codegen/component_reader.h"
#include "model/design_records.h"
#include "platform/forms.h"

namespace corvane::designer {

// A component's own values read from its control: its number (tag), handle,
// place and size and visibility, a captioned kind's caption and a table's
// first row height, first column width and row and column count. Placement
// reads them into a new component's first record, the property grid into
// its rows and into a rebuilt record.
ComponentValues read_component_values(const platform::Forms& forms, ComponentKind kind, ComponentRef ref);

// Shows a text box's text or a rectangle bar in the colour its page writes:
// the colour text at the start of `field`, the colour field as the record
// keeps it (perhaps followed by the picker's number). A field that spells
// no colour shows the page's default: black text, a bar of no colour of its
// own. Other kinds show no colour of theirs.
void show_colour_field(platform::Forms& forms, ComponentKind kind, ComponentRef ref, const Text& field);

// Shows what a component's design record says that the page shows of it
// beyond its place, size and caption: a text box's or rectangle bar's
// colour, an edit box's input mode.
void show_record_look(platform::Forms& forms, ComponentKind kind, ComponentRef ref, const DesignRecord& record);

// Shows an edit box as its page writes it in input mode `mode`: a text
// area ("多行输入") shows a scroll bar when its text overflows, a single-line
// or password input never does.
void show_edit_box_mode(platform::Forms& forms, ComponentRef ref, const Text& mode);

// Reads each design component's properties through the forms runtime at the
// moment the writers ask; the page title as the state keeps it.
// A caption, text or table cell holding a character GB2312 cannot store
// reads with "?" in its place; the reader remembers the first such control
// and the character, so that the caller can refuse a page that would not
// say what the design says, and say why.
class FormsComponentReader : public ComponentReader {
 public:
  explicit FormsComponentReader(const platform::Forms& forms) : forms_(forms) {}

  // The first control whose text could not be read whole, if any.
  std::optional<ComponentRef> unreadable() const { return unreadable_; }
  // That control's first character GB2312 cannot store, as its code point
  // ("U+2713"); "" when none was met or it cannot be named.
  const std::string& unreadable_character() const { return unreadable_character_; }

  Text tag(ComponentRef c) const override;
  int handle(ComponentRef c) const override;
  int left(ComponentRef c) const override;
  int top(ComponentRef c) const override;
  int width(ComponentRef c) const override;
  int height(ComponentRef c) const override;
  bool visible(ComponentRef c) const override;
  Text caption(ComponentRef c) const override;
  bool checked(ComponentRef c) const override;
  Text text(ComponentRef c) const override;
  int row_count(ComponentRef c) const override;
  int column_count(ComponentRef c) const override;
  Text cell_text(ComponentRef c, int row, int column) const override;
  int cell_height(ComponentRef c, int row, int column) const override;
  int cell_width(ComponentRef c, int row, int column) const override;
  Text page_title() const override;

 private:
  Text read_text(ComponentRef c) const;
  void remember_unreadable(ComponentRef c, std::string character) const;

  const platform::Forms& forms_;
  mutable std::optional<ComponentRef> unreadable_;
  mutable std::string unreadable_character_;
};

}  // namespace corvane::designer
