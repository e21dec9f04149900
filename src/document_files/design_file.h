// The design file of an HTML page and its interface file.
//
// The design file is the design header (one component code record per line,
// kind by kind, then the window line and the mode line), the line
// "@#￥代码开始%&*" and the page code, all GB2312, enciphered whole. The
// interface file is plain GB2312: one content block per edit box, combo
// box, text box and table, each followed by CR LF.
//
// Writing builds the header and the interface text from the design model
// and writes the pair; reading turns the file bytes and the interface text into a loaded design,
// or says why the file was refused, without touching any program state.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "codegen/component_reader.h"
#include "codegen/records.h"
#include "common/files.h"
#include "document_files/source_file.h"
#include "model/design_limits.h"
#include "model/program_state.h"

namespace corvane {

// "@#￥代码开始%&*", the line between the header and the page code.
const Text& code_start_marker();

// The page's colour as the window line stores it: its text, then the colour
// in decimal ("#FF0000255"); empty while the page has none.
Text stored_page_colour(const std::optional<PageColour>& colour);
// The page's colour a stored value gives: the colour of its decimal part (0
// without one) and that colour's text; `carried` says whether the value had
// a decimal part. The text before the decimal part is not read.
PageColour read_stored_page_colour(std::string_view stored);

// The page as the window line stores it: the canvas's place and size, the
// page's colour (stored_page_colour) and its background picture path. The
// title comes from the reader.
struct DesignPage {
  int left = 0, top = 0, width = 0, height = 0;
  Text background_colour;
  Text picture_path;
};

struct DesignHeaderText {
  Text header;              // record lines, window line, mode line, each ending in CR LF
  Text interface_text;      // content blocks, each followed by CR LF
  size_t records_size = 0;  // the length of the record lines, where the window line starts
};

// The design header and the interface text of the design in `mode`.
DesignHeaderText build_design_header_text(const DesignModel& design, const ComponentReader& reader,
                                          const DesignPage& page, PageMode mode);

// The header's last two lines: the window line of `page` titled `title`,
// and the mode line, each ending in CR LF.
Text design_window_lines(const DesignPage& page, std::string_view title, PageMode mode);

// The plain text of a design file: the header, the marker line and the page
// code.
Text design_file_text(std::string_view header, std::string_view page_code);
// The same, enciphered: the bytes written to disk. A text holding a NUL
// byte is refused (source_file_bytes), naming the line of the page code or
// the component whose text holds it.
SourceFileBytes design_file_bytes(std::string_view header, std::string_view page_code);

// A loaded table's cells, row by row, kept compactly: their texts one after
// another and where each ends, a few bytes a cell beyond its text (a table
// of many cells is not held as many strings). A row may hold fewer cells
// than the table has columns.
class LoadedCells {
 public:
  size_t rows() const { return row_ends_.size(); }
  bool empty() const { return row_ends_.empty(); }
  size_t row_size(size_t row) const { return row_ends_[row] - row_start(row); }
  std::string_view at(size_t row, size_t column) const;
  void add_row() { row_ends_.push_back(static_cast<uint32_t>(cell_ends_.size())); }
  // Adds a cell to the last row.
  void add_cell(std::string_view text);
  // The cells as a list of rows of texts.
  std::vector<std::vector<Text>> as_rows() const;

 private:
  size_t row_start(size_t row) const { return row == 0 ? 0 : row_ends_[row - 1]; }
  Text texts_;
  std::vector<uint32_t> cell_ends_;  // where each cell's text ends in texts_
  std::vector<uint32_t> row_ends_;   // how many cells the rows up to each hold
};

// One component line of a design file, ready to be put on the designer.
struct LoadedComponent {
  ComponentKind kind = ComponentKind::label;
  int number = 0;  // its tag
  int left = 0, top = 0, width = 0, height = 0;
  Text caption;  // labels, buttons, radio buttons, check boxes
  // Radio buttons and check boxes: the name their code goes by, no two
  // alike (codegen/code_names.h).
  Text code_name;
  Text text;  // edit boxes and text boxes: the content from the interface file
  // Tables: sizes and the cells (row by row; a row may hold fewer cells
  // than the table has columns, never more).
  int row_height = 0, column_width = 0, rows = 0, columns = 0;
  LoadedCells cells;
  int colour = 0;  // rectangle bars
  DesignRecord record;
};

// The window line.
struct LoadedPage {
  int width = 0, height = 0;
  PageColour colour;  // read_stored_page_colour: `carried` when the value had a decimal part
  Text picture_path;
  Text title;
};

struct LoadedDesign {
  std::vector<LoadedComponent> components;  // in line order
  std::vector<ComboItems> combo_items;      // one entry per combo box, in line order
  LoadedPage page;
  std::optional<PageMode> mode;  // from the mode line, if one came before the code
  Text code;                     // the page code, GB2312
  PerKind<int> counters{};       // the highest number of each kind, at least 0
};

struct DesignFileReading {
  std::optional<LoadedDesign> design;
  Text refusal;  // why the file was refused (GB2312), when design is empty
  // What the design read does not hold as the file stores it, for the user
  // (GB2312, "" when it holds all): the place of a NUL that ended the text,
  // and the values held to their limits (kDesignLimits), each named by its
  // component and row.
  Text not_as_stored;
};

// What of a design header (its record lines and window line) the reader
// would not take as written: its values past their limits, each named by
// its component and row, and tables past the cells limit ("" when it would
// take it all). A save refuses such a design, as the next open would
// change it.
Text values_past_limits(std::string_view header);

// Reads a design file's bytes and its interface text. A file is refused
// when it does not decipher, when it holds no window line before its marker
// line, when its page code does not convert to UTF-8, when its tables
// together hold more than kMaxTableCells cells, or when two components of
// one kind carry one number (the second would take the first's contents).
// A value holding "|" goes into its record with "｜" in its place. A
// component line takes its fields by their keys where they do not stand at
// their places, and one written before a field was added gets that field's
// starting text; a line without a field its component itself gives (its
// handle, geometry, caption, visibility, a table's sizes) is no component.
// The code names of radio buttons and check boxes are settled against the
// page code (settle_opened_code_names), which may rename an older page's
// twin codes.
DesignFileReading read_design_file(std::string_view file_bytes, std::string_view interface_text);

// The design file at `design_path` (a program text) and its interface file
// read and checked together.
struct DesignPairReading {
  std::optional<LoadedDesign> design;
  Text refusal;  // why the design file was not read or refused (GB2312), when design is empty
  // The files of the pair not taken as stored: the design file read with a
  // value held to a limit or cut at a NUL, an interface file that is there
  // but could not be read whole (the design then reads with empty
  // contents).
  std::vector<UnkeptFile> unkept;
};
// Reads both files whole (each no larger than `max_bytes`) and the design
// as read_design_file does. A design file that cannot be read whole is
// refused, naming why; a missing interface file leaves every content empty,
// and one that is there but cannot be read is not taken for a missing one.
DesignPairReading read_design_pair(std::string_view design_path, std::size_t max_bytes = kMaxReadBytes);
// Writes the design file at `design_path` (a program text) and its
// interface file beside it (interface_file_path) as a pair, both or neither
// (write_stored_files); what is not written is said of the design file
// first, then of the interface file.
StoredFilesWrite write_design_pair(std::string_view design_path, std::string_view design_bytes,
                                   std::string_view interface_text);

// Paths are program texts with "/" between folders.
// The interface file beside a design file: the final extension of the file
// name replaced by ".JM" (added when the name has none).
Text interface_file_path(std::string_view design_path);
// A save-as target with `extension` (".QeHTML" ...) added unless its name
// already ends in it (in any case).
Text with_extension(std::string_view path, std::string_view extension);
inline Text with_design_extension(std::string_view path) { return with_extension(path, ".QeHTML"); }
// The path less `extension` when it ends in it (in any case), otherwise the
// whole path.
Text without_extension(std::string_view path, std::string_view extension);
// The folder of a path with its final "/" ("" without one), the file name
// after it, and the base name: the file name before its first ".".
struct PathParts {
  Text folder, file_name, base_name;
};
PathParts split_path(std::string_view path);

}  // namespace corvane
