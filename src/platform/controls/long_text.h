// A long text as a multi-line edit box shows it without a text document:
// the text, where each of its lines starts, and the layouts of the lines
// that were shown, wrapped at the box's width. A line takes one row of the
// box until it is laid out, as the toolkit's plain text layout counts it,
// so that taking a page-long text costs one pass over it and showing it
// costs the lines on the screen.
#pragma once

#include <QFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

class QPaintDevice;

namespace corvane::platform {

class LongText {
 public:
  // `text` with "\n" line ends (a "\r" alone ends a line as well).
  explicit LongText(QString text);

  const QString& text() const { return text_; }
  int lines() const { return static_cast<int>(starts_.size()); }
  qsizetype start(int line) const { return starts_[static_cast<size_t>(line)]; }
  // Where the line ends: at its line end, or at the end of the text.
  qsizetype end(int line) const;
  // The line that holds `position` (its line end counts as its own).
  int line_at(qsizetype position) const;

  // How the lines are laid out, as the box's document lays out its own:
  // the box's font and text option, wrapped at `width` less the margin on
  // either side. Every layout made before is dropped.
  struct Format {
    QFont font;
    QTextOption option;
    qreal width = 0;
    qreal margin = 0;
    const QPaintDevice* device = nullptr;
  };
  void set_format(const Format& format);
  const Format& format() const { return format_; }

  // The line laid out (now, if it was not yet); its height is that of its
  // rows.
  QTextLayout& layout(int line);
  qreal height(int line) { return layout(line).boundingRect().bottom(); }
  bool laid_out(int line) const { return layouts_.count(line) != 0; }

  // Rows: the lines as the box shows them, each laid-out line as many as it
  // wraps into, every other one.
  int rows() const { return prefix(lines()); }
  int rows_of(int line) const { return rows_[static_cast<size_t>(line)]; }
  int first_row(int line) const { return prefix(line); }
  // The line that shows `row` and the row within it; a row past the end is
  // the last line's last.
  std::pair<int, int> at_row(int row) const;

  // Whether a layout changed the count of rows since the last call.
  bool take_rows_changed() { return std::exchange(rows_changed_, false); }

  // Forgets the layouts outside lines [first, last] once many are kept
  // (the rows they counted stay).
  void keep_layouts_of(int first, int last);

 private:
  int prefix(int line) const;
  void add_rows(int line, int delta);
  void reset_rows();

  QString text_;
  std::vector<qsizetype> starts_;
  std::vector<int> rows_;  // per line
  std::vector<int> tree_;  // sums of rows_ (a Fenwick tree, from 1)
  std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
  Format format_;
  bool rows_changed_ = false;
};

}  // namespace corvane::platform
