// Which lines two versions of a text have in common: the lines of the new
// version that stand unchanged in the old one, matched in order.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace corvane {

// For each line of `after`, the index of the line of `before` it is kept
// from, or -1 for a line of its own. The kept lines are equal and in the
// same order in both (the indexes rise). The lines both versions start and
// end with are matched first; between them, lines that occur once in each
// part anchor the match, and a part without such a line that is small
// enough is matched line by line (the longest common sequence). A large
// part without one is left unmatched, so the cost stays near the length
// of the texts.
std::vector<int> match_lines(std::span<const std::string_view> before, std::span<const std::string_view> after);

}  // namespace corvane
