#include "translate/script_translator.h"

#include <vector>

#include "translate/keyword_tables.h"
#include "translate/split_walk.h"

namespace corvane {
namespace {

using translate_detail::begins_with;
using translate_detail::ends_with;
using translate_detail::for_each_piece;
using translate_detail::piece_closed;
using translate_detail::Pieces;
using translate_detail::split_keeping_remainder;
using translate_detail::split_pieces;

constexpr std::string_view kLineEnd = "\r\n";

// The declaration keyword with the blank that ends it.
const Text& declaration_keyword() { return GB("变量 "); }

// `word` looked up trimmed: the row's value, or the word as written.
Text translate_word(std::string_view word) {
  auto value = lookup_keyword(KeywordTable::script_word, trim_spaces(word));
  return value ? *value : Text(word);
}

// True when the text's leading keyword, after any indentation, is the
// declaration keyword; a keyword inside a word («我的变量») does not count.
bool is_declaration(std::string_view text) {
  return begins_with(trim_leading_spaces(text), declaration_keyword());
}

// The declaration with its leading keyword replaced by "var".
Text declare_with_var(std::string_view text) {
  const Text body = trim_leading_spaces(text);
  const size_t indent = text.size() - body.size();
  // The keyword is four bytes; its blank stays.
  return Text(text.substr(0, indent)) + "var" + body.substr(declaration_keyword().size() - 1);
}

bool holds_operator(std::string_view text) {
  return holds(text, "+") || holds(text, "-") || holds(text, GB("×")) || holds(text, GB("÷"));
}

// One ";"-separated statement of a call line's part; `part_has_brace` tells
// whether the whole part holds "{".
Text translate_call_statement(std::string_view s, bool part_has_brace) {
  if (is_declaration(s)) return declare_with_var(trim_leading_spaces(s));
  if (holds(s, ".")) {
    if (!part_has_brace) {
      // An argument closed on this statement, «a.b)»: translated as a target,
      // its ")" kept. Anything else (a member after a call, an assignment)
      // is translated word by word so that nothing of it is lost.
      if (ends_with(s, ")")) return translate_script_call_target(s.substr(0, s.size() - 1)) + ")";
      return translate_script_expression(s);
    }
    if (holds_operator(s)) return translate_script_expression(s);
    const int dot = search_text(s, ".");
    return Text(s.substr(0, static_cast<size_t>(dot - 1))) + "." +
           translate_script_call_target(s.substr(static_cast<size_t>(dot)));
  }
  return Text(s);
}

}  // namespace

Text translate_script_block(std::string_view text) {
  const Text trimmed = trim_spaces(text);
  Text out;
  out.reserve(trimmed.size() + trimmed.size() / 4);
  for_each_piece(trimmed, kLineEnd, [&](std::string_view line) {
    const bool paren_open = holds(line, "("), paren_close = holds(line, ")");
    const bool declaration = is_declaration(line);
    if (declaration && !paren_open && !paren_close) {
      out += (holds(line, ".") && holds(line, ";")) ? translate_script_expression(line) : declare_with_var(line);
    } else if (paren_open && paren_close) {
      out += translate_script_call_line(line);
    } else if (!declaration) {
      out += translate_script_expression(line);
    } else {
      out += line;  // a declaration with one kind of parenthesis only
    }
    out += kLineEnd;
  });
  return out;
}

Text translate_script_expression(std::string_view expression) {
  const std::vector<Text> parts = split_at_delimiter(expression, ".");
  Text out;
  for (size_t i = 0; i < parts.size(); ++i) {
    const Text trimmed = trim_spaces(parts[i]);
    if (holds(trimmed, " ")) {
      out += translate_script_words(parts[i]);
    } else {
      auto value = lookup_keyword(KeywordTable::script_word, trimmed);
      out += value ? *value : parts[i];
    }
    if (i + 1 < parts.size()) out += ".";
  }
  return out;
}

Text translate_script_words(std::string_view part) {
  const std::vector<Text> words = split_keeping_remainder(part, " ");
  Text out;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) out += " ";
    out += translate_word(words[i]);
  }
  return out;
}

Text translate_script_call_line(std::string_view line) {
  const std::vector<Text> parts = split_keeping_remainder(line, "(");
  Text out = translate_script_call_target(parts[0]);
  out += "(";
  for (size_t k = 1; k < parts.size(); ++k) {
    const Text& part = parts[k];
    if (k >= 2) out += "(";
    if (!holds(part, ";")) {
      out += part;  // not translated
      continue;
    }
    const bool brace = holds(part, "{");
    const Pieces statements = split_pieces(part, ";");
    const size_t m = statements.items.size();
    for (size_t j = 0; j < m; ++j) {
      const Text& s = statements.items[j];
      const bool closed = piece_closed(statements, j);
      out += translate_call_statement(s, brace);
      // Each statement gets back the ";" that ended it, except a last plain
      // statement that opens a block.
      const bool opens_block = j + 1 == m && !is_declaration(s) && !holds(s, ".") && holds(s, "{");
      if (closed && !opens_block) out += ";";
    }
  }
  return out;
}

Text translate_script_call_target(std::string_view text) {
  // The trimmed text only chooses the case and is the single word looked up;
  // the words are cut from the text as given, so an indented line keeps its
  // leading blanks (they become empty words, which translate to nothing).
  const Text t = trim_spaces(text);
  const bool blank = holds(t, " "), dot = holds(t, ".");
  if (blank && dot) {
    // The words before the first ".", then the member after it as one word.
    const auto first_dot = static_cast<size_t>(search_text(text, "."));
    Text out;
    for_each_piece(text.substr(0, first_dot - 1), " ", [&](std::string_view word) {
      out += translate_word(word);
      out += " ";
    });
    out = trim_trailing_spaces(out);
    out += ".";
    out += translate_word(text.substr(first_dot));
    return out;
  }
  if (dot || blank) {
    const std::string_view separator = dot ? "." : " ";
    Text out;
    bool first = true;
    for_each_piece(text, separator, [&](std::string_view word) {
      if (!first) out += separator;
      first = false;
      out += translate_word(word);
    });
    return out;
  }
  auto value = lookup_keyword(KeywordTable::script_word, t);
  return value ? *value : Text(text);
}

}  // namespace corvane
