/*
 * Turns an airfoil model's number into the name shown for it, or an empty view outside the list.
 */
#include "airfoil/airfoil.h"

#include <array>

namespace esintar {

std::string_view ModelName(AirfoilModel model) {
  static constexpr std::array<std::string_view, kOwnDesign + 1> kNames = {
      "Düz Plaka", "E387", "FX63-137", "SD 2030", "Kendi kanat tasarımım"};
  if (model < kFlatPlate || model > kOwnDesign)
    return {};
  return kNames[static_cast<std::size_t>(model)];
}

} // namespace esintar
