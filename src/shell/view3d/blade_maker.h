#pragma once
// What turns the main window's design into parts that can be made: the
// exports of "Dışa aktar" (the blade and the rotor as STL, the blade as
// STEP, the carving table as CSV) and the 3D view of "Analiz", with the
// blade's shape options they share.

#include "geometry/blade_geometry.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class QMenu;

namespace esintar {

class TForm1;

class BladeMaker : public QObject {
  Q_OBJECT

public:
  /// Adds the export items to `exports` and the 3D view's item to
  /// `analysis`; reads the design through the window's public interface.
  BladeMaker(TForm1 *window, QMenu *exports, QMenu *analysis);

  /// The shape options the exports and the view use.
  const BladeShapeOptions &Options() const { return m_options; }
  void SetOptions(const BladeShapeOptions &options);

  /// The loft of the window's design with the options; throws Error when
  /// there is no blade to loft.
  BladeLoft Loft() const;

  void SaveBladeStl();
  void SaveRotorStl();
  void SaveBladeStep();
  void SaveCarvingCsv();
  /// "Kanat 3B (3D view)…": opens the one 3D view, or raises it.
  void ShowView();
  /// The record's number of blades, for the whole rotor.
  int BladeCount() const;

signals:
  void OptionsChanged();

private:
  /// The model the record was designed with; the chosen one before any design.
  AirfoilModel Model() const;
  void SaveStl(bool rotor);

  TForm1 *m_window;
  BladeShapeOptions m_options;
  /// The 3D view (shell/view3d/blade_view3d.h), made when first shown.
  QPointer<QWidget> m_view;
};

} // namespace esintar
