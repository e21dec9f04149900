// Names for the cases of parameterised tests, so that each case runs, fails
// and is filtered under a name of its own ("CodeSync.Resize/Chinese"), and
// the dialects that cases name.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "codegen/records.h"
#include "model/dialect.h"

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

// The dialect a case names ("HTML", "CSS" ...); nullopt for "" (no
// document) and any other name.
inline std::optional<Dialect> dialect_named(std::string_view name) {
  const DialectFacts* facts = find_dialect(name);
  return facts ? std::optional(facts->dialect) : std::nullopt;
}

}  // namespace corvane::testing
