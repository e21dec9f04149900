#include "translate/kept_translation.h"

#include <algorithm>
#include <cstring>

#include "translate/html_translator.h"

namespace corvane {
namespace {

bool holds_left_quote(std::string_view line) {
  static const Text& left_quote = GB("“");
  return holds(line, left_quote);
}

bool may_need_normalising(std::string_view line) {
  // Only the bytes A1 and A3 begin a character that folds or a quote.
  return std::memchr(line.data(), 0xA1, line.size()) || std::memchr(line.data(), 0xA3, line.size());
}

// One line normalised and translated onto `out`.
void translate_line(Text& out, std::string_view line, bool quotes, bool& script_mode, const OwnFunctionNames& own) {
  if (!may_need_normalising(line)) {
    translate_page_line(out, line, script_mode, own);
    return;
  }
  const Text normalised = normalise_html_line(line, quotes);
  translate_page_line(out, normalised, script_mode, own);
}

}  // namespace

void KeptPageTranslation::count_declared(std::string_view line, bool quotes, int by) {
  Text name = own_function_declared_in(line, quotes);
  if (name.empty()) return;
  int& count = declared_[std::move(name)];
  count += by;
}

OwnFunctionNames KeptPageTranslation::own_names() const {
  OwnFunctionNames names;
  for (const auto& [name, count] : declared_)
    if (count > 0) names.push_back(name);
  return names;
}

void KeptPageTranslation::translate_all(std::string_view page, const LineIndex& lines) {
  const int n = lines.size();
  left_quote_.assign(static_cast<size_t>(n), 0);
  left_quotes_ = 0;
  for (int i = 0; i < n; ++i) {
    const bool q = holds_left_quote(lines.line(page, i));
    left_quote_[static_cast<size_t>(i)] = q;
    left_quotes_ += q;
  }
  declared_.clear();
  for (int i = 0; i < n; ++i) count_declared(lines.line(page, i), left_quotes_ > 0, 1);
  own_ = own_names();
  out_.clear();
  out_.reserve(page.size() + page.size() / 4);
  out_starts_.assign(static_cast<size_t>(n) + 1, 0);
  script_before_.assign(static_cast<size_t>(n) + 1, 0);
  bool script = false;
  for (int i = 0; i < n; ++i) {
    out_starts_[static_cast<size_t>(i)] = static_cast<uint32_t>(out_.size());
    script_before_[static_cast<size_t>(i)] = script;
    translate_line(out_, lines.line(page, i), left_quotes_ > 0, script, own_);
  }
  out_starts_[static_cast<size_t>(n)] = static_cast<uint32_t>(out_.size());
  script_before_[static_cast<size_t>(n)] = script;
  lines_translated_ = n;
  whole_ = true;
  changes_.clear();
  source_.assign(page);
  source_lines_ = lines;
}

const Text& KeptPageTranslation::update(std::string_view page, const LineIndex& lines) {
  if (!kept_) {
    kept_ = true;
    translate_all(page, lines);
    return out_;
  }
  const std::vector<LineChange> changes = line_changes(source_, source_lines_, page, lines);
  whole_ = false;
  changes_.clear();
  lines_translated_ = 0;
  if (changes.empty()) return out_;
  // Whether the page holds a left quote, which changes how every line is
  // normalised: when that changes, everything is translated again.
  size_t quotes = left_quotes_;
  std::vector<uint8_t> new_quotes;
  for (const LineChange& c : changes) {
    for (int i = c.first; i < c.first + c.count; ++i) quotes -= left_quote_[static_cast<size_t>(i)];
    for (int i = c.new_first; i < c.new_first + c.new_count; ++i) {
      new_quotes.push_back(holds_left_quote(lines.line(page, i)));
      quotes += new_quotes.back();
    }
  }
  if ((quotes > 0) != (left_quotes_ > 0)) {
    translate_all(page, lines);
    return out_;
  }
  // A function named by a word of the table that is declared or no longer
  // declared changes how the calls by that name translate, wherever they
  // stand: then everything is translated again.
  for (const LineChange& c : changes) {
    for (int i = c.first; i < c.first + c.count; ++i) count_declared(source_lines_.line(source_, i), quotes > 0, -1);
    for (int i = c.new_first; i < c.new_first + c.new_count; ++i) count_declared(lines.line(page, i), quotes > 0, 1);
  }
  if (own_names() != own_) {
    translate_all(page, lines);
    return out_;
  }
  // The new translation is made in a second buffer: the kept lines copied,
  // the changed lines translated, then the lines after each change until
  // one is met in the script state it had before.
  const int old_n = source_lines_.size();
  const size_t new_n = static_cast<size_t>(lines.size());
  Text& out = spare_;
  out.clear();
  out.reserve(std::max(out_.size(), page.size()) + page.size() / 8);
  std::vector<uint32_t>& starts = spare_starts_;
  starts.resize(new_n + 1);
  std::vector<uint8_t> script_before(new_n + 1);
  std::vector<uint8_t> left_quote(new_n);
  size_t line = 0;  // the next new line
  int old = 0;      // the next old line
  bool script = false;
  const auto keep_to = [&](int to) {
    if (old >= to) return;
    const size_t from = out_starts_[static_cast<size_t>(old)];
    const long delta = static_cast<long>(out.size()) - static_cast<long>(from);
    out.append(out_, from, out_starts_[static_cast<size_t>(to)] - from);
    for (; old < to; ++old, ++line) {
      starts[line] = static_cast<uint32_t>(static_cast<long>(out_starts_[static_cast<size_t>(old)]) + delta);
      script_before[line] = script_before_[static_cast<size_t>(old)];
      left_quote[line] = left_quote_[static_cast<size_t>(old)];
    }
    script = script_before_[static_cast<size_t>(to)];
  };
  const auto translate_next = [&](bool quote) {
    starts[line] = static_cast<uint32_t>(out.size());
    script_before[line] = script;
    left_quote[line] = quote;
    translate_line(out, lines.line(page, static_cast<int>(line)), quotes > 0, script, own_);
    ++line;
    ++lines_translated_;
  };
  size_t next_quote = 0;
  for (size_t k = 0; k < changes.size(); ++k) {
    const LineChange& c = changes[k];
    keep_to(c.first);
    const size_t old_from = out_starts_[static_cast<size_t>(old)];
    const size_t new_from = out.size();
    for (int i = 0; i < c.new_count; ++i) translate_next(new_quotes[next_quote++]);
    old = c.first + c.count;
    const int next = k + 1 < changes.size() ? changes[k + 1].first : old_n;
    for (; old < next && script != static_cast<bool>(script_before_[static_cast<size_t>(old)]); ++old)
      translate_next(left_quote_[static_cast<size_t>(old)]);
    const size_t old_to = out_starts_[static_cast<size_t>(old)];
    if (!changes_.empty() && changes_.back().to == old_from) {
      changes_.back().to = old_to;
      changes_.back().new_to = out.size();
    } else {
      changes_.push_back({old_from, old_to, new_from, out.size()});
    }
  }
  keep_to(old_n);
  starts[new_n] = static_cast<uint32_t>(out.size());
  script_before[new_n] = script;
  out_.swap(out);
  out_starts_.swap(starts);
  script_before_.swap(script_before);
  left_quote_.swap(left_quote);
  left_quotes_ = quotes;
  source_.assign(page);
  source_lines_ = lines;
  return out_;
}

}  // namespace corvane
