#pragma once
// The main window: the menu, the five sheets and the design record, wired to
// the program's commands. Each sheet is a class of its own; every command
// runs through RunCommand (shell/command_runner.h).

#include "airfoil/own_airfoil.h"
#include "canvas/surface.h"
#include "design/charts.h"
#include "performance/charts.h"
#include "shell/chart_tips.h"

#include <QMainWindow>

#include <optional>

class QAction;
class QMenu;
class QTabWidget;

namespace esintar {

class AirfoilDataSheet;
class DesignSheet;
class PowerSheet;
class ReynoldsSheet;
class RotorWindow;
class TForm2;
class TableSheet;

class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit TForm1(QWidget *parent = nullptr);
  ~TForm1() override;

  /// The About dialog that "Esintar Hakkında" shows.
  void SetAboutDialog(TForm2 *form2) { m_form2 = form2; }

  /// The design record as the last design or table command left it.
  const BladeDesign &Design() const { return m_design; }
  /// The model chosen in ComboBox1 now: kNoModel (-1) .. kOwnDesign (4).
  int ChosenModel() const;
  /// The model of the last design that finished; kNoModel before the first.
  int DesignedModel() const { return m_designedModel; }
  /// The chosen entry of RadioGroup1: 0 angle of attack, 1 Reynolds number.
  int RadioGroup1ItemIndex() const;

  /// The own airfoil of "Kendi kanat tasarımım", or null while none is loaded.
  const OwnAirfoil *LoadedAirfoil() const { return m_own ? &*m_own : nullptr; }
  /// Loads an own airfoil (one with at least one polar) from the dialog or a
  /// design file, or with nullopt puts it away: the list's entry shows its
  /// name, model 4 reads the tables of its polar nearest the design's
  /// Reynolds number (the entry's old behaviour without one), and
  /// AirfoilChanged follows.
  void SetLoadedAirfoil(std::optional<OwnAirfoil> airfoil);
  /// "Kanat profili…": opens the airfoil dialog (window-modal, not blocking);
  /// its "Tamam" loads the airfoil made there.
  void KanatProfili1Click();

  // The event handlers, under the program's own names.
  void FormCreate();
  void Button1Click();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Button2Click();
  void Image4MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button4Click();
  void Yardm1Click();
  /// "Rotor analizi (BEM)…": opens the one rotor analysis window, or raises it.
  void RotorAnalizi1Click();

signals:
  /// The record changed: "Hesapla ve Göster" or "tablodan kullan" finished.
  void DesignChanged();
  /// An own airfoil was loaded or put away.
  void AirfoilChanged();

protected:
  void changeEvent(QEvent *event) override;

private:
  void BuildMenu();
  void Connect();

  DesignFields DesignFieldsOfControls() const;
  SweepFields SweepFieldsOfControls() const;
  /// What the design command left in the view, onto the widgets.
  void ShowDesignView();
  /// Gives the rotor analysis window, when it is open, the record, the
  /// models and the Gamma text.
  void UpdateRotorWindow();

  BladeDesign m_design;
  DesignView m_view;
  int m_designedModel = kNoModel;
  std::optional<OwnAirfoil> m_own;
  Surface m_image4{kPowerChartSize.Width, kPowerChartSize.Height};
  Surface m_image5{kStationChartSize.Width, kStationChartSize.Height};
  Surface m_image6{kHiddenChartSize.Width, kHiddenChartSize.Height};
  Surface m_image7{kHiddenChartSize.Width, kHiddenChartSize.Height};
  ChartTips m_tips;

  QMenu *Dosya1 = nullptr;
  QMenu *Analiz1 = nullptr;
  QAction *RotorAnalizi1 = nullptr;
  RotorWindow *m_rotorWindow = nullptr;
  QAction *asarmoku1 = nullptr, *asarmkaydet1 = nullptr, *k1 = nullptr, *Yardm1 = nullptr,
          *EsintarHakknda1 = nullptr;
  QAction *KanatProfili1 = nullptr;
  QTabWidget *PageControl1 = nullptr;
  DesignSheet *TabSheet1 = nullptr;
  PowerSheet *TabSheet2 = nullptr;
  ReynoldsSheet *TabSheet3 = nullptr;
  AirfoilDataSheet *TabSheet4 = nullptr;
  TableSheet *TabSheet5 = nullptr;
  TForm2 *m_form2 = nullptr;
};

} // namespace esintar
