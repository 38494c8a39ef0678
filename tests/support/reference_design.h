#pragma once
// The worked example as the commands themselves make it: the default E387
// design and the sweep fields of its analysis sheet, for tests that compare
// what the window shows with what the commands draw.

#include "design/charts.h"
#include "performance/performance.h"
#include "support/surfaces.h"

namespace esintar::test {

/// The default E387 design, made by the design command itself, with the
/// analysis surfaces framed as the window frames them at start.
struct Reference {
  BladeDesign Design;
  DesignView View;
  Surface Image4 = FramedSurface(505, 225);
  Surface Image5 = FramedSurface(505, 201);

  Reference() {
    DesignFields fields;
    fields.Model = 1;
    fields.Gamma = "0,25";
    esintar::Button1Click(fields, Design, View);
  }
};

/// The sweep fields of the default texts, for E387.
inline SweepFields DefaultSweep() {
  SweepFields fields;
  fields.Model = 1;
  fields.Gamma = "0,25";
  return fields;
}

} // namespace esintar::test
