// The live preview's page text kept from one refresh to the next: after a
// change of a few places only the stretch of the page around each is looked
// at again. The result is byte for byte what preview_page_text gives for the
// new page.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "common/line_index.h"
#include "common/text.h"
#include "translate/compile.h"

namespace corvane {

// A span of a page the preview writes otherwise: left out, or an empty src
// in place of a missing player's media.
struct PreviewEdit {
  size_t from = 0, to = 0;
  std::string_view with;  // a literal
};

// Where the preview's scan of a page stood between two things it looked at:
// the byte it went on from, how far it had read by then (every byte it read
// lies before `reach`; one past the page's end when it read where the page
// ends), the end of the last style block that the next one may join (npos
// for none), and how many edits it had found.
struct PreviewStop {
  size_t at = 0;
  size_t reach = 0;
  size_t sheet_end = std::string_view::npos;
  size_t edits = 0;
};

// Where the page's character set declaration goes (npos: none), and what
// that was found from: the page's first body tag (npos: none), and whether
// the place follows its head tag.
struct CharsetPoint {
  size_t at = std::string_view::npos;
  size_t body = std::string_view::npos;
  bool after_head = false;
};

class KeptPreviewText {
 public:
  // The preview text of `page`, made from the one kept for the page of the
  // previous call, which `changes` (in order, apart) turn into `page`.
  // Without changes, or with changes that do not fit the kept page, the
  // whole page is looked at.
  const Text& update(std::string_view page, const std::vector<TextChange>* changes, const MediaPresent& present);
  // The same, the changes found between the page and the one of the
  // previous call of this form, whose lines `lines` holds.
  const Text& update(std::string_view page, const LineIndex& lines, const MediaPresent& present);
  // The same, where the caller knows what changed: `changes` (in order and
  // apart) turn the page of the previous call into `page`; null when that is
  // not known, and the whole page is looked at. Nothing is compared and no
  // copy of the page is kept; a later call of the forms above looks at the
  // whole page.
  const Text& update_known(std::string_view page, const std::vector<TextChange>* changes, const MediaPresent& present);
  // How many bytes of the page the last update looked at again.
  size_t bytes_scanned() const { return scanned_; }

 private:
  void make_whole(std::string_view page, const MediaPresent& present);
  bool fits(std::string_view page, const std::vector<TextChange>& changes) const;
  void follow_charset_point(std::string_view page, const std::vector<TextChange>& changes);
  void follow_edits(std::string_view page, const std::vector<TextChange>& changes, const MediaPresent& present);
  // Makes the preview of `page` from the kept one, told what changed (or
  // from scratch when `changes` is null); true when out_ is to be written.
  bool follow(std::string_view page, const std::vector<TextChange>* changes, const MediaPresent& present);

  bool kept_ = false;
  bool page_kept_ = false;  // page_ is the page of the previous call
  Text page_;
  LineIndex lines_;  // the page's lines, when the last call gave them
  bool lines_kept_ = false;
  Text out_;
  CharsetPoint charset_;
  std::vector<PreviewEdit> edits_;
  std::vector<PreviewStop> stops_;
  std::vector<std::pair<Text, bool>> media_;  // each player's file asked about, and whether it is there
  size_t scanned_ = 0;
  // The lists the next update builds in, kept to be used again.
  std::vector<PreviewEdit> spare_edits_;
  std::vector<PreviewStop> spare_stops_;
};

}  // namespace corvane
