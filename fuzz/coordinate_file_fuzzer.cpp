// Fuzzes the outline reader and the NACA generator: any text either gives an
// outline of finite points that the checks accept, or an error that names the
// file; nothing crashes.

#include "airfoil/airfoil_files.h"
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
    const esintar::AirfoilOutline outline = esintar::ReadCoordinateFile(text, "f.dat");
    if (outline.Points.size() < esintar::kMinimumOutlinePoints)
      std::abort();
    for (const esintar::AirfoilPoint &p : outline.Points)
      if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        std::abort();
  } catch (const esintar::Error &e) {
    if (e.Text().rfind("f.dat", 0) != 0)
      std::abort();
  }
  try {
    const esintar::AirfoilOutline naca = esintar::NacaFourDigit(text.substr(0, 8));
    for (const esintar::AirfoilPoint &p : naca.Points)
      if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        std::abort();
  } catch (const esintar::Error &e) {
    if (e.Text().rfind("NACA", 0) != 0)
      std::abort();
  }
  return 0;
}
