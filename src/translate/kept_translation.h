// A page's translation into standard HTML kept from one refresh of the
// preview to the next. After a change of a few places only the lines changed
// there are translated again, with the lines after each whose script state
// the change altered; every other line's translation is kept. The result is
// byte for byte what translate_html_page gives for the new page.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "common/line_index.h"
#include "common/text.h"
#include "translate/script_translator.h"

namespace corvane {

class KeptPageTranslation {
 public:
  // The translation of `page`, whose lines at CR LF `lines` holds, made from
  // the one kept for the page of the previous call, which it is compared
  // with (it keeps a copy of the page for that).
  const Text& update(std::string_view page, const LineIndex& lines);
  // The same, splitting the page itself.
  const Text& update(std::string_view page) { return update(page, LineIndex(page)); }
  // The same, where the caller knows what changed: `changes` (in order and
  // apart) turn the page of the previous call into `page`; null when that is
  // not known, and the whole page is translated. Nothing is compared and no
  // copy of the page is kept: a few changes cost their lines and a move of
  // the translation after them, not the page. A later call of the comparing
  // forms translates the whole page.
  const Text& update_known(std::string_view page, const LineIndex& lines, const std::vector<LineChange>* changes);

  // How many lines the last update translated (the others were kept).
  int lines_translated() const { return lines_translated_; }
  // Whether the last update translated the whole page; otherwise
  // last_changes() says where its translation differs from the one before
  // (in order, apart; none when nothing changed).
  bool translated_whole() const { return whole_; }
  const std::vector<TextChange>& last_changes() const { return changes_; }

 private:
  void translate_all(std::string_view page, const LineIndex& lines);
  void follow(std::string_view page, const LineIndex& lines, const std::vector<LineChange>& changes);
  void rebuild(std::string_view page, const LineIndex& lines, const std::vector<LineChange>& changes,
               const std::vector<uint8_t>& new_quotes, size_t quotes);
  void patch_in_place(std::string_view page, const LineIndex& lines, const std::vector<LineChange>& changes,
                      const std::vector<uint8_t>& new_quotes, size_t quotes);
  void note_change(size_t old_from, size_t old_to, size_t new_from, size_t new_to);
  // Counts the own function name line `line` of `page` declares, if any,
  // and adds it to `declaring`; true when it declares one.
  bool note_declaration(std::vector<std::pair<int, Text>>& declaring, std::string_view page, const LineIndex& lines,
                        int line, bool quotes);
  // The declarations follow `changes`: those of the lines they removed are
  // no longer counted, those of the lines they brought are.
  void follow_declarations(std::string_view page, const LineIndex& lines, const std::vector<LineChange>& changes,
                           bool quotes);
  // The names some line declares.
  OwnFunctionNames own_names() const;

  bool kept_ = false;
  bool source_kept_ = false;  // source_ is the page of the previous call
  Text source_;
  LineIndex source_lines_;
  Text out_;
  std::vector<uint32_t> out_starts_;                   // where each line's translation starts in out_, and out_.size()
  std::vector<uint8_t> script_before_;                 // the script state before each line, and after the last
  std::vector<uint8_t> left_quote_;                    // whether each line holds a typographic left quote
  size_t left_quotes_ = 0;                             // lines holding one
  std::map<Text, int> declared_;                       // how many lines declare each own function name
  std::vector<std::pair<int, Text>> declaring_lines_;  // the lines declaring one, in order, with its name
  OwnFunctionNames own_;                               // the page's own function names
  int lines_translated_ = 0;
  bool whole_ = true;
  std::vector<TextChange> changes_;
  // The buffers the next update builds in, kept to be used again.
  Text spare_;
  std::vector<uint32_t> spare_starts_;
};

}  // namespace corvane
