/*
 * Splits a text into lines and counts the rows they wrap into, laying out a line only when it is
 * asked for. Row counts start at one for each line and are corrected by layout(), so the row
 * numbers of later lines can shift whenever a line is laid out. A Fenwick tree holds the sums,
 * which lets a line be turned into its first row, and a row into its line, without walking the
 * text.
 */
#include "platform/controls/long_text.h"

#include <QStringView>
#include <QTextLine>

#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane::platform {

// There is always at least one line, and a line end at the very end opens an empty one: "a\nb\n"
// gives the starts 0, 2 and 4.
LongText::LongText(QString text) : text_(std::move(text)) {
  starts_.push_back(0);
  const QStringView all(text_);
  if (!all.contains(u'\r')) {
    for (qsizetype at = all.indexOf(u'\n'); at >= 0; at = all.indexOf(u'\n', at + 1)) starts_.push_back(at + 1);
  } else {
    // A carriage return alone ends a line too, as the box's document takes it.
    for (qsizetype at = 0; at < all.size(); ++at)
      if (all[at] == u'\n' || all[at] == u'\r') starts_.push_back(at + 1);
  }
  reset_rows();
}

qsizetype LongText::end(int line) const {
  const auto next = static_cast<size_t>(line) + 1;
  return next < starts_.size() ? starts_[next] - 1 : text_.size();
}

int LongText::line_at(qsizetype position) const {
  const auto after = std::upper_bound(starts_.begin(), starts_.end(), position);
  return static_cast<int>(std::max<std::ptrdiff_t>(after - starts_.begin() - 1, 0));
}

void LongText::set_format(const Format& format) {
  format_ = format;
  layouts_.clear();
  reset_rows();
}

QTextLayout& LongText::layout(int line) {
  // The reference stays good while other lines are laid out, as each layout is held by its own
  // pointer; set_format() and keep_layouts_of() end it.
  std::unique_ptr<QTextLayout>& kept = layouts_[line];
  if (kept) return *kept;
  const qsizetype from = start(line);
  kept = std::make_unique<QTextLayout>(text_.mid(from, end(line) - from), format_.font, format_.device);
  QTextLayout& layout = *kept;
  layout.setTextOption(format_.option);
  // As the toolkit's plain text layout lays out a line of its document.
  const qreal across =
      (format_.width > 0 ? format_.width : qreal(std::numeric_limits<int>::max())) - 2 * format_.margin;
  qreal height = 0;
  layout.beginLayout();
  for (QTextLine row = layout.createLine(); row.isValid(); row = layout.createLine()) {
    row.setLeadingIncluded(true);
    row.setLineWidth(across);
    row.setPosition(QPointF(format_.margin, height));
    height += row.height();
    if (row.leading() < 0) height += std::ceil(row.leading());
  }
  layout.endLayout();
  // A line counted as one row that wraps into three adds two. Laid out again after its layout was
  // dropped, it adds none, because its count was kept.
  const int delta = layout.lineCount() - rows_of(line);
  if (delta != 0) {
    add_rows(line, delta);
    rows_changed_ = true;
  }
  return layout;
}

std::pair<int, int> LongText::at_row(int row) const {
  // The last line whose rows before it are no more than `row`.
  const int n = lines();
  int line = 0, rest = std::max(row, 0);
  int step = 1;
  while (step * 2 <= n) step *= 2;
  for (; step > 0; step /= 2) {
    const int next = line + step;
    if (next <= n && tree_[static_cast<size_t>(next)] <= rest) {
      line = next;
      rest -= tree_[static_cast<size_t>(next)];
    }
  }
  if (line >= n) return {n - 1, rows_of(n - 1) - 1};
  return {line, rest};
}

void LongText::keep_layouts_of(int first, int last) {
  constexpr size_t kKept = 512;
  if (layouts_.size() <= kKept) return;
  for (auto it = layouts_.begin(); it != layouts_.end();) {
    if (it->first < first || it->first > last) it = layouts_.erase(it);
    else ++it;
  }
}

int LongText::prefix(int line) const {
  int sum = 0;
  for (int i = line; i > 0; i -= i & -i) sum += tree_[static_cast<size_t>(i)];
  return sum;
}

void LongText::add_rows(int line, int delta) {
  rows_[static_cast<size_t>(line)] += delta;
  const int n = lines();
  for (int i = line + 1; i <= n; i += i & -i) tree_[static_cast<size_t>(i)] += delta;
}

void LongText::reset_rows() {
  const size_t n = starts_.size();
  rows_.assign(n, 1);
  tree_.assign(n + 1, 0);
  // Each node passes its finished sum to the next node that covers it, so the tree is built in one
  // pass.
  for (size_t i = 1; i <= n; ++i) {
    tree_[i] += 1;
    const size_t up = i + (i & (~i + 1));
    if (up <= n) tree_[up] += tree_[i];
  }
}

}  // namespace corvane::platform
