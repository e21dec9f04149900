// The live preview's text made from a copy of the page that follows the
// editor's changes, so that whoever makes it (the preview's writing thread)
// needs neither the editor nor a copy of its whole page at every step: after
// a change of a few lines it is told those lines, translates them again (in
// Chinese mode) and looks again at the stretch of the preview around them.
// The result is byte for byte what preview_page_text gives for the page (in
// Chinese mode for its translate_html_page).
#pragma once

#include <optional>
#include <vector>

#include "common/change_log.h"
#include "common/line_index.h"
#include "common/text.h"
#include "model/dialect.h"
#include "translate/compile.h"
#include "translate/kept_preview.h"
#include "translate/kept_translation.h"

namespace corvane {

// One change of the page as the preview is told it: the change in the old
// page's lines and bytes, and the bytes that took the place of the old ones
// (`change.bytes.new_from` to `new_to` of the new page).
struct PageChangeBytes {
  SpanChange change;
  Text bytes;
  bool operator==(const PageChangeBytes&) const = default;
};

class FollowedPreview {
 public:
  // The page is now `page`, whatever it was: what is made of it next is
  // made from the whole page.
  void take_page(Text page);
  // The page changed by `changes` (in order and apart). False when they do
  // not fit the page kept (or none is kept): the page is then unknown until
  // the next take_page, and nothing is changed.
  bool follow(const std::vector<PageChangeBytes>& changes);
  // Whether a page is kept (taken whole, and every change since followed).
  bool knows_page() const { return known_; }
  const Text& page() const { return page_; }

  // The preview text of the page in `mode`, made from what was made at the
  // last call and the changes followed since. Only while the page is known.
  const Text& make(PageMode mode, const MediaPresent& present);

 private:
  Text page_;
  LineIndex lines_;
  bool known_ = false;
  KeptPageTranslation translation_;
  KeptPreviewText text_;
  // The changes of the page since the translation was made (it is made in
  // Chinese mode only), and since the preview text was made; not known
  // after a page taken whole.
  ChangeLog translation_behind_;
  bool translation_follows_ = false;
  ChangeLog text_behind_;
  bool text_follows_ = false;
  std::optional<PageMode> text_mode_;  // the mode the preview text was made in
};

}  // namespace corvane
