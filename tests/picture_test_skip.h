#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace blastyard::testing {

// CI sets CI=true: there a picture test that cannot draw fails, since ctest counts a skip as a pass.
inline bool OnContinuousIntegration() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace blastyard::testing

// Skips a picture test that has no OpenGL display (fails it under CI=true); use it where
// GTEST_SKIP() would go: the test, or its SetUp, returns at once. `why` is streamed.
#define SKIP_PICTURE_TEST_WITHOUT_DISPLAY(why)                               \
  do {                                                                       \
    if (::blastyard::testing::OnContinuousIntegration()) {                   \
      GTEST_FAIL() << why << " (CI=true: picture tests must run, not skip)"; \
    }                                                                        \
    GTEST_SKIP() << why;                                                     \
  } while (false)
