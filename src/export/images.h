#pragma once
// The charts as PNG files with their exact pixels.

#include <array>
#include <string>
#include <string_view>

class QImage;
class QString;

namespace esintar {

class Surface;

/// The file names of the five charts, in the order Image1 to Image5.
inline constexpr std::array<std::string_view, 5> kChartFileNames = {
    "1-kanat-kesiti.png", "2-kanat-plani.png", "3-kaldirma-surukleme.png", "4-devir-guc.png",
    "5-istasyonlar.png"};

/// Writes an image as a PNG file atomically. Throws Error naming the file and
/// the reason.
void SavePngFile(const QImage &image, const QString &path);

/// Writes the five charts Image1 to Image5 into `folder` under
/// kChartFileNames, pixel for pixel. Throws Error at the first file that
/// cannot be written.
void SaveChartsPng(const std::array<const Surface *, 5> &charts, const QString &folder);

} // namespace esintar
