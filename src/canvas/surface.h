#pragma once
// The canvas layer: a raster drawing surface with a pen, a brush and a pen
// position kept between commands, painting pixel-exact lines, rectangles and
// texts on a QImage.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace esintar {

namespace colors {
inline constexpr QRgb Black = 0xff000000;
inline constexpr QRgb White = 0xffffffff;
inline constexpr QRgb Red = 0xffff0000;
inline constexpr QRgb Blue = 0xff0000ff;
inline constexpr QRgb Green = 0xff008000;
} // namespace colors

/// A drawing surface of a fixed size, pixel (0, 0) at the top left, y downwards.
/// Starts white, with a black pen of width 1, a white brush and the pen at (0, 0).
/// Its pixels are made when first read or drawn, and a copy shares them (as
/// QImage does) until one of the two is drawn on: a window's surfaces not yet
/// drawn on take no memory.
class Surface {
public:
  Surface(int width, int height);

  int Width() const;
  int Height() const;
  /// Colour of a pixel inside the surface.
  QRgb Pixel(int x, int y) const;
  const QImage &Image() const;
  /// The pixels to show on screen: Image() once the pixels are made; before,
  /// an image of what they will be (a pending frame drawn) that the surface
  /// does not keep, so that showing a surface not yet drawn on keeps no
  /// pixels.
  QImage ShownImage() const;
  /// A box of pixels of one colour.
  struct Box {
    QRect Place;
    QRgb Color;
  };
  /// Before the pixels are made: the boxes, filled in order, that make
  /// ShownImage() (the white surface and a pending frame), so that a control
  /// can paint them without making an image; empty once the pixels exist.
  std::vector<Box> BlankBoxes() const;

  QRgb PenColor() const;
  void SetPenColor(QRgb color);
  int PenWidth() const;
  void SetPenWidth(int width);
  QRgb BrushColor() const;
  void SetBrushColor(QRgb color);
  QPoint PenPos() const;

  /// Sets the pen position.
  void MoveTo(int x, int y);
  /// Line from the pen position to (x, y), the end point not painted; the pen
  /// then stands at (x, y).
  void LineTo(int x, int y);
  /// Fills left..right-1 x top..bottom-1 with the brush and outlines it with the pen.
  void Rectangle(int left, int top, int right, int bottom);
  /// Rectangle(0, 0, Width(), Height()) with the present pen and brush. On a
  /// surface whose pixels are not made yet it is drawn when they are made, so
  /// that a framed surface not yet shown takes no memory.
  void Frame();
  /// Text (UTF-8) with its top left at (x, y), black on a box in the brush
  /// colour; the pen position moves to (x + text width, y).
  void TextOut(int x, int y, std::string_view text);
  /// Width in pixels of a text in the surface's font.
  int TextWidth(std::string_view text) const;
  /// Height in pixels of a text's box: the font's line height.
  int TextHeight() const;

  bool SavePng(const std::string &path) const;

private:
  /// Pen width as painted: widths below 1 paint as 1.
  int EffectivePenWidth() const;
  /// Fills the pixels left..right x top..bottom (inclusive) that lie inside.
  void FillBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               QRgb color);

  /// The pen and brush of a frame asked for before the pixels were made.
  struct PendingFrame {
    QRgb PenColor;
    int PenWidth;
    QRgb BrushColor;
  };
  /// Draws the pending frame, with the pen and brush it was asked with.
  void DrawPendingFrame(const PendingFrame &frame);

  /// The pixels, made white at their first use.
  QImage &Pixels() const;

  int m_width;
  int m_height;
  mutable QImage m_image;
  /// A frame to draw once the pixels are made (only while m_image is null).
  mutable std::optional<PendingFrame> m_pendingFrame;
  QRgb m_penColor = colors::Black;
  int m_penWidth = 1;
  QRgb m_brushColor = colors::White;
  QPoint m_penPos{0, 0};
};

} // namespace esintar
