#pragma once
// Axis figures beside a chart: a strip of small texts just outside one edge
// of a drawing surface, each at a pixel of the surface along that edge, so
// that a reader can put numbers to the chart's lines without a pixel of the
// chart itself changing. The strip takes no mouse input and scales with the
// window as every control does.

#include <QString>
#include <QWidget>

#include <vector>

namespace esintar {

class AxisFigures : public QWidget {
  Q_OBJECT

public:
  /// Which edge of the surface the strip runs along.
  enum class Edge { Below, Left, Right };
  /// One figure: its text at a pixel of the surface (x below, y beside).
  struct Figure {
    int At = 0;
    QString Text;
    bool operator==(const Figure &) const = default;
  };

  /// A strip `thickness` pixels deep along `edge` of `surface`, on the
  /// surface's parent, reaching `overhang` pixels past the surface's ends
  /// so that a figure at the very end is not cut.
  AxisFigures(QWidget *surface, Edge edge, int thickness, int overhang = 0);

  void SetFigures(std::vector<Figure> figures);
  const std::vector<Figure> &Figures() const { return m_figures; }

  /// Where each figure's text is drawn, in the strip's pixels.
  QRect TextRect(const Figure &figure) const;

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Edge m_edge;
  int m_overhang;
  std::vector<Figure> m_figures;
};

/// A number for an axis figure: at most four significant digits, with the
/// user's decimal separator, and no trailing zeros.
QString FigureText(double value);

} // namespace esintar
