// Fuzzes a polar reader, XFoil's files or CSV files (ESINTAR_CSV_POLAR): any
// text either gives a polar that the table builder takes (points finite,
// angles increasing) or an error that names the file; nothing crashes.

#include "airfoil/airfoil_files.h"
#include "airfoil/own_polar.h"
#include "numbers/error.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char *>(data), size);
  try {
#ifdef ESINTAR_CSV_POLAR
    const esintar::ReynoldsPolar polar = esintar::ReadCsvPolarFile(text, "f.pol", 1e5);
#else
    const esintar::ReynoldsPolar polar = esintar::ReadXfoilPolarFile(text, "f.pol");
#endif
    if (polar.Points.empty() || !(polar.Reynolds > 0.0))
      std::abort();
    for (std::size_t i = 0; i < polar.Points.size(); ++i) {
      const esintar::PolarPoint &p = polar.Points[i];
      if (!std::isfinite(p.Alpha) || !std::isfinite(p.Lift) || !std::isfinite(p.Drag))
        std::abort();
      if (i > 0 && !(p.Alpha > polar.Points[i - 1].Alpha))
        std::abort();
    }
    const esintar::OwnPolarTables tables = esintar::BuildOwnPolarTables(polar);
    if (tables.Drag[0] != 2000 || tables.Lift[1800] != 0)
      std::abort();
  } catch (const esintar::Error &e) {
    if (e.Text().rfind("f.pol", 0) != 0)
      std::abort();
  }
  return 0;
}
