// A page's translation into standard HTML kept from one refresh of the
// preview to the next. After a change of a few places only the lines changed
// there are translated again, with the lines after each whose script state
// the change altered; every other line's translation is kept. The result is
// byte for byte what translate_html_page gives for the new page.
#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "common/line_index.h"
#include "common/text.h"
#include "translate/script_translator.h"

namespace corvane {

class KeptPageTranslation {
 public:
  // The translation of `page`, whose lines at CR LF `lines` holds, made from
  // the one kept for the page of the previous call.
  const Text& update(std::string_view page, const LineIndex& lines);
  // The same, splitting the page itself.
  const Text& update(std::string_view page) { return update(page, LineIndex(page)); }
  // How many lines the last update translated (the others were kept).
  int lines_translated() const { return lines_translated_; }
  // Whether the last update translated the whole page; otherwise
  // last_changes() says where its translation differs from the one before
  // (in order, apart; none when nothing changed).
  bool translated_whole() const { return whole_; }
  const std::vector<TextChange>& last_changes() const { return changes_; }

 private:
  void translate_all(std::string_view page, const LineIndex& lines);
  // Adds `by` to the count of lines declaring the own function name that
  // `line` declares, if any.
  void count_declared(std::string_view line, bool quotes, int by);
  // The names some line declares.
  OwnFunctionNames own_names() const;
  bool kept_ = false;
  Text source_;
  LineIndex source_lines_;
  Text out_;
  std::vector<uint32_t> out_starts_;    // where each line's translation starts in out_, and out_.size()
  std::vector<uint8_t> script_before_;  // the script state before each line, and after the last
  std::vector<uint8_t> left_quote_;     // whether each line holds a typographic left quote
  size_t left_quotes_ = 0;              // lines holding one
  std::map<Text, int> declared_;        // how many lines declare each own function name
  OwnFunctionNames own_;                // the page's own function names
  int lines_translated_ = 0;
  bool whole_ = true;
  std::vector<TextChange> changes_;
  // The buffers the next update builds in, kept to be used again.
  Text spare_;
  std::vector<uint32_t> spare_starts_;
};

}  // namespace corvane
