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

bool KeptPageTranslation::note_declaration(std::vector<std::pair<int, Text>>& declaring, std::string_view page,
                                           const LineIndex& lines, int line, bool quotes) {
  Text name = own_function_declared_in(lines.line(page, line), quotes);
  if (name.empty()) return false;
  ++declared_[name];
  declaring.emplace_back(line, std::move(name));
  return true;
}

OwnFunctionNames KeptPageTranslation::own_names() const {
  OwnFunctionNames names;
  for (const auto& [name, count] : declared_)
    if (count > 0) names.push_back(name);
  return names;
}

void KeptPageTranslation::follow_declarations(std::string_view page, const LineIndex& lines,
                                              const std::vector<LineChange>& changes, bool quotes) {
  std::vector<std::pair<int, Text>> now;
  size_t k = 0;
  long shift = 0;  // how far the changes before a kept line moved it
  const auto take_change = [&] {
    const LineChange& c = changes[k++];
    for (int i = c.new_first; i < c.new_first + c.new_count; ++i) note_declaration(now, page, lines, i, quotes);
    shift += c.new_count - c.count;
  };
  for (auto& [line, name] : declaring_lines_) {
    while (k < changes.size() && changes[k].first + changes[k].count <= line) take_change();
    if (k < changes.size() && changes[k].first <= line) {
      if (--declared_[name] <= 0) declared_.erase(name);
      continue;
    }
    now.emplace_back(static_cast<int>(line + shift), std::move(name));
  }
  while (k < changes.size()) take_change();
  declaring_lines_.swap(now);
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
  declaring_lines_.clear();
  for (int i = 0; i < n; ++i) note_declaration(declaring_lines_, page, lines, i, left_quotes_ > 0);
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
}

const Text& KeptPageTranslation::update(std::string_view page, const LineIndex& lines) {
  if (kept_ && source_kept_) {
    follow(page, lines, line_changes(source_, source_lines_, page, lines));
  } else {
    kept_ = true;
    translate_all(page, lines);
  }
  source_.assign(page);
  source_lines_ = lines;
  source_kept_ = true;
  return out_;
}

const Text& KeptPageTranslation::update_known(std::string_view page, const LineIndex& lines,
                                              const std::vector<LineChange>* changes) {
  if (kept_ && changes) {
    follow(page, lines, *changes);
  } else {
    kept_ = true;
    translate_all(page, lines);
  }
  if (source_kept_) {
    Text().swap(source_);
    source_lines_ = LineIndex();
    source_kept_ = false;
  }
  return out_;
}

void KeptPageTranslation::follow(std::string_view page, const LineIndex& lines,
                                 const std::vector<LineChange>& changes) {
  whole_ = false;
  changes_.clear();
  lines_translated_ = 0;
  if (changes.empty()) return;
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
    return;
  }
  // A function named by a word of the table that is declared or no longer
  // declared changes how the calls by that name translate, wherever they
  // stand: then everything is translated again.
  follow_declarations(page, lines, changes, quotes > 0);
  if (own_names() != own_) {
    translate_all(page, lines);
    return;
  }
  // A few changes are made where they stand, each moving the translation
  // after it; many are made by copying the kept lines into a new buffer.
  constexpr size_t kChangesInPlace = 4;
  if (changes.size() <= kChangesInPlace) patch_in_place(page, lines, changes, new_quotes, quotes);
  else rebuild(page, lines, changes, new_quotes, quotes);
  left_quotes_ = quotes;
}

void KeptPageTranslation::note_change(size_t old_from, size_t old_to, size_t new_from, size_t new_to) {
  if (!changes_.empty() && changes_.back().to == old_from) {
    changes_.back().to = old_to;
    changes_.back().new_to = new_to;
  } else {
    changes_.push_back({old_from, old_to, new_from, new_to});
  }
}

namespace {

// Entries `at` to `at + count - 1` of `v` give way to `with`.
template <typename T>
void replace_entries(std::vector<T>& v, size_t at, size_t count, const std::vector<T>& with) {
  const size_t common = std::min(count, with.size());
  std::copy(with.begin(), with.begin() + static_cast<long>(common), v.begin() + static_cast<long>(at));
  if (count > with.size())
    v.erase(v.begin() + static_cast<long>(at + common), v.begin() + static_cast<long>(at + count));
  else v.insert(v.begin() + static_cast<long>(at + common), with.begin() + static_cast<long>(common), with.end());
}

}  // namespace

void KeptPageTranslation::patch_in_place(std::string_view page, const LineIndex& lines,
                                         const std::vector<LineChange>& changes, const std::vector<uint8_t>& new_quotes,
                                         size_t quotes) {
  const int old_n = static_cast<int>(left_quote_.size());
  Text& piece = spare_;
  std::vector<uint32_t>& starts = spare_starts_;
  std::vector<uint8_t> scripts, marks;
  // How far the changes made so far moved the old lines after them, in
  // lines and in bytes of the translation.
  long line_shift = 0;
  long byte_shift = 0;
  size_t next_quote = 0;
  int old = 0;  // the first old line after those handled
  bool script = false;
  for (size_t k = 0; k < changes.size(); ++k) {
    const LineChange& c = changes[k];
    // Old line j stands at j + line_shift in the kept lists until its own
    // change is made; its entries there are still the old page's.
    const auto at = [&line_shift](int j) { return static_cast<size_t>(j + line_shift); };
    // The state before the change is the old one, unless the lines after
    // the change before were translated up to it.
    if (k == 0 || old != c.first) script = script_before_[at(c.first)];
    piece.clear();
    starts.clear();
    scripts.clear();
    marks.clear();
    const auto translate = [&](size_t new_line, bool quote) {
      starts.push_back(static_cast<uint32_t>(piece.size()));
      scripts.push_back(script);
      marks.push_back(quote);
      translate_line(piece, lines.line(page, static_cast<int>(new_line)), quotes > 0, script, own_);
      ++lines_translated_;
    };
    for (int i = 0; i < c.new_count; ++i) translate(static_cast<size_t>(c.new_first + i), new_quotes[next_quote++]);
    // Then the lines after it whose state before them the change altered.
    old = c.first + c.count;
    const int next = k + 1 < changes.size() ? changes[k + 1].first : old_n;
    const long moved = c.new_count - c.count;
    for (; old < next && script != static_cast<bool>(script_before_[at(old)]); ++old)
      translate(static_cast<size_t>(old + line_shift + moved), left_quote_[at(old)]);
    const size_t first = at(c.first);
    const size_t replaced = static_cast<size_t>(old - c.first);
    const size_t from = out_starts_[first];
    const size_t to = out_starts_[first + replaced];
    out_.replace(from, to - from, piece);
    for (uint32_t& s : starts) s += static_cast<uint32_t>(from);
    replace_entries(out_starts_, first, replaced, starts);
    replace_entries(script_before_, first, replaced, scripts);
    replace_entries(left_quote_, first, replaced, marks);
    const long delta = static_cast<long>(piece.size()) - static_cast<long>(to - from);
    for (size_t i = first + starts.size(); i < out_starts_.size(); ++i)
      out_starts_[i] = static_cast<uint32_t>(static_cast<long>(out_starts_[i]) + delta);
    if (old == old_n) script_before_.back() = script;
    note_change(static_cast<size_t>(static_cast<long>(from) - byte_shift),
                static_cast<size_t>(static_cast<long>(to) - byte_shift), from, from + piece.size());
    line_shift += static_cast<long>(starts.size()) - static_cast<long>(replaced);
    byte_shift += delta;
  }
}

void KeptPageTranslation::rebuild(std::string_view page, const LineIndex& lines, const std::vector<LineChange>& changes,
                                  const std::vector<uint8_t>& new_quotes, size_t quotes) {
  // The new translation is made in a second buffer: the kept lines copied,
  // the changed lines translated, then the lines after each change until
  // one is met in the script state it had before.
  const int old_n = static_cast<int>(left_quote_.size());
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
    note_change(old_from, out_starts_[static_cast<size_t>(old)], new_from, out.size());
  }
  keep_to(old_n);
  starts[new_n] = static_cast<uint32_t>(out.size());
  script_before[new_n] = script;
  out_.swap(out);
  out_starts_.swap(starts);
  script_before_.swap(script_before);
  left_quote_.swap(left_quote);
}

}  // namespace corvane
