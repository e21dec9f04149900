// Short segments for the editor's colouring.
//
// The editor measures the width of its text run by run of one style, and
// keeps the widths of short runs only (under 30 bytes). A long run, such as
// a long comment or a long line of text, is measured anew at every change
// of its line, in proportion to the line's length. cut_long_style_runs cuts
// long runs into short segments by giving a character here and there the
// run's twin style: a style of the same look under another number. Where a
// character becomes a twin depends only on the characters since the last
// one, so an edit changes the segments near it and leaves the others as they
// were, and their kept widths serve again.
#pragma once

#include <string>
#include <string_view>

namespace corvane {

// A style's twin is its number plus this; only styles below it have one.
inline constexpr int kTwinStyleOffset = 128;

// The style a (possibly twin) style stands for.
constexpr int base_style(int style) {
  return style >= kTwinStyleOffset && style < 2 * kTwinStyleOffset ? style - kTwinStyleOffset : style;
}

// `styles` holds one style per byte of `utf8`, which starts where a run
// starts (a line start or a change of style), or, with
// `continues_long_run`, just after a twin character inside a run of 30
// bytes or more, whose segments from there on come out as cutting the whole
// run gives them.
// In every run of one style of 30 bytes or more within a line, characters
// of more than one byte (Chinese ones, say) and blanks become twins, one
// after every eight to twenty-four bytes where the text has them, so that a
// run of Chinese text or of words is cut into segments under 30 bytes. No
// other ASCII character becomes a twin (a Latin letter drawn as a segment
// of its own can be drawn a shade apart from the same letter inside its
// run; a blank draws nothing), so a long run of ASCII without blanks stays
// whole. Line ends and shorter runs stay as they are.
void cut_long_style_runs(std::string_view utf8, std::string& styles, bool continues_long_run = false);

}  // namespace corvane
