// Names for the cases of parameterised tests, so that each case runs, fails
// and is filtered under a name of its own ("CodeSync.Resize/Chinese").
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "codegen/records.h"

namespace corvane::testing {

// Names a case after its parameter's `name` member (ASCII letters, digits
// and "_" only, as test names must be).
struct ByName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// The page's two modes, for a test that runs once in each.
inline constexpr PageMode kPageModes[] = {PageMode::chinese, PageMode::english};

inline std::string mode_name(const ::testing::TestParamInfo<PageMode>& info) {
  return info.param == PageMode::chinese ? "Chinese" : "English";
}

}  // namespace corvane::testing
