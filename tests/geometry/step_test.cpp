// The blade as a STEP solid: valid for OpenCASCADE, read back by its own
// STEP reader, and of the STL's volume.

#include "geometry/step.h"

#include "support/error_text.h"
#include "support/reference_design.h"
#include "support/separator_scope.h"

#include <gtest/gtest.h>

namespace esintar {
namespace {

TEST(BladeStep, ReadsBackWithTheVolumeOfTheMesh) {
  const test::SeparatorScope comma(',');
  const test::Reference reference;
  // Few points keep the loft quick; the volumes are compared for the same
  // sections.
  BladeShapeOptions options;
  options.OutlinePoints = 40;
  const BladeLoft loft = LoftBlade(reference.Design, kE387, nullptr, options);
  const StepSolid step = BladeStep(loft);
  EXPECT_NE(step.Text.find("FILE_SCHEMA(('AUTOMOTIVE_DESIGN"), std::string::npos);
  EXPECT_NE(step.Text.find("MANIFOLD_SOLID_BREP"), std::string::npos);
  EXPECT_NE(step.Text.find("B_SPLINE_SURFACE"), std::string::npos);
  const double meshMm3 = MeshVolume(BladeMesh(loft)) * 1e9;
  EXPECT_NEAR(step.VolumeMm3, meshMm3, 0.005 * meshMm3);
  EXPECT_NEAR(StepVolumeMm3(step.Text), step.VolumeMm3, 1e-6 * step.VolumeMm3);
}

TEST(BladeStep, TextThatIsNotStepIsRefused) {
  EXPECT_EQ(test::ErrorText([] { (void)StepVolumeMm3("ISO-10303-21;\nnonsense"); }),
            "STEP metni okunamadı");
}

} // namespace
} // namespace esintar
