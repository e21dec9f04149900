// Shared helpers for the translator tests: cases are written in UTF-8 and
// converted to GB2312 before they are run.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "common/text.h"

namespace corvane::testing {

struct Case {
  const char* input;     // UTF-8
  const char* expected;  // UTF-8
};

// Runs `translate` over every case and compares the GB2312 bytes exactly.
inline void expect_cases(const std::function<Text(std::string_view)>& translate, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const Text input = gb(c.input);
    ASSERT_TRUE(input.size() || !*c.input) << "unconvertible test input: " << c.input;
    const Text got = translate(input);
    EXPECT_EQ(got, gb(c.expected)) << "input:    «" << c.input << "»\n"
                                   << "expected: «" << c.expected << "»\n"
                                   << "got:      «" << utf8(got) << "»";
  }
}

}  // namespace corvane::testing
