#pragma once
// The main window: the menu, the five sheets and the design record, wired to
// the program's commands. Each sheet is a class of its own; every command
// runs through RunCommand (shell/command_runner.h).

#include "airfoil/own_airfoil.h"
#include "canvas/surface.h"
#include "design/charts.h"
#include "performance/charts.h"
#include "shell/main/chart_tips.h"
#include "study/rotor_settings.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QShowEvent;
class QStyle;
class QTabWidget;

namespace esintar {

struct DesignDocument;
struct OwnAirfoil;
struct OwnPolarTables;
class AirfoilDataSheet;
class AxisFigures;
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
  /// "En iyi kanat (optimum rotor)…": opens the one optimum-rotor window, or
  /// raises it (shell/main/form1_blades.cpp).
  void EnIyiKanat1Click();
  /// The design fields as the controls hold them now.
  DesignFields CurrentDesignFields() const { return DesignFieldsOfControls(); }
  /// Takes a blade made by one of the blade methods (the optimum rotor, the
  /// simplified or optimised blade): its radius, λ, blade count, angle and
  /// lift into the record, its chords and blade angles into the results
  /// table and from there, as "tablodan kullan" takes them, into the record;
  /// then redraws the design charts from the record and unticks "açıları
  /// hesapla" and "genişlikleri hesapla", so that the next design keeps the
  /// blade. Shows the error box and returns false when it cannot.
  bool TakeBlade(const BladeDesign &blade);

  // The file actions of "Dosya" (shell/form1_files.cpp).
  void asarmoku1Click(); ///< "Tasarım oku": asks for a design file and opens it
  /// "Tasarım kaydet": saves to the file the design came from (asking for a
  /// name when it has none, or when that file's folder cannot be written).
  void asarmkaydet1Click();
  void FarkliKaydet1Click(); ///< "Farklı kaydet…": asks for a file name and saves
  /// "Yeni": the window as it starts, once unsaved changes are saved or let go.
  void Yeni1Click();
  /// Opens a design file from "Son dosyalar", once unsaved changes are saved
  /// or let go.
  void OpenRecentFile(const QString &path);
  /// Whether the window holds changes that its design file (or the window as
  /// it started) does not.
  bool IsModified() const;
  /// Asks what to do with unsaved changes, if there are any, and saves them
  /// when told; true when the design may now be replaced or closed.
  bool MaySetDesignAside();
  void KanatTablosuCsv1Click();
  void GucEgrisiCsv1Click();
  void GrafiklerPng1Click();
  void KaliplariYazdir1Click();
  /// Opens a design file: checks all of it and redraws its charts first, then
  /// restores the fields, choices, record, table and label, enables the
  /// analysis sheets as the design would, clears Image4 and Image5 and names
  /// the file in the title. When the file cannot be read or checked, shows
  /// the error box and changes nothing. Returns true when the design was opened.
  bool OpenDesignFile(const QString &path);
  /// Saves the window's design to `path` atomically; shows the error box and
  /// returns false when it cannot.
  bool SaveDesignFile(const QString &path);

signals:
  /// The record changed: "Hesapla ve Göster" or "tablodan kullan" finished.
  void DesignChanged();
  /// An own airfoil was loaded or put away.
  void AirfoilChanged();

protected:
  void changeEvent(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void dragEnterEvent(QDragEnterEvent *event) override;
  void dropEvent(QDropEvent *event) override;

private:
  void BuildMenu();
  void Connect();
  void ConnectRemainingSheets();
  /// Builds what the first frame does not show: the controls of sheets 2 to
  /// 5 and what goes with them (their wiring, the accessibility texts and
  /// tab order of the whole window, the watch for changes). Runs once: at the
  /// first access to those sheets (through TabSheet2() … TabSheet5()), before
  /// one of them is first shown, or as soon as the window's first frame is
  /// on the screen, whichever comes first.
  void CompleteWindow() const;
  void BuildRemainingSheets();
  /// The sheets, with their controls built.
  PowerSheet *TabSheet2() const;
  ReynoldsSheet *TabSheet3() const;
  AirfoilDataSheet *TabSheet4() const;
  TableSheet *TabSheet5() const;
  /// The airfoil list's tooltip: the chosen entry's whole text where it is
  /// longer than the list is wide (the own airfoil's name).
  void ShowChosenAirfoilTip();

  DesignFields DesignFieldsOfControls() const;
  SweepFields SweepFieldsOfControls() const;
  /// What the design command left in the view, onto the widgets.
  void ShowDesignView();
  /// Gives the rotor analysis window, when it is open, the record, the
  /// models and the Gamma text.
  void UpdateRotorWindow();
  /// The design as the window holds it, for the design file.
  DesignDocument DocumentOfWindow() const;
  /// A document that has been read and drawn, onto the window.
  void ShowDocument(const DesignDocument &document, const DesignView &view);
  /// The rotor analysis window as a widget; nullptr before it is first opened.
  QWidget *RotorWindowWidget() const;
  /// Where a file dialog starts: beside the design file, else in the folder
  /// last used or the user's documents; for a file to write, never in a
  /// folder that cannot be written (the installed examples).
  QString SuggestedPath(const QString &fileName, bool forWriting = true) const;
  /// The text the window's design would be saved as; empty when it cannot be.
  std::string SavedText() const;
  /// The window as it is now counts as saved.
  void MarkSaved();
  /// The title: the design file's name, marked with "*" while modified.
  void ShowTitle();
  /// Watches the window's controls so that the title follows each change.
  void WatchForChanges(QWidget *root);
  /// Opens a file after asking about unsaved changes.
  void OpenAfterAsking(const QString &path);
  /// The recent files into "Son dosyalar".
  void FillRecentMenu();

  /// The rotor speeds of the last sweep under the power chart; cleared
  /// with the chart.
  void ShowSpeedFigures(double maxSpeedRpm);
  /// The station chart's scale beside it, for the chart drawn (0 angle of
  /// attack, 1 Reynolds number; -1 none).
  void ShowStationChartFigures(int chart);

  BladeDesign m_design;
  DesignView m_view;
  int m_designedModel = kNoModel;
  std::optional<OwnAirfoil> m_own;
  /// An own airfoil opened with an outline but no polars yet: nothing can
  /// be computed with it, but the next save keeps it.
  std::optional<OwnAirfoil> m_outlineOnly;
  /// The loaded airfoil's polar nearest the design the fields described when
  /// it was loaded: model 4's tables for a record not shaped with an own polar.
  std::shared_ptr<const OwnPolarTables> m_ownPolar;
  Surface m_image4{kPowerChartSize.Width, kPowerChartSize.Height};
  Surface m_image5{kStationChartSize.Width, kStationChartSize.Height};
  Surface m_image6{kHiddenChartSize.Width, kHiddenChartSize.Height};
  Surface m_image7{kHiddenChartSize.Width, kHiddenChartSize.Height};
  ChartTips m_tips;
  /// The figures beside the charts: the power chart's rotor speeds, the
  /// station chart's scale and stations, the twist chart's angles and
  /// stations, the polar chart's angles of attack.
  AxisFigures *m_speedFigures = nullptr, *m_stationScaleFigures = nullptr,
              *m_stationFigures = nullptr, *m_twistFigures = nullptr,
              *m_twistStationFigures = nullptr, *m_polarFigures = nullptr;

  QMenu *Dosya1 = nullptr;
  QMenu *Analiz1 = nullptr;
  QAction *RotorAnalizi1 = nullptr;
  /// The RotorWindow, made on first use (shell/common/on_demand.h).
  QWidget *m_rotorWindow = nullptr;
  QAction *EnIyiKanat1 = nullptr;
  /// The optimum-rotor window (an OptimumDialog, from the program's module).
  QWidget *m_optimumDialog = nullptr;
  /// Kept from an opened file: the optimum-rotor window's settings (for the
  /// window when it opens, and for the next save while it is not open).
  std::optional<std::map<std::string, std::string, std::less<>>> m_optimumSettings;
  QAction *asarmoku1 = nullptr, *asarmkaydet1 = nullptr, *k1 = nullptr, *Yardm1 = nullptr,
          *EsintarHakknda1 = nullptr;
  QAction *KanatProfili1 = nullptr;
  /// "Yardım" (F1): the guide of the main window.
  QAction *Yardim1 = nullptr;
  QAction *Yeni1 = nullptr, *FarkliKaydet1 = nullptr;
  QMenu *SonDosyalar1 = nullptr;
  /// The design file's text when it was last opened or saved (or of the
  /// window at start); what IsModified compares with.
  std::string m_savedText;
  bool m_titleQueued = false;
  QTabWidget *PageControl1 = nullptr;
  DesignSheet *TabSheet1 = nullptr;
  // Sheets 2 to 5 exist from the start, their controls only once
  // CompleteWindow has run: reach them through TabSheet2() … TabSheet5().
  PowerSheet *m_tabSheet2 = nullptr;
  ReynoldsSheet *m_tabSheet3 = nullptr;
  AirfoilDataSheet *m_tabSheet4 = nullptr;
  TableSheet *m_tabSheet5 = nullptr;
  bool m_complete = false;
  QStyle *m_checkBoxStyle = nullptr;
  TForm2 *m_form2 = nullptr;

  QMenu *DisaAktar1 = nullptr;
  QAction *KanatTablosuCsv1 = nullptr, *GucEgrisiCsv1 = nullptr, *GrafiklerPng1 = nullptr,
          *KaliplariYazdir1 = nullptr;
  /// The design file last opened or saved; empty before.
  QString m_designFile;
  /// The last sweep that finished and its highest rotor speed (rpm).
  std::optional<SweepResult> m_lastSweep;
  double m_lastSweepMaxSpeed = 0.0;
  /// Kept from an opened file: the rotor analysis window's settings (for the
  /// window when it opens, and for the next save while it is not open).
  std::optional<RotorWindowSettings> m_rotorSettings;
  /// The rotor window takes m_rotorSettings with the next design it follows.
  bool m_rotorSettingsPending = false;
  /// A design file is being put onto the window's controls.
  bool m_showingDocument = false;
};

} // namespace esintar
