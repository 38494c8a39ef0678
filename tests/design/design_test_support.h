#pragma once
// Helpers of the design tests: a view framed as the window frames its
// surfaces at start-up, and the comma as the separator of a test.

#include "design/charts.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

namespace esintar::testing_support {

/// A view whose three surfaces are framed as at start-up.
inline void FrameSurfaces(DesignView &view) {
  view.Image1.Rectangle(0, 0, 249, 169);
  view.Image2.Rectangle(0, 0, 505, 201);
  view.Image3.Rectangle(0, 0, 457, 225);
}

/// Sets "," as the decimal separator for the test and restores the one before it.
class CommaSeparator : public ::testing::Test {
private:
  test::SeparatorScope m_separator{','};
};

} // namespace esintar::testing_support
