#pragma once
// The worked example's record: E387 designed by the design command itself
// from the default texts, for the tests of the layers and windows that rate
// a designed blade.

#include "design/charts.h"
#include "support/separator_scope.h"

namespace esintar::test {

/// The default E387 design. The texts are read with the comma they are
/// written with, whatever separator the test runs under; every default reads
/// the same either way but Gamma's "0,25". Another `gamma` (with a comma)
/// designs the blade for it: "0,622", which the rotor window's Gamma button
/// gives for the default blade, makes one that works at its design λ.
inline BladeDesign WorkedExample(const std::string &gamma = FieldDefaults::Gamma(',')) {
  const SeparatorScope comma(',');
  DesignFields fields;
  fields.Model = kE387;
  fields.Gamma = gamma;
  BladeDesign design;
  DesignView view;
  Button1Click(fields, design, view);
  return design;
}

} // namespace esintar::test
