// The kept GB2312 text of an editor, followed through the editor's changes,
// held to a whole read: after any sequence of insertions and deletions
// (lone CR and LF made, split and joined among them), whole texts told and
// program patches, with or without reads between, the text read is what
// converting the editor's whole text gives, and the changes taken turn the
// text taken before into it.
#include "common/kept_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "common/changes_fit.h"
#include "common/string_editor.h"

namespace corvane {
namespace {

using testing::changes_fault;
using testing::kept_text_fault;
using testing::patch_lines;
using testing::StringEditor;

// One edit of a case: `text` inserted at `at`, or (text empty) the bytes
// from `at` to `to` deleted; or, with `read`, the text read and held to the
// whole.
struct Step {
  long at = 0;
  long to = 0;
  std::string text;
  bool read = false;
};
Step insert(long at, std::string text) { return {at, at, std::move(text), false}; }
Step erase(long from, long to) { return {from, to, "", false}; }
const Step kRead{0, 0, "", true};

// Pages where the editor's lines and the text's part: each is read once
// set, then edited, with reads where the case has them; and again with a
// read after every step.
TEST(KeptText, ReadsAsTheWholeTextWhereLoneCrAndLfAreMadeSplitOrJoined) {
  struct Case {
    const char* what;
    std::string page;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a CR inserted at 1, then an LF at 2, no read between", "ab\r\ncd\r\n", {insert(1, "\r"), insert(2, "\n")}},
      {"an LF inserted, then a CR before it", "ab\r\ncd\r\n", {insert(1, "\n"), insert(1, "\r")}},
      // b CR X LF c: the three lines selected and cut, the page saved, the
      // cut undone, X deleted, the page saved.
      {"the lines of b CR X LF c cut, read, put back, X deleted",
       "a\r\nb\rX\nc\r\nd\r\n",
       {erase(3, 8), kRead, insert(3, "b\rX\nc"), erase(5, 6), kRead}},
      {"the same with the line end of c cut",
       "a\r\nb\rX\nc\r\nd\r\n",
       {erase(3, 10), kRead, insert(3, "b\rX\nc\r\n"), erase(5, 6), kRead}},
      {"a deletion joining a lone CR to a lone LF", "a\rX\nb\r\n", {erase(2, 3)}},
      {"a lone CR and a lone LF inserted apart, the bytes between deleted",
       "ab\r\ncd\r\n",
       {insert(1, "\r"), kRead, insert(2, "x\n"), kRead, erase(2, 3)}},
      {"an insertion between a CR and its LF", "ab\r\ncd\r\n", {insert(3, "x")}},
      {"a line end inserted between a CR and its LF", "ab\r\ncd\r\n", {insert(3, "\r\n")}},
      {"a deletion ending between a CR and its LF", "ab\r\ncd\r\n", {erase(1, 3)}},
      {"a deletion starting between a CR and its LF", "ab\r\ncd\r\n", {erase(3, 5)}},
      {"a CR and an LF typed as a line end, one after the other", "ab\r\ncd\r\n", {insert(5, "\r"), insert(6, "\n")}},
      {"an LF typed behind a CR at the end", "ab\r", {insert(3, "\n")}},
      {"a CR typed and deleted", "ab\r\ncd\r\n", {insert(1, "\r"), erase(1, 2), insert(4, "\n")}},
      // 丂 乗 亐 are 81 40, 81 5C, 81 7E in GB2312 (GBK): the second byte of
      // each is ASCII.
      {"lone breaks among Chinese characters and second bytes that are ASCII",
       "丂乗亐\r\n文字\r\n",
       {insert(3, "\r"), insert(4, "\n乗"), erase(8, 11), insert(16, "\n"), insert(16, "\r")}},
  };
  for (const Case& c : cases) {
    for (const bool read_every_step : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (read_every_step ? ", read after every step" : ""));
      KeptText kept;
      StringEditor editor(kept);
      editor.set(c.page);
      ASSERT_EQ(kept_text_fault(kept, editor), "");
      for (size_t k = 0; k < c.steps.size(); ++k) {
        const Step& s = c.steps[k];
        if (!s.text.empty()) editor.insert(s.at, s.text);
        else if (!s.read) editor.erase(s.at, s.to);
        if (s.read || read_every_step) {
          ASSERT_EQ(kept_text_fault(kept, editor), "") << "step " << k;
        }
      }
      EXPECT_EQ(kept_text_fault(kept, editor), "");
    }
  }
}

// Random edits at random places of small pages: text of CR LF, Chinese
// characters and characters whose second byte is ASCII inserted and
// deleted, a lone CR or LF inserted (often a few bytes from the last edit,
// as typing goes on at the caret, so that they meet and join) and taken out
// again, whole texts set and told, program patches of whole lines; one to
// several edits between two reads, several reads between two takes of the
// changes. A fifth of the reads or more follow the edits line by line: those
// are what is held to the whole read.
TEST(KeptText, ReadsAsTheWholeTextAfterRandomEdits) {
  const std::vector<std::string> pieces = {"\r\n", "文字", "a", " ", "丂乗亐", "<按钮>", "x\\"};
  std::mt19937 random(7);
  const auto below = [&random](size_t n) { return static_cast<size_t>(random() % n); };
  const auto run = [&](size_t most) {
    std::string s;
    for (size_t k = below(most + 1); k > 0; --k) s += pieces[below(pieces.size())];
    return s;
  };
  const auto lines = [&](size_t most) {
    std::string s;
    for (size_t k = below(most + 1); k > 0; --k) s += run(3) + "\r\n";
    return s;
  };
  int reads = 0, reads_of_lines = 0;
  for (int round = 0; round < 400; ++round) {
    KeptText kept;
    StringEditor editor(kept);
    long last = 0;
    const auto somewhere = [&] {
      const long near = last + static_cast<long>(below(5)) - 2;
      last = editor.character_start(below(2) ? near : static_cast<long>(below(editor.utf8().size() + 1)));
      // Mostly not inside a CR LF, as a caret never is.
      if (editor.byte_at(last - 1) == '\r' && editor.byte_at(last) == '\n' && below(4)) --last;
      return last;
    };
    const std::vector<std::function<void()>> edits = {
        [&] { editor.insert(somewhere(), run(3)); },
        [&] { editor.insert(somewhere(), below(2) ? "\r" : "\n"); },
        [&] {
          const long a = somewhere(), b = somewhere();
          editor.erase(std::min(a, b), std::max(a, b));
        },
        [&] {
          const long a = somewhere();
          editor.erase(a, editor.character_start(a + 1 + static_cast<long>(below(3))));
        },
        [&] {  // the first lone CR or LF taken out
          const std::string& t = editor.utf8();
          for (size_t i = 0; i < t.size(); ++i)
            if ((t[i] == '\r' && t.compare(i, 2, "\r\n") != 0) || (t[i] == '\n' && (i == 0 || t[i - 1] != '\r')))
              return editor.erase(static_cast<long>(i), static_cast<long>(i) + 1);
        },
        [&] { editor.set(lines(60)); },
        [&] { kept.remember(gb(editor.utf8())); },
        [&] { patch_lines(kept, editor, static_cast<int>(below(20)), static_cast<int>(below(4)), lines(2)); },
    };
    editor.set(lines(60));
    if (below(2)) kept.text(editor);
    std::optional<Text> taken;
    for (int step = 0; step < 60; ++step) {
      const size_t which = below(edits.size());
      edits[which]();
      if (below(3) == 0) continue;  // several edits between two reads
      ASSERT_EQ(kept_text_fault(kept, editor), "") << "round " << round << " step " << step << " edit " << which;
      ++reads;
      if (kept.bytes_read() < editor.utf8().size()) ++reads_of_lines;
      if (below(2) == 0) continue;  // several reads between two takes
      const std::optional<std::vector<SpanChange>> changes = kept.take_changes(editor);
      const Text now = *kept.text(editor);
      if (changes && taken) {
        ASSERT_EQ(changes_fault(*taken, now, *changes), "") << "round " << round;
      }
      taken = now;
    }
  }
  EXPECT_GT(5 * reads_of_lines, reads) << reads_of_lines << " of " << reads;
}

// A key typed into a large page, a line end typed, a line deleted: the read
// converts the lines the edit reached, not the page.
TEST(KeptText, AnEditConvertsOnlyTheLinesItReached) {
  std::string page;
  for (int i = 0; i < 2000; ++i) page += "<定义元素 身份=标签" + std::to_string(i) + ">文字</定义元素>\r\n";
  KeptText kept;
  StringEditor editor(kept);
  editor.set(page);
  kept.text(editor);
  const long at = editor.line_start(1000) + 1;  // after the "<"
  struct Case {
    const char* what;
    std::function<void()> edit;
  };
  const Case cases[] = {
      {"a letter", [&] { editor.insert(at, "w"); }},
      {"a Chinese character", [&] { editor.insert(at, "字"); }},
      {"a line end", [&] { editor.insert(at, "\r\n"); }},
      {"a line deleted", [&] { editor.erase(editor.line_start(1000), editor.line_start(1001)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.edit();
    ASSERT_EQ(kept_text_fault(kept, editor), "");
    EXPECT_LT(kept.bytes_read(), 300u);
  }
}

}  // namespace
}  // namespace corvane
