#include "translate/back_translation.h"

#include <algorithm>
#include <optional>

#include "common/line_index.h"
#include "common/line_match.h"
#include "translate/html_translator.h"
#include "translate/keyword_tables.h"

namespace corvane {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// A word of an English line and the Chinese word that translates into it.
struct Site {
  size_t at = 0, size = 0;
  std::string_view chinese;
};

bool is_lead(char c) { return static_cast<unsigned char>(c) >= 0x81; }
bool is_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_script_word_byte(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '$'; }
bool is_css_word_byte(char c) { return is_letter(c) || is_digit(c) || c == '_' || c == '-'; }

// Where `c` stands in text[from, to), outside double quotes, or npos. The
// characters looked for lie below 0x40, where no second byte of a double-byte
// character does.
size_t find_unquoted(std::string_view text, char c, size_t from, size_t to) {
  bool quoted = false;
  for (size_t i = from; i < to; ++i) {
    if (text[i] == '"') quoted = !quoted;
    else if (text[i] == c && !quoted) return i;
  }
  return std::string_view::npos;
}

void add_site(std::vector<Site>& sites, KeywordTable table, std::string_view line, size_t at, size_t size) {
  if (size == 0) return;
  if (const auto chinese = find_keyword_source(table, line.substr(at, size))) sites.push_back({at, size, *chinese});
}

// The tag table's keys are whole tags: the name between "<" and ">" stands
// for the key without its brackets.
void add_tag_name_site(std::vector<Site>& sites, std::string_view line, size_t at, size_t size) {
  if (size == 0) return;
  const Text tag = "<" + Text(line.substr(at, size)) + ">";
  const auto chinese = find_keyword_source(KeywordTable::html_tag, tag);
  if (chinese && chinese->size() > 2 && chinese->front() == '<' && chinese->back() == '>')
    sites.push_back({at, size, chinese->substr(1, chinese->size() - 2)});
}

// Declarations "property:value;" in line[from, to): the property word before
// each ":", and the value after it, whole or word by word.
void add_css_sites(std::vector<Site>& sites, std::string_view line, size_t from, size_t to) {
  for (size_t pos = from; pos < to;) {
    size_t semi = line.find(';', pos);
    if (semi == std::string_view::npos || semi > to) semi = to;
    const size_t colon = line.substr(0, semi).find(':', pos);
    if (colon != std::string_view::npos) {
      size_t p_end = colon;
      while (p_end > pos && line[p_end - 1] == ' ') --p_end;
      size_t p_start = p_end;
      while (p_start > pos && is_css_word_byte(line[p_start - 1])) --p_start;
      add_site(sites, KeywordTable::css_property, line, p_start, p_end - p_start);
      size_t v_start = colon + 1, v_end = semi;
      const size_t brace = line.substr(0, v_end).find('}', v_start);
      if (brace != std::string_view::npos) v_end = brace;
      while (v_start < v_end && line[v_start] == ' ') ++v_start;
      while (v_end > v_start && line[v_end - 1] == ' ') --v_end;
      if (find_keyword_source(KeywordTable::css_value, line.substr(v_start, v_end - v_start))) {
        add_site(sites, KeywordTable::css_value, line, v_start, v_end - v_start);
      } else {
        for (size_t i = v_start; i < v_end;) {
          if (is_lead(line[i])) {
            i += 2;
          } else if (is_css_word_byte(line[i])) {
            size_t j = i;
            while (j < v_end && is_css_word_byte(line[j])) ++j;
            add_site(sites, KeywordTable::css_value, line, i, j - i);
            i = j;
          } else {
            ++i;
          }
        }
      }
    }
    pos = semi + 1;
  }
}

bool is_style_name(std::string_view name) { return equal_ignoring_ascii_case(name, "style"); }

// One attribute word of a tag, "name=value" or a bare name, at `at`.
void add_attribute_sites(std::vector<Site>& sites, std::string_view line, size_t at, size_t end) {
  const size_t equals = line.substr(0, end).find('=', at);
  if (equals == std::string_view::npos) {
    add_site(sites, KeywordTable::html_attribute, line, at, end - at);
    return;
  }
  add_site(sites, KeywordTable::html_attribute, line, at, equals - at);
  size_t v_start = equals + 1, v_end = end;
  if (v_start < v_end && line[v_start] == '"') {
    ++v_start;
    const size_t quote = line.substr(0, v_end).find('"', v_start);
    v_end = quote == std::string_view::npos ? v_end : quote;
  }
  if (is_style_name(line.substr(at, equals - at))) {
    add_css_sites(sites, line, v_start, v_end);
  } else {
    add_site(sites, KeywordTable::attribute_value, line, v_start, v_end - v_start);
  }
}

// The tags of a tag line: each "<" begins a piece; a piece closed by ">"
// holds a tag name, and after a blank its attributes.
void add_tag_sites(std::vector<Site>& sites, std::string_view line) {
  for (size_t lt = line.find('<'); lt != std::string_view::npos;) {
    const size_t start = lt + 1;
    const size_t next = line.find('<', start);
    const size_t piece_end = next == std::string_view::npos ? line.size() : next;
    lt = next;
    const size_t close = find_unquoted(line, '>', start, piece_end);
    if (close == std::string_view::npos) continue;
    size_t name_end = start;
    while (name_end < close && line[name_end] != ' ') ++name_end;
    add_tag_name_site(sites, line, start, name_end - start);
    // The attributes, split at blanks outside quotes.
    for (size_t at = name_end; at < close;) {
      while (at < close && line[at] == ' ') ++at;
      if (at >= close) break;
      size_t end = find_unquoted(line, ' ', at, close);
      if (end == std::string_view::npos) end = close;
      add_attribute_sites(sites, line, at, end);
      at = end;
    }
  }
}

// The words of a script line outside its strings and comments.
void add_script_sites(std::vector<Site>& sites, std::string_view line) {
  char quote = 0;
  for (size_t i = 0; i < line.size();) {
    const char c = line[i];
    const char next = i + 1 < line.size() ? line[i + 1] : '\0';
    if (is_lead(c)) {
      i += 2;
    } else if (quote) {
      i += c == '\\' ? 2 : 1;
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'' || c == '`') {
      quote = c;
      ++i;
    } else if (c == '/' && next == '/') {
      return;
    } else if (c == '/' && next == '*') {
      const size_t end = line.find("*/", i + 2);
      if (end == std::string_view::npos) return;
      i = end + 2;
    } else if (is_letter(c) || c == '_' || c == '$') {
      size_t j = i;
      while (j < line.size() && is_script_word_byte(line[j])) ++j;
      add_site(sites, KeywordTable::script_word, line, i, j - i);
      i = j;
    } else if (is_digit(c)) {
      while (i < line.size() && is_script_word_byte(line[i])) ++i;
    } else {
      ++i;
    }
  }
}

bool holds_any_case(std::string_view line, std::string_view part) {
  if (part.size() > line.size()) return false;
  for (size_t i = 0; i + part.size() <= line.size(); ++i)
    if (equal_ignoring_ascii_case(line.substr(i, part.size()), part)) return true;
  return false;
}

// Whether the page translator takes the line as a tag line: one that holds
// "<" and ">", and inside a script only a script tag's.
bool is_tag_line(std::string_view line, bool script_mode) {
  if (line.find('<') == std::string_view::npos || line.find('>') == std::string_view::npos) return false;
  if (!script_mode) return true;
  return holds(line, GB("<脚本")) || holds(line, GB("</脚本")) || holds_any_case(line, "<script") ||
         holds_any_case(line, "</script");
}

std::vector<Site> sites_of(std::string_view line, bool script_mode) {
  std::vector<Site> sites;
  if (is_tag_line(line, script_mode)) {
    add_tag_sites(sites, line);
  } else if (script_mode) {
    add_script_sites(sites, line);
  } else if (line.find(':') != std::string_view::npos && line.find(';') != std::string_view::npos) {
    add_css_sites(sites, line, 0, line.size());
  }
  std::sort(sites.begin(), sites.end(), [](const Site& a, const Site& b) { return a.at < b.at; });
  return sites;
}

// The line with the chosen sites replaced.
Text with_sites(std::string_view line, const std::vector<Site>& sites, const std::vector<bool>& chosen) {
  Text out;
  size_t at = 0;
  for (size_t k = 0; k < sites.size(); ++k) {
    if (!chosen[k] || sites[k].at < at) continue;
    out += line.substr(at, sites[k].at - at);
    out += sites[k].chinese;
    at = sites[k].at + sites[k].size;
  }
  out += line.substr(at);
  return out;
}

// A text with its blanks and line ends left out, and in a tag line its
// ASCII letters in one case: what two translations must agree in.
Text reading(std::string_view text, bool any_case) {
  Text out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (is_lead(c) && i + 1 < text.size()) {
      out += c;
      out += text[++i];
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
    if (any_case && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    out += c;
  }
  return out;
}

// Chooses the Chinese lines of the page one after another, keeping the
// page translator's script state as it reads them.
class BackWriter {
 public:
  BackWriter(bool quotes, const OwnFunctionNames& own, bool script = false)
      : quotes_(quotes), own_(own), script_(script) {}

  // Whether `chinese` (one line or several, each without its CR LF, joined
  // by CR LF) compiles to what the English lines `english` say; the script
  // state moves on when it does.
  bool take_if_same(std::string_view chinese, std::string_view english, bool tag_line) {
    bool script = script_;
    Text out;
    for_each_piece_keeping_lines(chinese, [&](std::string_view line) {
      translate_page_line(out, normalise_html_line(line, quotes_), script, own_);
    });
    if (reading(out, tag_line) != reading(normalise_html_line(english, quotes_), tag_line)) return false;
    script_ = script;
    return true;
  }

  // One English line in the Chinese dialect: every site translated back,
  // or, where that does not compile to the line, the line with as many of
  // them as do; nullopt when the line as written does not either (the
  // script state then moves on as the line as written moves it).
  std::optional<Text> line_back(std::string_view english) {
    const bool tag_line = is_tag_line(english, script_);
    const std::vector<Site> sites = sites_of(english, script_);
    std::vector<bool> chosen(sites.size(), true);
    if (!sites.empty()) {
      const Text all = with_sites(english, sites, chosen);
      if (take_if_same(all, english, tag_line)) return all;
    }
    const bool script_before = script_;
    if (!take_if_same(english, english, tag_line)) {
      Text ignored;
      translate_page_line(ignored, normalise_html_line(english, quotes_), script_, own_);
      return std::nullopt;
    }
    if (sites.size() < 2) return Text(english);
    // One site at a time, each kept where the line still compiles to itself.
    std::fill(chosen.begin(), chosen.end(), false);
    Text best(english);
    for (size_t k = 0; k < sites.size(); ++k) {
      chosen[k] = true;
      script_ = script_before;
      Text trial = with_sites(english, sites, chosen);
      if (take_if_same(trial, english, tag_line)) {
        best = std::move(trial);
      } else {
        chosen[k] = false;
      }
    }
    script_ = script_before;
    take_if_same(best, english, tag_line);
    return best;
  }

  bool script() const { return script_; }

 private:
  template <typename F>
  static void for_each_piece_keeping_lines(std::string_view text, F&& f) {
    size_t start = 0;
    for (size_t at; (at = text.find(kLineEnd, start)) != std::string_view::npos; start = at + kLineEnd.size())
      f(text.substr(start, at - start));
    f(text.substr(start));
  }

  bool quotes_;
  const OwnFunctionNames& own_;  // of the page being written
  bool script_ = false;
};

// The lines of `text` as views.
std::vector<std::string_view> lines_of(std::string_view text, const LineIndex& index) {
  std::vector<std::string_view> out;
  out.reserve(static_cast<size_t>(index.size()));
  for (int i = 0; i < index.size(); ++i) out.push_back(index.line(text, i));
  return out;
}

// The translation of the Chinese page line by line: its lines, and for
// each the Chinese line it came from.
struct LineTranslation {
  Text text;
  std::vector<std::string_view> lines;
  std::vector<int> source;      // the Chinese line of each translated line
  std::vector<int> first_line;  // the first translated line of each Chinese line, and one past the last
};

// The own function names that `lines` declare, normalised as `quotes` says.
OwnFunctionNames own_names_of(const std::vector<std::string_view>& lines, bool quotes) {
  OwnFunctionNames names;
  for (const std::string_view line : lines) {
    Text name = own_function_declared_in(line, quotes);
    if (!name.empty()) names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

LineTranslation translate_lines(const std::vector<std::string_view>& chinese, bool quotes) {
  LineTranslation t;
  std::vector<size_t> starts;
  bool script = false;
  const OwnFunctionNames own = own_names_of(chinese, quotes);
  for (const std::string_view line : chinese) {
    starts.push_back(t.text.size());
    translate_page_line(t.text, normalise_html_line(line, quotes), script, own);
  }
  starts.push_back(t.text.size());
  const LineIndex index(t.text);
  t.lines = lines_of(t.text, index);
  t.source.assign(t.lines.size(), 0);
  t.first_line.assign(chinese.size() + 1, static_cast<int>(t.lines.size()));
  for (size_t c = 0, l = 0; c < chinese.size(); ++c) {
    t.first_line[c] = static_cast<int>(l);
    while (l < t.lines.size() && index.start(static_cast<int>(l)) < starts[c + 1]) t.source[l++] = static_cast<int>(c);
  }
  return t;
}

// `own` holds the own function names of the page brought back.
BackTranslation back_with_quotes(const std::vector<std::string_view>& chinese,
                                 const std::vector<std::string_view>& english, bool quotes,
                                 const OwnFunctionNames& own) {
  const LineTranslation before = translate_lines(chinese, quotes);
  const std::vector<int> match = match_lines(before.lines, english);
  BackTranslation back;
  BackWriter writer(quotes, own);
  for (size_t j = 0; j < english.size();) {
    // A Chinese line comes back whole where all its translated lines stand
    // unchanged, in order, in the English page.
    if (const int t = match[j];
        t >= 0 && before.first_line[static_cast<size_t>(before.source[static_cast<size_t>(t)])] == t) {
      const size_t c = static_cast<size_t>(before.source[static_cast<size_t>(t)]);
      const size_t count = static_cast<size_t>(before.first_line[c + 1] - t);
      bool whole = j + count <= english.size();
      for (size_t k = 1; whole && k < count; ++k) whole = match[j + k] == t + static_cast<int>(k);
      if (whole) {
        Text joined;
        for (size_t k = 0; k < count; ++k) {
          if (k) joined += kLineEnd;
          joined += english[j + k];
        }
        if (writer.take_if_same(chinese[c], joined, is_tag_line(english[j], writer.script()))) {
          back.page += chinese[c];
          back.page += kLineEnd;
          j += count;
          continue;
        }
      }
    }
    if (std::optional<Text> line = writer.line_back(english[j])) {
      back.page += *line;
    } else {
      back.page += english[j];
      back.unkept_lines.push_back(static_cast<int>(j) + 1);
    }
    back.page += kLineEnd;
    ++j;
  }
  return back;
}

}  // namespace

BackTranslation translate_page_back(std::string_view chinese_before, std::string_view english_page) {
  if (!chinese_before.empty() && translate_html_page(chinese_before) == english_page) return {Text(chinese_before), {}};
  const LineIndex chinese_index(chinese_before), english_index(english_page);
  const std::vector<std::string_view> chinese = lines_of(chinese_before, chinese_index);
  const std::vector<std::string_view> english = lines_of(english_page, english_index);
  // Typographic quotes are read as ASCII ones in a page that holds a left
  // one: the page brought back decides, so a guess that it proves wrong is
  // made again the other way.
  const Text& left_quote = GB("“");
  bool quotes = holds(chinese_before, left_quote) || holds(english_page, left_quote);
  // The page brought back declares the functions the English page declares,
  // so the calls of each line are read with those names; should it declare
  // others, its lines are written again with its own.
  OwnFunctionNames own = own_names_of(english, quotes);
  BackTranslation back = back_with_quotes(chinese, english, quotes, own);
  if (holds(back.page, left_quote) != quotes) {
    quotes = !quotes;
    own = own_names_of(english, quotes);
    back = back_with_quotes(chinese, english, quotes, own);
  }
  const auto own_of_page = [&](const BackTranslation& b) {
    const LineIndex index(b.page);
    return own_names_of(lines_of(b.page, index), holds(b.page, left_quote));
  };
  if (OwnFunctionNames made = own_of_page(back); made != own) {
    own = std::move(made);
    back = back_with_quotes(chinese, english, quotes, own);
    // Still others: no line is sure to compile to its English line.
    if (own_of_page(back) != own) {
      back.unkept_lines.clear();
      for (size_t j = 0; j < english.size(); ++j) back.unkept_lines.push_back(static_cast<int>(j) + 1);
    }
  }
  // The page ends as the English page ends: without a line end when it has none.
  if (!english_page.empty() && !english_page.ends_with(kLineEnd) && back.page.ends_with(kLineEnd))
    back.page.resize(back.page.size() - kLineEnd.size());
  return back;
}

Text translate_line_back(std::string_view english_line, bool script_mode) {
  const OwnFunctionNames own = own_names_of({english_line}, false);
  BackWriter writer(false, own, script_mode);
  std::optional<Text> line = writer.line_back(english_line);
  return line ? std::move(*line) : Text(english_line);
}

}  // namespace corvane
