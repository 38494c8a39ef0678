// Fuzzes the design file reader: any bytes either give a document that
// writes back and reads again as the same text, or the reader's error naming
// the file, and never crash. A document's own airfoil then goes on as the
// program takes it: into the tables of its polars, the coefficients between
// them and the rotor analysis of the document's blade, which must give finite
// numbers or the rotor layer's error.

#include "airfoil/own_polar.h"
#include "document/design_document.h"
#include "numbers/error.h"
#include "rotor/rotor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {

void Finite(const esintar::LiftAndDrag &coefficients) {
  if (!std::isfinite(coefficients.Lift) || !std::isfinite(coefficients.Drag))
    std::abort();
}

void AnalyseOwnAirfoil(const esintar::DesignDocument &document) {
  const esintar::OwnAirfoil &own = *document.Airfoil;
  if (own.Polars.empty())
    return;
  for (const esintar::ReynoldsPolar &polar : own.Polars)
    (void)esintar::BuildOwnPolarTables(polar);
  const auto polars = std::make_shared<const esintar::ReynoldsPolars>(own);
  for (const double alpha : {-135.0, -90.0, -12.3, 0.0, 7.25, 90.0, 400.0})
    for (const double reynolds : {std::nan(""), -1e5, 0.0, 1e5, HUGE_VAL})
      Finite(polars->At(alpha, reynolds));
  for (const esintar::ReynoldsPolar &polar : own.Polars)
    Finite(polars->At(5.0, polar.Reynolds));

  const esintar::BladeDesign &design = document.Design;
  esintar::OperatingPoint point;
  point.RotorSpeed = design.TipSpeedRatio * point.WindSpeed / design.Radius;
  try {
    const esintar::RotorResult result = esintar::AnalyseRotor(
        esintar::BladeOf(design, 0.0),
        [polars](double alpha, double reynolds) { return polars->At(alpha, reynolds); }, point);
    if (!std::isfinite(result.Power) || !std::isfinite(result.Thrust))
      std::abort();
  } catch (const esintar::Error &) {
    // A blade or state the rotor layer cannot take is refused with its text.
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  esintar::DesignDocument document;
  try {
    document = esintar::ParseDesignDocument(text, "f.esintar");
  } catch (const esintar::Error &e) {
    if (e.Text().rfind("Tasarım dosyası \"f.esintar\" açılamadı: ", 0) != 0)
      std::abort();
    return 0;
  }
  // Whatever was read is written in full and reads back to the same text.
  const std::string written = esintar::DesignDocumentText(document);
  const std::string again =
      esintar::DesignDocumentText(esintar::ParseDesignDocument(written, "f.esintar"));
  if (again != written)
    std::abort();
  if (document.Airfoil)
    AnalyseOwnAirfoil(document);
  esintar::RewriteSeparator(document, document.Separator == ',' ? '.' : ',');
  return 0;
}
