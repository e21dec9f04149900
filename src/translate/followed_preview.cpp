#include "translate/followed_preview.h"

#include <utility>

namespace corvane {

void FollowedPreview::take_page(Text page) {
  page_ = std::move(page);
  lines_ = LineIndex(page_);
  known_ = true;
  translation_behind_.clear();
  translation_follows_ = false;
  text_behind_.clear();
  text_follows_ = false;
}

namespace {

// Whether `changes` (in order and apart) are changes of a page of `size`
// bytes split into `lines`, each bringing as many bytes as it says.
bool fit(const std::vector<PageChangeBytes>& changes, size_t size, int lines) {
  size_t bytes_end = 0;
  int lines_end = 0;
  for (const PageChangeBytes& c : changes) {
    const TextChange& b = c.change.bytes;
    const LineChange& l = c.change.lines;
    if (b.from < bytes_end || b.to < b.from || b.to > size || b.new_to - b.new_from != c.bytes.size()) return false;
    if (l.first < lines_end || l.count < 0 || l.first + l.count > lines) return false;
    bytes_end = b.to;
    lines_end = l.first + l.count;
  }
  return true;
}

}  // namespace

bool FollowedPreview::follow(const std::vector<PageChangeBytes>& changes) {
  if (!known_ || !fit(changes, page_.size(), lines_.size())) {
    known_ = false;
    return false;
  }
  // From the last change to the first, so that the lines and bytes before
  // each are still those it was told in.
  bool split_anew = false;
  for (auto c = changes.rbegin(); c != changes.rend(); ++c) {
    const TextChange& b = c->change.bytes;
    const LineChange& l = c->change.lines;
    page_.replace(b.from, b.to - b.from, c->bytes);
    // Whole lines follow in the index; anything else splits the page anew.
    if (split_anew || b.from != lines_.start(l.first) || b.to != lines_.start(l.first + l.count)) split_anew = true;
    else lines_.replace_lines(page_, l.first, l.count, c->bytes);
  }
  if (split_anew) lines_ = LineIndex(page_);
  std::vector<SpanChange> spans;
  spans.reserve(changes.size());
  for (const PageChangeBytes& c : changes) spans.push_back(c.change);
  translation_behind_.add(spans);
  text_behind_.add(spans);
  return true;
}

const Text& FollowedPreview::make(PageMode mode, const MediaPresent& present) {
  const Text* made = nullptr;
  if (mode == PageMode::chinese) {
    const std::vector<LineChange> behind = translation_behind_.line_changes();
    const Text& translated = translation_.update_known(page_, lines_, translation_follows_ ? &behind : nullptr);
    translation_behind_.clear();
    translation_follows_ = true;
    // The preview text was made from the translation before this one.
    const bool follows = text_mode_ == PageMode::chinese && !translation_.translated_whole();
    made = &text_.update_known(translated, follows ? &translation_.last_changes() : nullptr, present);
  } else {
    const std::vector<TextChange> behind = text_behind_.byte_changes();
    const bool follows = text_mode_ == PageMode::english && text_follows_;
    made = &text_.update_known(page_, follows ? &behind : nullptr, present);
  }
  text_behind_.clear();
  text_follows_ = true;
  text_mode_ = mode;
  return *made;
}

}  // namespace corvane
