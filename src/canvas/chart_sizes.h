#pragma once
// The sizes of the program's drawing surfaces, in pixels, named once for the
// charts that draw on them and the windows that show them.

namespace esintar {

struct ChartSize {
  int Width = 0;
  int Height = 0;
};

inline constexpr ChartSize kSectionChartSize{249, 169};  ///< Image1, the airfoil section
inline constexpr ChartSize kPlanformChartSize{505, 201}; ///< Image2, planform and blade angles
inline constexpr ChartSize kPolarChartSize{457, 225};    ///< Image3, lift and drag curves
inline constexpr ChartSize kPowerChartSize{505, 225};    ///< Image4, power and torque
inline constexpr ChartSize kStationChartSize{505, 201};  ///< Image5, values along the blade
inline constexpr ChartSize kHiddenChartSize{505, 201};   ///< Image6 and Image7, never shown

} // namespace esintar
