#include "study/compared_designs.h"

#include "numbers/error.h"

namespace esintar {

ComparedCurves StudyCompared(const RotorStudyInputs &settings, const ComparedDesign &design) {
  ComparedCurves curves;
  curves.Name = design.Name;
  RotorStudyInputs inputs = settings;
  inputs.Design = design.Design;
  inputs.DesignedModel = design.Model;
  inputs.ChosenModel = design.Model;
  inputs.Own = design.Own;
  // The simple model is the current design's comparison, not the others'.
  inputs.Gamma.reset();
  if (const std::string refusal = RotorStudyRefusal(inputs); !refusal.empty()) {
    curves.Failure = refusal;
    return curves;
  }
  try {
    const RotorStudyResult result = StudyRotor(inputs, inputs.Design.TipSpeedRatio);
    curves.Curve = result.Curve;
    curves.SpeedCurve = result.SpeedCurve;
    try {
      curves.Energy = StudyEnergy(inputs, result);
    } catch (const Error &) {
      // The curves stand; the energy is left out, as the window leaves out
      // the current design's when its fields do not allow one.
    }
  } catch (const Error &e) {
    curves.Failure = e.Text();
  }
  return curves;
}

} // namespace esintar
