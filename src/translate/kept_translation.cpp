#include "translate/kept_translation.h"

#include <algorithm>
#include <cstring>

#include "translate/html_translator.h"

namespace corvane {
namespace {

// The length of the common start of a and b, compared a block at a time.
size_t common_prefix(std::string_view a, std::string_view b) {
  const size_t n = std::min(a.size(), b.size());
  constexpr size_t kBlock = 4096;
  size_t at = 0;
  while (at + kBlock <= n && std::memcmp(a.data() + at, b.data() + at, kBlock) == 0) at += kBlock;
  while (at < n && a[at] == b[at]) ++at;
  return at;
}

// The length of the common end of a and b, at most `limit`.
size_t common_suffix(std::string_view a, std::string_view b, size_t limit) {
  const size_t n = std::min({a.size(), b.size(), limit});
  constexpr size_t kBlock = 4096;
  size_t at = 0;
  while (at + kBlock <= n &&
         std::memcmp(a.data() + a.size() - at - kBlock, b.data() + b.size() - at - kBlock, kBlock) == 0)
    at += kBlock;
  while (at < n && a[a.size() - at - 1] == b[b.size() - at - 1]) ++at;
  return at;
}

bool holds_left_quote(std::string_view line) {
  static const Text& left_quote = GB("“");
  return holds(line, left_quote);
}

bool may_need_normalising(std::string_view line) {
  // Only the bytes A1 and A3 begin a character that folds or a quote.
  return std::memchr(line.data(), 0xA1, line.size()) || std::memchr(line.data(), 0xA3, line.size());
}

// One line normalised and translated onto `out`.
void translate_line(Text& out, std::string_view line, bool quotes, bool& script_mode) {
  if (!may_need_normalising(line)) {
    translate_page_line(out, line, script_mode);
    return;
  }
  const Text normalised = normalise_html_line(line, quotes);
  translate_page_line(out, normalised, script_mode);
}

}  // namespace

void KeptPageTranslation::translate_all(std::string_view page, const LineIndex& lines) {
  const int n = lines.size();
  left_quote_.assign(static_cast<size_t>(n), 0);
  left_quotes_ = 0;
  for (int i = 0; i < n; ++i) {
    const bool q = holds_left_quote(lines.line(page, i));
    left_quote_[static_cast<size_t>(i)] = q;
    left_quotes_ += q;
  }
  out_.clear();
  out_.reserve(page.size() + page.size() / 4);
  out_starts_.assign(static_cast<size_t>(n) + 1, 0);
  script_before_.assign(static_cast<size_t>(n) + 1, 0);
  bool script = false;
  for (int i = 0; i < n; ++i) {
    out_starts_[static_cast<size_t>(i)] = static_cast<uint32_t>(out_.size());
    script_before_[static_cast<size_t>(i)] = script;
    translate_line(out_, lines.line(page, i), left_quotes_ > 0, script);
  }
  out_starts_[static_cast<size_t>(n)] = static_cast<uint32_t>(out_.size());
  script_before_[static_cast<size_t>(n)] = script;
  lines_translated_ = n;
}

const Text& KeptPageTranslation::update(std::string_view page, const LineIndex& lines) {
  const bool was_kept = kept_;
  kept_ = true;
  if (!was_kept) {
    translate_all(page, lines);
    source_.assign(page);
    source_lines_ = lines;
    return out_;
  }
  const std::string_view old = source_;
  const int old_n = source_lines_.size();
  const int new_n = lines.size();
  const size_t prefix = common_prefix(old, page);
  if (prefix == old.size() && prefix == page.size()) {
    lines_translated_ = 0;
    return out_;
  }
  // Lines that end, with their CR LF, within the common start are the same
  // lines in both pages.
  int first = std::min(source_lines_.line_at(prefix), lines.line_at(prefix));
  first = std::max(first, 0);
  // The common end, not reaching back into the common start.
  const size_t start_of_first = source_lines_.start(first);
  const size_t suffix = common_suffix(old, page, std::min(old.size(), page.size()) - start_of_first);
  const long shift = static_cast<long>(page.size()) - static_cast<long>(old.size());
  // The first old line from which both pages hold the same lines: it
  // begins within the common end, and the new page has a line that begins
  // at its place (the split after a line start depends on the bytes after
  // it alone).
  int old_resume = source_lines_.line_at(old.size() - suffix) + 1;
  if (old_resume > 0 && source_lines_.start(old_resume - 1) == old.size() - suffix) --old_resume;
  old_resume = std::max(old_resume, first);
  int new_resume = -1;
  for (; old_resume < old_n; ++old_resume) {
    const int candidate = old_resume + (new_n - old_n);
    if (candidate >= first && candidate < new_n &&
        static_cast<long>(lines.start(candidate)) == static_cast<long>(source_lines_.start(old_resume)) + shift) {
      new_resume = candidate;
      break;
    }
  }
  if (new_resume < 0) {
    old_resume = old_n;
    new_resume = new_n;
  }
  // Whether the page holds a left quote, which changes how every line is
  // normalised: when that changes, everything is translated again.
  size_t quotes = left_quotes_;
  std::vector<uint8_t> middle_quotes;
  for (int i = first; i < old_resume; ++i) quotes -= left_quote_[static_cast<size_t>(i)];
  for (int i = first; i < new_resume; ++i) {
    middle_quotes.push_back(holds_left_quote(lines.line(page, i)));
    quotes += middle_quotes.back();
  }
  if ((quotes > 0) != (left_quotes_ > 0)) {
    translate_all(page, lines);
    source_.assign(page);
    source_lines_ = lines;
    return out_;
  }
  // The changed lines, then the lines after them until one is met in the
  // script state it had before.
  Text middle;
  std::vector<uint32_t> middle_starts;
  std::vector<uint8_t> middle_script;
  bool script = script_before_[static_cast<size_t>(first)];
  int i = first;
  int old_i = old_resume;
  auto translate_next = [&](std::string_view line) {
    middle_starts.push_back(static_cast<uint32_t>(middle.size()));
    middle_script.push_back(script);
    translate_line(middle, line, quotes > 0, script);
  };
  for (; i < new_resume; ++i) translate_next(lines.line(page, i));
  for (; old_i < old_n && script != static_cast<bool>(script_before_[static_cast<size_t>(old_i)]); ++i, ++old_i) {
    middle_quotes.push_back(left_quote_[static_cast<size_t>(old_i)]);
    translate_next(lines.line(page, i));
  }
  // Old lines first to old_i - 1 give way to new lines first to i - 1.
  const size_t out_from = out_starts_[static_cast<size_t>(first)];
  const size_t out_to = out_starts_[static_cast<size_t>(old_i)];
  out_.replace(out_from, out_to - out_from, middle);
  const long out_shift = static_cast<long>(middle.size()) - static_cast<long>(out_to - out_from);
  for (size_t k = static_cast<size_t>(old_i); k < out_starts_.size(); ++k)
    out_starts_[k] = static_cast<uint32_t>(static_cast<long>(out_starts_[k]) + out_shift);
  for (uint32_t& s : middle_starts) s = static_cast<uint32_t>(s + out_from);
  auto splice = [&](auto& v, const auto& with) {
    const auto begin = v.begin() + first;
    const auto end = v.begin() + old_i;
    if (static_cast<size_t>(end - begin) == with.size()) {
      std::copy(with.begin(), with.end(), begin);
    } else {
      v.erase(begin, end);
      v.insert(v.begin() + first, with.begin(), with.end());
    }
  };
  splice(out_starts_, middle_starts);
  splice(script_before_, middle_script);
  splice(left_quote_, middle_quotes);
  if (old_i == old_n) script_before_.back() = script;
  left_quotes_ = quotes;
  lines_translated_ = i - first;
  source_.assign(page);
  source_lines_ = lines;
  return out_;
}

}  // namespace corvane
