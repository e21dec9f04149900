// The page-source line engine: the page source (GB2312) as lines, where a
// component's code stands in it, and patches that name the lines they change.
//
// Every patcher of the page source has the same shape:
//
//   PagePatch patch_something(const PageLines& lines, std::string_view name, ...) {
//     PagePatch patch;
//     const LineSpan rule = find_style_rule(lines, name);        // "#name {" to "}"
//     const LineSpan block = find_element_block(lines, name, element_tags(mode));
//     if (rule.closed()) patch.set_line(lines, rule.first + 1, "...");  // ascending order
//     patch.end_with_line_end(lines);                           // the page's final CR LF
//     return patch;
//   }
//
// The handler reads the page, runs the patcher and writes only the patch's
// lines into the editor (designer/page_sync.h), so the user's undo history,
// caret and scroll survive and a patch costs what it changes; apply_patch
// joins the whole new page where a caller needs it. Names and keys are found
// whole (search_whole): "#标签1" never finds the rule of 标签10, "left:" never
// the inside of "margin-left:". Lines count from 0.
#pragma once

#include <string_view>
#include <vector>

#include "codegen/records.h"
#include "common/line_index.h"
#include "common/text.h"

namespace corvane {

// The page source split at CR LF, as views into the page (which must outlive
// it). An empty remainder after the last CR LF makes no line, so "" has none.
// The split is made here, or borrowed from a line index kept with the page
// (which must outlive it too and describe exactly that page).
class PageLines {
 public:
  explicit PageLines(std::string_view page);
  PageLines(std::string_view page, const LineIndex& index);
  PageLines(const PageLines& other);
  PageLines& operator=(const PageLines& other);

  int size() const { return index_->size(); }
  bool empty() const { return index_->empty(); }
  std::string_view operator[](int i) const { return index_->line(page_, i); }
  std::string_view page() const { return page_; }
  const LineIndex& index() const { return *index_; }
  // Whether the last line is followed by CR LF (true for a page of no lines).
  bool ends_with_line_end() const;
  // The number an editor gives line i when it also breaks lines at a lone CR
  // or LF (which this split keeps inside a line).
  int editor_line(int i) const { return i + index_->lone_breaks_before(i); }
  // The first line from line `from` on whose bytes hold `bytes` anywhere,
  // or -1: a quick way over the lines that cannot hold a name, found with
  // one search of the page; the caller still tests the line itself.
  int next_line_containing(std::string_view bytes, int from) const;
  // Every line whose bytes hold `bytes` (no CR or LF in them), in order:
  // kept with a borrowed line index, so a page searched before for the same
  // bytes is not searched again (LineIndex::lines_holding).
  std::vector<int> lines_holding(std::string_view bytes) const { return index_->lines_holding(page_, bytes); }

 private:
  std::string_view page_;
  LineIndex own_;
  const LineIndex* index_ = &own_;
};

// Lines first to last, both included; -1 where a line was not found. A
// span can be opened (its first line found) without being closed.
struct LineSpan {
  int first = -1;
  int last = -1;
  bool opened() const { return first >= 0; }
  bool closed() const { return first >= 0 && last >= 0; }
  bool contains(int i) const { return closed() && first <= i && i <= last; }
};

// The component's style rule: from a line holding the rule's selector
// ("#name", followed by "{" or ",") and "{", to the next line holding "}".
// A later first line met before that "}" takes the place of the earlier
// one, and a first line that holds "}" is the last line too. Opened but not
// closed when no "}" follows, or when another rule's "{", a style closer or
// the opener of another block comes first.
LineSpan find_style_rule(const PageLines& lines, std::string_view name);

// The literals that open and close a block: a line holding any opener (and,
// for an element block, the name) opens it, a line holding any closer closes
// it. The texts must outlive the call.
struct BlockTags {
  std::vector<std::string_view> openers;
  std::vector<std::string_view> closers;
};

// The element openers and closers of a mode, in the variants the patchers
// use. Chinese mode knows both tag languages: "<定义元素 " and "<DIV ",
// closed by "</定义元素>" and "</DIV>"; English mode "<DIV " and "</DIV>".
// `opener_blank` false drops the blank after the opener, `closer_bracket`
// false the ">" after "</DIV".
BlockTags element_tags(PageMode mode, bool opener_blank = true, bool closer_bracket = true);

// The component's element block: from a line holding an opener whose 身份=
// or id= attribute is the name to the first line from there on that holds a
// closer (the opening line itself included); a further opening line before
// that closer moves the start to it. Opened but not closed when no closer
// follows, or when the opener of another block comes first.
LineSpan find_element_block(const PageLines& lines, std::string_view name, const BlockTags& tags);

// The same search for a block inside lines `within.first` to `within.last`
// (a closed span), with no name: the table part of a table's element block,
// the font block of a text box.
LineSpan find_block_within(const PageLines& lines, LineSpan within, const BlockTags& tags);

// The same, the block ending at the last closer in `within` (at or after
// the first): a text that an older page wrote unescaped into the block (a
// table's cell, a text box's line, a combo box's item) may hold the closer.
LineSpan find_whole_block_within(const PageLines& lines, LineSpan within, const BlockTags& tags);

// Whether the line holds any of the texts, each found whole (search_whole).
bool holds_any(std::string_view line, const std::vector<std::string_view>& texts);

// One change of a patch: old lines first to first + count - 1 (count 0: an
// insertion before line first) give way to `text`, whole lines each ended by
// CR LF ("" deletes them).
struct LineEdit {
  int first = 0;
  int count = 0;
  Text text;
};

// The changes of one patch, in ascending order of their lines, none
// overlapping another.
class PagePatch {
 public:
  void replace(int first, int count, Text text);
  // Line i becomes `line` (given without its CR LF).
  void replace_line(int i, std::string_view line);
  // The same, with no edit when line i already reads `line`.
  void set_line(const PageLines& lines, int i, std::string_view line) {
    if (lines[i] != line) replace_line(i, line);
  }
  // Lines first to first + count - 1 become `text` (whole lines, each ended
  // by CR LF), with no edit when they already read so.
  void set_lines(const PageLines& lines, int first, int count, Text text);
  void insert_before(int i, Text text) { replace(i, 0, std::move(text)); }
  // Makes sure the page ends with CR LF, as every patched page does: a last
  // line without one that no edit covers gets it.
  void end_with_line_end(const PageLines& lines);

  const std::vector<LineEdit>& edits() const { return edits_; }
  bool empty() const { return edits_.empty(); }
  // Whether no two edits touch the same old line and none starts before
  // line 0: then writing the edits one by one from the last to the first
  // gives what apply_patch gives.
  bool edits_apart() const;
  // The old lines from the first edit's to the last edit's (an insertion
  // alone: first = the line it goes before, last = first - 1); not opened
  // for an empty patch.
  LineSpan changed_lines() const;

 private:
  std::vector<LineEdit> edits_;
};

// The whole page after the patch: the lines no edit covers as they were
// (the last one with or without its CR LF), each edit's text in its place.
Text apply_patch(const PageLines& lines, const PagePatch& patch);

// The same change made to the page in place, its line index kept up to date
// with it (`index` describes `page` before and after): what the change
// costs grows with the edits and the bytes behind them, not with another
// split of the page. The patch's edits must lie apart (edits_apart).
void apply_patch_in_place(Text& page, LineIndex& index, const PagePatch& patch);

}  // namespace corvane
