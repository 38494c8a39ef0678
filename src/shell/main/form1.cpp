#include "shell/main/form1.h"

#include "airfoil/own_polar.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "shell/about/form2.h"
#include "shell/common/command_runner.h"
#include "shell/common/image_control.h"
#include "shell/common/on_demand.h"
#include "shell/common/regional_settings.h"
#include "shell/common/sheet_controls.h"
#include "shell/common/window_font.h"
#include "shell/help/guide_window.h"
#include "shell/main/axis_figures.h"
#include "shell/main/design_sheet.h"
#include "shell/main/form1_accessibility.h"
#include "shell/main/hidden_sheets.h"
#include "shell/main/power_sheet.h"
#include "shell/main/screen_fit.h"
#include "shell/main/sheet_tabs.h"
#include "shell/main/table_sheet.h"
#include "shell/view3d/blade_maker.h"
#include "xfoil/reynolds_choice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeySequence>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QWindow>

namespace esintar {

namespace {

/// The station numbers under the charts along the blade: station k of 100
/// at x = 5 (k - 1).
std::vector<AxisFigures::Figure> StationFigures() {
  std::vector<AxisFigures::Figure> stations;
  for (const int k : {1, 20, 40, 60, 80, 100})
    stations.push_back({5 * (k - 1), QString::number(k)});
  return stations;
}

// The check boxes were placed for a box close to its caption; with the
// toolkit's wider gap "Grafiği maksimum değeri =" would run under Edit9.
class CheckBoxStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    if (metric == PM_CheckBoxLabelSpacing)
      return 2;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent) {
  // The default texts are written with the separator the user reads numbers with.
  ReadRegionalSettings();

  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Esintar"));
  setFont(WindowFont());

  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(738, 491);
  setCentralWidget(client);

  PageControl1 = new SheetTabs(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, 738, 491);
  // Each sheet is made inside the tabs so that its captions take the window's
  // font when they are sized. The first frame shows only the first sheet:
  // the others get their controls in CompleteWindow.
  {
    const WindowFontAsDefault fieldsInWindowFont;
    TabSheet1 = new DesignSheet(m_view, PageControl1);
  }
  m_tabSheet2 = new PowerSheet(PageControl1);
  m_tabSheet3 = new ReynoldsSheet(PageControl1);
  m_tabSheet4 = new AirfoilDataSheet(PageControl1);
  m_tabSheet5 = new TableSheet(PageControl1);
  m_tabSheet2->BeforeFirstShown = [this] { CompleteWindow(); };
  m_tabSheet5->BeforeFirstShown = [this] { CompleteWindow(); };
  PageControl1->addTab(TabSheet1, QStringLiteral("Kanat Özellikleri"));
  PageControl1->addTab(m_tabSheet2, QStringLiteral("Devir-Güç eğrileri"));
  PageControl1->addTab(m_tabSheet3, QStringLiteral("Reynolds/Stall"));
  PageControl1->addTab(m_tabSheet4, QStringLiteral("TabSheet4"));
  PageControl1->addTab(m_tabSheet5, QStringLiteral("sayılar"));
  PageControl1->setTabVisible(2, false);
  PageControl1->setTabVisible(3, false);
  // A disabled sheet keeps its tab and shows its contents; only its
  // controls take no input.
  m_tabSheet2->setEnabled(false);
  m_tabSheet5->setEnabled(false);
  PageControl1->setCurrentIndex(0);

  // Figures beside the charts, outside their surfaces (those of the power
  // sheet come with its controls).
  using Edge = AxisFigures::Edge;
  m_twistFigures = new AxisFigures(TabSheet1->Image2, Edge::Left, 36, 0);
  // The blade angle, one pixel a degree with 0° on row 111.
  m_twistFigures->SetFigures(
      {{21, QStringLiteral("90°")}, {61, QStringLiteral("50°")}, {111, QStringLiteral("0°")}});
  m_twistStationFigures = new AxisFigures(TabSheet1->Image2, Edge::Below, 14, 20);
  m_twistStationFigures->SetFigures(StationFigures());
  // The angle of attack, two pixels a degree from 0° at x = 228.
  m_polarFigures = new AxisFigures(TabSheet1->Image3, Edge::Below, 7, 20);
  m_polarFigures->SetFigures({{48, QStringLiteral("\u221290°")},
                              {228, QStringLiteral("0°")},
                              {408, QStringLiteral("90°")}});

  BuildMenu();
  Connect();
  // A design file dropped on the window opens.
  setAcceptDrops(true);

  m_checkBoxStyle = new CheckBoxStyle;
  m_checkBoxStyle->setParent(this);
  for (QCheckBox *box : TabSheet1->findChildren<QCheckBox *>())
    box->setStyle(m_checkBoxStyle);

  // The window keeps the size of its client area and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(80, 74);
  ScrollWhenTheScreenIsSmaller(this);

  FormCreate();
  // The keyboard starts in the first field of the design, as the tab order does.
  TabSheet1->Edit1->setFocus(Qt::OtherFocusReason);
}

TForm1::~TForm1() = default;

void TForm1::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  // The rest of the window is built once its first frame is on the screen.
  if (!m_complete && windowHandle())
    windowHandle()->installEventFilter(this);
}

bool TForm1::eventFilter(QObject *watched, QEvent *event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && windowHandle()->isExposed()) {
    // The window paints and puts its frame on the screen first; the rest is
    // built before control returns to the event loop, so that no input and
    // no other event finds it missing.
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    CompleteWindow();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::CompleteWindow() const {
  if (!m_complete)
    const_cast<TForm1 *>(this)->BuildRemainingSheets();
}

PowerSheet *TForm1::TabSheet2() const {
  CompleteWindow();
  return m_tabSheet2;
}

ReynoldsSheet *TForm1::TabSheet3() const {
  CompleteWindow();
  return m_tabSheet3;
}

AirfoilDataSheet *TForm1::TabSheet4() const {
  CompleteWindow();
  return m_tabSheet4;
}

TableSheet *TForm1::TabSheet5() const {
  CompleteWindow();
  return m_tabSheet5;
}

void TForm1::BuildRemainingSheets() {
  m_complete = true;
  if (windowHandle())
    windowHandle()->removeEventFilter(this);
  m_tabSheet2->BeforeFirstShown = nullptr;
  m_tabSheet5->BeforeFirstShown = nullptr;
  {
    const WindowFontAsDefault fieldsInWindowFont;
    m_tabSheet2->Build(m_image4, m_image5);
    m_tabSheet3->Build(m_image6, m_image7);
    m_tabSheet4->Build();
    m_tabSheet5->Build();
  }

  using Edge = AxisFigures::Edge;
  m_speedFigures = new AxisFigures(m_tabSheet2->Image4, Edge::Below, 7, 20);
  m_stationScaleFigures = new AxisFigures(m_tabSheet2->Image5, Edge::Right, 26, 0);
  m_stationFigures = new AxisFigures(m_tabSheet2->Image5, Edge::Below, 7, 20);
  m_stationFigures->SetFigures(StationFigures());
  const struct {
    AxisFigures *strip;
    const char *object, *name, *description;
  } strips[] = {
      {m_speedFigures, "SpeedFigures", "Devir sayıları",
       "rotor speeds under the power chart, revolutions per minute"},
      {m_stationScaleFigures, "StationScaleFigures", "İstasyon grafiğinin ölçeği",
       "the station chart's scale: the angle of attack in degrees, 0° ten rows under the black "
       "line, or the Reynolds number"},
      {m_stationFigures, "StationFigures", "İstasyon numaraları", "station numbers, 1 to 100"},
      {m_twistFigures, "TwistFigures", "Burulma açıları", "blade angles in degrees"},
      {m_twistStationFigures, "TwistStationFigures", "İstasyon numaraları",
       "station numbers, 1 to 100"},
      {m_polarFigures, "PolarFigures", "Saldırı açıları", "angles of attack in degrees"},
  };
  for (const auto &strip : strips) {
    strip.strip->setObjectName(QString::fromLatin1(strip.object));
    strip.strip->setAccessibleName(QString::fromUtf8(strip.name));
    strip.strip->setAccessibleDescription(QString::fromUtf8(strip.description));
  }

  ConnectRemainingSheets();
  m_tips.ShowOn(TabSheet1->Image2, TabSheet1->Image3, m_tabSheet2->Image4, m_tabSheet2->Image5);
  for (QWidget *sheet : {static_cast<QWidget *>(m_tabSheet2), static_cast<QWidget *>(m_tabSheet3)})
    for (QCheckBox *box : sheet->findChildren<QCheckBox *>())
      box->setStyle(m_checkBoxStyle);

  NameMainWindow(this);
  WatchForChanges(this);
  MarkSaved();
}

void TForm1::BuildMenu() {
  Dosya1 = menuBar()->addMenu(QStringLiteral("Dosya"));
  Dosya1->setObjectName(QStringLiteral("Dosya1"));
  Yeni1 = Dosya1->addAction(QStringLiteral("Yeni (new)"));
  Yeni1->setObjectName(QStringLiteral("Yeni1"));
  Yeni1->setShortcut(QKeySequence::New);
  asarmoku1 = Dosya1->addAction(QStringLiteral("Tasarım oku"));
  asarmoku1->setObjectName(QStringLiteral("asarmoku1"));
  asarmkaydet1 = Dosya1->addAction(QStringLiteral("Tasarım kaydet"));
  asarmkaydet1->setObjectName(QStringLiteral("asarmkaydet1"));
  asarmoku1->setShortcut(QKeySequence::Open);
  asarmkaydet1->setShortcut(QKeySequence::Save);
  FarkliKaydet1 = Dosya1->addAction(QStringLiteral("Farklı kaydet… (save as)"));
  FarkliKaydet1->setObjectName(QStringLiteral("FarkliKaydet1"));
  FarkliKaydet1->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
  SonDosyalar1 = Dosya1->addMenu(QStringLiteral("Son dosyalar (recent)"));
  SonDosyalar1->setObjectName(QStringLiteral("SonDosyalar1"));
  connect(SonDosyalar1, &QMenu::aboutToShow, this, &TForm1::FillRecentMenu);
  FillRecentMenu();
  DisaAktar1 = Dosya1->addMenu(QStringLiteral("Dışa aktar"));
  DisaAktar1->setObjectName(QStringLiteral("DisaAktar1"));
  KanatTablosuCsv1 = DisaAktar1->addAction(QStringLiteral("Kanat tablosu (CSV)…"));
  KanatTablosuCsv1->setObjectName(QStringLiteral("KanatTablosuCsv1"));
  GucEgrisiCsv1 = DisaAktar1->addAction(QStringLiteral("Güç eğrisi (CSV)…"));
  GucEgrisiCsv1->setObjectName(QStringLiteral("GucEgrisiCsv1"));
  GrafiklerPng1 = DisaAktar1->addAction(QStringLiteral("Grafikler (PNG)…"));
  GrafiklerPng1->setObjectName(QStringLiteral("GrafiklerPng1"));
  KaliplariYazdir1 = Dosya1->addAction(QStringLiteral("Kalıpları yazdır (PDF)…"));
  KaliplariYazdir1->setObjectName(QStringLiteral("KaliplariYazdir1"));
  KanatProfili1 = Dosya1->addAction(QStringLiteral("Kanat profili…"));
  KanatProfili1->setObjectName(QStringLiteral("KanatProfili1"));
  k1 = Dosya1->addAction(QStringLiteral("Çıkış"));
  k1->setObjectName(QStringLiteral("k1"));
  k1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  Analiz1 = menuBar()->addMenu(QStringLiteral("Analiz"));
  Analiz1->setObjectName(QStringLiteral("Analiz1"));
  RotorAnalizi1 = Analiz1->addAction(QStringLiteral("Rotor analizi (BEM)…"));
  RotorAnalizi1->setObjectName(QStringLiteral("RotorAnalizi1"));
  EnIyiKanat1 = Analiz1->addAction(QStringLiteral("En iyi kanat (optimum rotor)…"));
  EnIyiKanat1->setObjectName(QStringLiteral("EnIyiKanat1"));
  // The blade's files and its 3D view: their own items at the menus' ends.
  new BladeMaker(this, DisaAktar1, Analiz1);
  Yardm1 = menuBar()->addAction(QStringLiteral("Esintar Hakkında"));
  Yardm1->setObjectName(QStringLiteral("Yardm1"));
  EsintarHakknda1 = menuBar()->addAction(QString());
  EsintarHakknda1->setObjectName(QStringLiteral("EsintarHakknda1"));
  // After the items as they stand, so that each keeps its place.
  Yardim1 = menuBar()->addAction(QStringLiteral("Yardım"));
  Yardim1->setObjectName(QStringLiteral("Yardim1"));
  Yardim1->setShortcut(QKeySequence::HelpContents);
}

void TForm1::Connect() {
  connect(asarmoku1, &QAction::triggered, this, &TForm1::asarmoku1Click);
  connect(asarmkaydet1, &QAction::triggered, this, &TForm1::asarmkaydet1Click);
  connect(FarkliKaydet1, &QAction::triggered, this, &TForm1::FarkliKaydet1Click);
  connect(Yeni1, &QAction::triggered, this, &TForm1::Yeni1Click);
  connect(KanatTablosuCsv1, &QAction::triggered, this, &TForm1::KanatTablosuCsv1Click);
  connect(GucEgrisiCsv1, &QAction::triggered, this, &TForm1::GucEgrisiCsv1Click);
  connect(GrafiklerPng1, &QAction::triggered, this, &TForm1::GrafiklerPng1Click);
  connect(KaliplariYazdir1, &QAction::triggered, this, &TForm1::KaliplariYazdir1Click);
  connect(k1, &QAction::triggered, this, &QWidget::close);
  connect(KanatProfili1, &QAction::triggered, this, &TForm1::KanatProfili1Click);
  connect(Yardm1, &QAction::triggered, this, &TForm1::Yardm1Click);
  connect(Yardim1, &QAction::triggered, this, [this] { ShowGuide(this, GuideTopic::MainWindow); });
  connect(RotorAnalizi1, &QAction::triggered, this, &TForm1::RotorAnalizi1Click);
  connect(EnIyiKanat1, &QAction::triggered, this, &TForm1::EnIyiKanat1Click);
  // The rotor analysis follows the design, the list's choice, the own airfoil
  // and Gamma at once.
  connect(this, &TForm1::DesignChanged, this, &TForm1::UpdateRotorWindow);
  connect(TabSheet1->ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::UpdateRotorWindow);
  connect(TabSheet1->ComboBox1, &QComboBox::currentIndexChanged, this,
          &TForm1::ShowChosenAirfoilTip);
  connect(this, &TForm1::AirfoilChanged, this, &TForm1::UpdateRotorWindow);
  connect(TabSheet1->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
}

void TForm1::ConnectRemainingSheets() {
  connect(m_tabSheet2->Edit13, &QLineEdit::textChanged, this, &TForm1::UpdateRotorWindow);
  connect(m_tabSheet2->ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
  connect(m_tabSheet2->ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
  connect(m_tabSheet2->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(m_tabSheet2->Image4, &ImageControl::MouseDown, this, &TForm1::Image4MouseDown);
  connect(m_tabSheet5->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

int TForm1::ChosenModel() const { return TabSheet1->ComboBox1->currentIndex(); }

int TForm1::RadioGroup1ItemIndex() const { return TabSheet2()->RadioGroup1ItemIndex(); }

void TForm1::FormCreate() {
  // Framed and blank: each surface makes its pixels when first drawn on (the
  // controls show a blank one without keeping any), so that no chart takes
  // memory before it is drawn. The station chart and the two hidden ones
  // start as Image2 does.
  static_assert(kStationChartSize.Width == kPlanformChartSize.Width &&
                kStationChartSize.Height == kPlanformChartSize.Height &&
                kHiddenChartSize.Width == kPlanformChartSize.Width &&
                kHiddenChartSize.Height == kPlanformChartSize.Height);
  for (Surface *surface : {&m_view.Image1, &m_view.Image2, &m_view.Image3, &m_image4})
    surface->Frame();
  for (Surface *surface : {&m_image5, &m_image6, &m_image7})
    *surface = m_view.Image2;
  // The other sheets' images show their surfaces as they are when built.
  for (ImageControl *image : {TabSheet1->Image1, TabSheet1->Image2, TabSheet1->Image3})
    image->update();
}

DesignFields TForm1::DesignFieldsOfControls() const {
  DesignFields fields;
  TabSheet1->ReadInto(fields);
  fields.Gamma = TabSheet2()->Edit13->text().toStdString();
  fields.Own = LoadedAirfoil();
  return fields;
}

void TForm1::SetLoadedAirfoil(std::optional<OwnAirfoil> airfoil) {
  m_outlineOnly.reset();
  if (airfoil && airfoil->Polars.empty()) {
    if (!airfoil->Coordinates.empty())
      m_outlineOnly = std::move(airfoil);
    airfoil.reset();
  }
  m_own = std::move(airfoil);
  const QString entry = ViewText(ModelName(kOwnDesign));
  const QString text = m_own ? entry + QStringLiteral(" (") + QString::fromStdString(m_own->Name) +
                                   QStringLiteral(")")
                             : entry;
  TabSheet1->ComboBox1->setItemText(kOwnDesign, text);
  // The list is too narrow for a long name: its tooltip shows it whole, as
  // plain text whatever the file named the airfoil.
  TabSheet1->ComboBox1->setItemData(kOwnDesign, m_own ? Qt::convertFromPlainText(text) : QVariant(),
                                    Qt::ToolTipRole);
  ShowChosenAirfoilTip();
  // For a record shaped with another model, model 4's sweeps read the polar
  // nearest the design that the fields describe now; a record shaped with an
  // own airfoil keeps its own polar.
  DesignFields fields = DesignFieldsOfControls();
  fields.Model = kOwnDesign;
  m_ownPolar = DesignPolar(fields).Own;
  emit AirfoilChanged();
}

void TForm1::ShowChosenAirfoilTip() {
  QComboBox *list = TabSheet1->ComboBox1;
  list->setToolTip(list->itemData(list->currentIndex(), Qt::ToolTipRole).toString());
}

void TForm1::KanatProfili1Click() {
  // The default Reynolds numbers come from the last design at the wind speed
  // and Gamma typed now; fields that are not numbers leave the standard three.
  const auto value = [](const QString &text) {
    const auto number = NumberOrNothing(text.toStdString());
    return number ? static_cast<double>(number->Value()) : 0.0;
  };
  const std::vector<double> reynolds = DefaultReynoldsNumbers(
      m_design, value(TabSheet1->Edit3->text()), value(TabSheet2()->Edit13->text()));
  // The dialog comes from the program's module, made at its first use.
  RunCommand(this, {.Command = [&] {
               OnDemand().OpenAirfoilDialog(
                   reynolds, LoadedAirfoil(), this,
                   [this](OwnAirfoil airfoil) { SetLoadedAirfoil(std::move(airfoil)); });
             }});
}

SweepFields TForm1::SweepFieldsOfControls() const {
  SweepFields fields;
  fields.Model = ChosenModel();
  fields.Own = m_design.Polar.Own ? m_design.Polar.Own : m_ownPolar;
  fields.BladeCount = TabSheet1->Edit4->text().toStdString();
  TabSheet2()->ReadInto(fields);
  return fields;
}

void TForm1::ShowDesignView() {
  TabSheet5()->Show(m_view.Table);
  TabSheet2()->ShowDesignSpeed(m_view.DesignSpeedCaption);
  if (m_view.AnalysisSheetsEnabled) {
    TabSheet2()->setEnabled(true);
    TabSheet5()->setEnabled(true);
  }
}

void TForm1::Button1Click() {
  int model = kNoModel;
  const bool finished =
      RunCommand(this, {.Command =
                            [&] {
                              // The grid may hold texts typed since the last run; a run
                              // that stops early leaves them standing.
                              TabSheet5()->ReadInto(m_view.Table);
                              const DesignFields fields = DesignFieldsOfControls();
                              model = fields.Model;
                              esintar::Button1Click(fields, m_design, m_view);
                            },
                        .Show = [this] { ShowDesignView(); },
                        .Surfaces = {TabSheet1->Image1, TabSheet1->Image2, TabSheet1->Image3}});
  if (finished) {
    m_designedModel = model;
    m_tips.DesignDrawn(model, m_design);
    emit DesignChanged();
  } else {
    m_tips.DesignFailed();
  }
}

void TForm1::ScrollBar1Change() {
  TabSheet2()->Edit6->setText(
      QString::fromStdString(IntegerText(TabSheet2()->ScrollBar1->value())));
  if (TabSheet2()->CheckBox1->isChecked())
    Button2Click();
}

void TForm1::ScrollBar2Change() {
  TabSheet2()->Edit7->setText(
      QString::fromStdString(IntegerText(TabSheet2()->ScrollBar2->value())));
  if (TabSheet2()->CheckBox1->isChecked())
    Button2Click();
}

void TForm1::Button2Click() {
  const bool finished =
      RunCommand(this, {.Command =
                            [this] {
                              const SweepFields fields = SweepFieldsOfControls();
                              const SweepResult sweep =
                                  esintar::Button2Click(fields, m_design, m_image4);
                              m_tips.SweepDrawn(fields, sweep);
                              m_lastSweep = sweep;
                              m_lastSweepMaxSpeed = Store(ParseNumber(fields.MaxSpeed));
                              ShowSpeedFigures(m_lastSweepMaxSpeed);
                            },
                        .Surfaces = {TabSheet2()->Image4}});
  if (!finished)
    m_tips.SweepFailed();
}

void TForm1::Image4MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  // Every button does the same, whatever the shift state.
  const bool finished = RunCommand(this, {.Command =
                                              [this, x, y] {
                                                const SweepFields fields = SweepFieldsOfControls();
                                                const ChartPress press = esintar::Image4MouseDown(
                                                    fields, m_design, m_image4, m_image5, x, y);
                                                m_tips.PressDrawn(fields, m_design, press);
                                                m_lastSweep = press.Sweep;
                                                m_lastSweepMaxSpeed =
                                                    Store(ParseNumber(fields.MaxSpeed));
                                                ShowSpeedFigures(m_lastSweepMaxSpeed);
                                                ShowStationChartFigures(fields.StationChart);
                                              },
                                          .Surfaces = {TabSheet2()->Image4, TabSheet2()->Image5}});
  if (!finished)
    m_tips.SweepFailed();
}

void TForm1::ShowSpeedFigures(double maxSpeedRpm) {
  // The sweep's speed i of 100 is drawn at x = 5 i: a figure every tenth.
  std::vector<AxisFigures::Figure> figures;
  if (maxSpeedRpm > 0.0)
    for (int j = 0; j <= 10; ++j)
      figures.push_back({50 * j, FigureText(maxSpeedRpm * j / 10)});
  m_speedFigures->SetFigures(std::move(figures));
}

void TForm1::ShowStationChartFigures(int chart) {
  std::vector<AxisFigures::Figure> figures;
  if (chart == 0) {
    // One pixel a degree, 0° on row 111 (ten degrees under the black line).
    for (const int degrees : {100, 50, 0, -50, -80})
      figures.push_back({111 - degrees, FigureText(degrees) + QStringLiteral("°")});
  } else if (chart == 1) {
    // 20 pixels per 100 000, 0 on row 201.
    const char *const texts[] = {"0", "200k", "400k", "600k", "800k", "1M"};
    for (int j = 0; j <= 5; ++j)
      figures.push_back({201 - 40 * j, QString::fromLatin1(texts[j])});
  }
  m_stationScaleFigures->SetFigures(std::move(figures));
}

void TForm1::Button4Click() {
  const bool finished = RunCommand(this, {.Command = [this] {
                                     TabSheet5()->ReadInto(m_view.Table);
                                     esintar::Button4Click(m_view.Table, m_design);
                                   }});
  if (finished)
    emit DesignChanged();
}

void TForm1::RotorAnalizi1Click() {
  // Opening the window changes no design: a saved one stays saved.
  const bool saved = !IsModified();
  if (!m_rotorWindow) {
    // A window of its own, owned by the main window, so that it closes with it.
    if (!RunCommand(this, {.Command = [this] {
                      m_rotorWindow = OnDemand().MakeRotorWindow(this, [this](const QString &text) {
                        TabSheet2()->Edit13->setText(text);
                      });
                    }}))
      return;
    WatchForChanges(m_rotorWindow);
    // The settings of the file last opened, if any, come with the design.
    m_rotorSettingsPending = m_rotorSettings.has_value();
  }
  UpdateRotorWindow();
  if (saved)
    MarkSaved();
  m_rotorWindow->show();
  m_rotorWindow->raise();
  m_rotorWindow->activateWindow();
}

QWidget *TForm1::RotorWindowWidget() const { return m_rotorWindow; }

void TForm1::UpdateRotorWindow() {
  // While a design file is put onto the window, its fields change one by
  // one; the rotor window follows once, when the whole design is in place.
  if (!m_rotorWindow || m_showingDocument)
    return;
  RotorWindow::Source source;
  source.Design = m_design;
  source.DesignedModel = m_designedModel;
  source.ChosenModel = ChosenModel();
  if (const OwnAirfoil *own = LoadedAirfoil())
    source.Own = *own;
  source.GammaText = TabSheet2()->Edit13->text();
  if (m_rotorSettingsPending) {
    m_rotorSettingsPending = false;
    const RotorWindowSettings none;
    OnDemand().FollowDesign(*m_rotorWindow, source, m_rotorSettings ? &*m_rotorSettings : &none);
  } else {
    OnDemand().FollowDesign(*m_rotorWindow, source, nullptr);
  }
}

void TForm1::Yardm1Click() {
  if (!m_form2)
    return;
  m_form2->show();
  RunCommand(this, {.Command = [this] {
               m_form2->MediaPlayer1.SetFileName(SoundFilePath());
               m_form2->MediaPlayer1.Open();
               m_form2->MediaPlayer1.Play();
             }});
}

void TForm1::changeEvent(QEvent *event) {
  if (event->type() == QEvent::LocaleChange)
    ReadRegionalSettings();
  QMainWindow::changeEvent(event);
}

} // namespace esintar
