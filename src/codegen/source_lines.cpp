#include "codegen/source_lines.h"

#include <string.h>

#include <algorithm>
#include <cstring>

#include "codegen/tag_attributes.h"

namespace corvane {
namespace {

// The block search shared by style rules, element blocks and blocks inside
// them: lines from `from` to `to` (inclusive), `opens` telling an opening
// line, which holds the bytes of `in_opener` (when not empty), and any of
// `closers` closing the block. A line after the opening one that `stops`
// (the start of another component's code) before any closer leaves the
// block open: a closing line deleted by hand never hands the next
// component's lines to a patch.
template <typename Opens, typename Stops>
LineSpan find_block(const PageLines& lines, int from, int to, std::string_view in_opener,
                    const std::vector<std::string_view>& closers, Opens opens, Stops stops) {
  LineSpan span;
  for (int i = from; i <= to; ++i) {
    if (span.first < 0 && !in_opener.empty()) {
      // Until the block opens, only lines holding the name can matter.
      i = lines.next_line_containing(in_opener, i);
      if (i < 0 || i > to) break;
    }
    const std::string_view line = lines[i];
    const bool opening = opens(line);
    if (opening) span.first = i;
    if (span.first < 0) continue;
    if (holds_any(line, closers)) {
      span.last = i;
      break;
    }
    if (!opening && stops(line)) break;
  }
  return span;
}

bool never_stops(std::string_view) { return false; }

// The lines that open a style block or a component's element block in
// either tag language.
bool opens_some_block(std::string_view line) {
  static const Text chinese_style = gb("<样式表>"), chinese_element = gb("<定义元素");
  static const std::vector<std::string_view> openers{chinese_style, "<STYLE>", chinese_element, "<DIV "};
  return holds_any(line, openers);
}

}  // namespace

PageLines::PageLines(std::string_view page) : page_(page), own_(page) {}

PageLines::PageLines(std::string_view page, const LineIndex& index) : page_(page), index_(&index) {}

PageLines::PageLines(const PageLines& other)
    : page_(other.page_), own_(other.own_), index_(other.index_ == &other.own_ ? &own_ : other.index_) {}

PageLines& PageLines::operator=(const PageLines& other) {
  if (this == &other) return *this;
  page_ = other.page_;
  own_ = other.own_;
  index_ = other.index_ == &other.own_ ? &own_ : other.index_;
  return *this;
}

bool PageLines::ends_with_line_end() const {
  return empty() ||
         (page_.size() >= 2 && page_.substr(page_.size() - 2) == "\r\n" && at_character_start(page_, page_.size() - 2));
}

int PageLines::next_line_containing(std::string_view bytes, int from) const {
  if (from < 0 || from >= size()) return -1;
  const size_t start = index_->start(from);
  if (bytes.empty() || start >= page_.size()) return -1;
  const char* const end = page_.data() + page_.size();
  const char* p = page_.data() + start;
  const void* hit = nullptr;
  // The first byte found by memchr and the rest compared is fastest while
  // that byte is rare; a name begins with a lead byte that a Chinese page
  // holds everywhere, so after many vain finds memmem takes the rest.
  for (int vain = 0;; ++vain) {
    if (vain == 32) {
      hit = ::memmem(p, static_cast<size_t>(end - p), bytes.data(), bytes.size());
      break;
    }
    p = static_cast<const char*>(std::memchr(p, bytes[0], static_cast<size_t>(end - p)));
    if (p == nullptr || static_cast<size_t>(end - p) < bytes.size()) break;
    if (std::memcmp(p, bytes.data(), bytes.size()) == 0) {
      hit = p;
      break;
    }
    ++p;
  }
  if (hit == nullptr) return -1;
  return index_->line_at(static_cast<size_t>(static_cast<const char*>(hit) - page_.data()), from);
}

LineSpan find_style_rule(const PageLines& lines, std::string_view name) {
  Text probe = "#";
  probe += name;
  static const std::vector<std::string_view> closers{"}"};
  static const Text chinese_style_closer = gb("</样式表>");
  static const std::vector<std::string_view> style_closers{chinese_style_closer, "</STYLE>", "</style>"};
  // Another rule's "{", the style block's end or another block's start
  // before the "}": the rule's own closer is missing.
  return find_block(
      lines, 0, lines.size() - 1, probe, closers,
      [&](std::string_view line) { return holds_rule_selector(line, name) && holds(line, "{"); },
      [](std::string_view line) {
        return holds(line, "{") || holds_any(line, style_closers) || opens_some_block(line);
      });
}

BlockTags element_tags(PageMode mode, bool opener_blank, bool closer_bracket) {
  static const Text chinese_opener = gb("<定义元素 "), chinese_opener_bare = gb("<定义元素");
  static const Text chinese_closer = gb("</定义元素>");
  const std::string_view div = opener_blank ? "<DIV " : "<DIV";
  const std::string_view div_closer = closer_bracket ? "</DIV>" : "</DIV";
  if (mode == PageMode::english) return {{div}, {div_closer}};
  return {{opener_blank ? chinese_opener : chinese_opener_bare, div}, {chinese_closer, div_closer}};
}

LineSpan find_element_block(const PageLines& lines, std::string_view name, const BlockTags& tags) {
  if (name.empty()) return {};
  return find_block(
      lines, 0, lines.size() - 1, name, tags.closers,
      [&](std::string_view line) { return opens_element_named(line, name, tags.openers); },
      [&](std::string_view line) { return holds_any(line, tags.openers) || opens_some_block(line); });
}

LineSpan find_block_within(const PageLines& lines, LineSpan within, const BlockTags& tags) {
  if (!within.closed()) return {};
  return find_block(
      lines, within.first, std::min(within.last, lines.size() - 1), "", tags.closers,
      [&](std::string_view line) { return holds_any(line, tags.openers); }, never_stops);
}

LineSpan find_whole_block_within(const PageLines& lines, LineSpan within, const BlockTags& tags) {
  LineSpan block = find_block_within(lines, within, tags);
  if (!block.closed()) return block;
  for (int i = std::min(within.last, lines.size() - 1); i > block.last; --i) {
    if (holds_any(lines[i], tags.closers)) {
      block.last = i;
      break;
    }
  }
  return block;
}

bool holds_any(std::string_view line, const std::vector<std::string_view>& texts) {
  for (std::string_view t : texts)
    if (holds_whole(line, t)) return true;
  return false;
}

void PagePatch::replace(int first, int count, Text text) {
  LineEdit edit{first, std::max(count, 0), std::move(text)};
  // Edits come in line order; one that does not is put in its place.
  auto at = std::upper_bound(edits_.begin(), edits_.end(), edit, [](const LineEdit& a, const LineEdit& b) {
    return a.first < b.first || (a.first == b.first && a.count == 0 && b.count > 0);
  });
  edits_.insert(at, std::move(edit));
}

void PagePatch::replace_line(int i, std::string_view line) {
  Text text(line);
  text += "\r\n";
  replace(i, 1, std::move(text));
}

void PagePatch::set_lines(const PageLines& lines, int first, int count, Text text) {
  size_t at = 0;
  bool same = true;
  for (int i = first; i < first + count && same; ++i) {
    const std::string_view line = lines[i];
    same = at + line.size() + 2 <= text.size() && text.compare(at, line.size(), line) == 0 &&
           text.compare(at + line.size(), 2, "\r\n") == 0;
    at += line.size() + 2;
  }
  if (same && at == text.size() && (first + count < lines.size() || lines.ends_with_line_end())) return;
  replace(first, count, std::move(text));
}

void PagePatch::end_with_line_end(const PageLines& lines) {
  if (lines.ends_with_line_end()) return;
  const int last = lines.size() - 1;
  for (const LineEdit& e : edits_)
    if (e.first <= last && last < e.first + e.count) return;  // its text ends with CR LF
  // The last line gets its CR LF; an insertion after it goes behind that.
  Text text(lines[last]);
  text += "\r\n";
  if (!edits_.empty() && edits_.back().first == lines.size() && edits_.back().count == 0) {
    text += edits_.back().text;
    edits_.pop_back();
  }
  replace(last, 1, std::move(text));
}

bool PagePatch::edits_apart() const {
  int free_from = 0;  // the first old line no edit before has taken
  for (const LineEdit& e : edits_) {
    if (e.first < free_from) return false;
    free_from = e.first + e.count;
  }
  return true;
}

LineSpan PagePatch::changed_lines() const {
  if (edits_.empty()) return {};
  int last = -1;
  for (const LineEdit& e : edits_) last = std::max(last, e.first + e.count - 1);
  return {edits_.front().first, std::max(last, edits_.front().first - 1)};
}

Text apply_patch(const PageLines& lines, const PagePatch& patch) {
  const std::string_view page = lines.page();
  // Byte offset where line i starts (the page's end for i = size).
  auto line_start = [&](int i) -> size_t {
    if (i >= lines.size()) return page.size();
    return static_cast<size_t>(lines[i].data() - page.data());
  };
  Text out;
  size_t extra = 0;
  for (const LineEdit& e : patch.edits()) extra += e.text.size();
  out.reserve(page.size() + extra);
  size_t copied = 0;  // bytes of the page already taken over or replaced
  for (const LineEdit& e : patch.edits()) {
    const size_t start = line_start(e.first);
    if (start > copied) out.append(page.substr(copied, start - copied));
    out += e.text;
    copied = std::max(copied, line_start(e.first + e.count));
  }
  if (copied < page.size()) out.append(page.substr(copied));
  return out;
}

void apply_patch_in_place(Text& page, LineIndex& index, const PagePatch& patch) {
  // Each edit's bytes are those of the page before the patch, as
  // apply_patch takes them; the edits are made from the last to the first,
  // so that the offsets before each edit stay as they were.
  const auto& edits = patch.edits();
  const int n = index.size();
  const bool last_line_open = n > 0 && index.end(n - 1) == page.size();
  bool split_anew = false;
  for (auto e = edits.rbegin(); e != edits.rend(); ++e) {
    const int first = std::clamp(e->first, 0, n);
    const int count = std::clamp(e->count, 0, n - first);
    const size_t from = index.start(first);
    const size_t to = index.start(first + count);
    page.replace(from, to - from, e->text);
    // An insertion behind a last line that has no CR LF joins that line:
    // the offsets cannot follow it, so the page is split anew at the end.
    if (first == n && last_line_open) split_anew = true;
    if (!split_anew) index.replace_lines(page, first, count, e->text);
  }
  if (split_anew) index = LineIndex(page);
}

}  // namespace corvane
