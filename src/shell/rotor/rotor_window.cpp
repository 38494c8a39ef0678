#include "shell/rotor/rotor_window.h"

#include "files/files.h"

#include "airfoil/own_polar.h"
#include "export/csv.h"
#include "export/widget_images.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "performance/performance.h"
#include "shell/common/command_runner.h"
#include "shell/common/file_dialogs.h"
#include "shell/rotor/rotor_accessibility.h"
#include "shell/rotor/velocity_triangle.h"

#include <QCheckBox>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace esintar {

namespace {

constexpr double kPiValue = std::numbers::pi;
constexpr double kDegreesPerRadian = 180.0 / kPiValue;
/// Points of each curve over λ and over rotor speed.
constexpr int kCurvePoints = 100;
/// Slider steps over the λ range.
constexpr int kSliderSteps = 1000;
/// The station whose triangle is shown first: three quarters of the span,
/// where a blade does much of its work.
constexpr int kFirstTriangleStation = 75;

QString ModelCaption(int model) {
  const std::string_view name = esintar::ModelName(model);
  if (name.empty())
    return QStringLiteral("seçilmedi");
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

/// The value of a field by the program's number rules.
double FieldValue(const QLineEdit *field) {
  return ParseNumber(field->text().toStdString()).ToDouble();
}

struct ChartParts {
  QChart *Chart;
  QValueAxis *X;
  QValueAxis *Y;
};

/// A locale whose decimal point is the program's separator, for the charts'
/// axis labels.
QLocale ChartLocale() {
  QLocale locale =
      DecimalSeparator() == ',' ? QLocale(QLocale::Turkish, QLocale::Turkey) : QLocale::c();
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  return locale;
}

ChartParts MakeChart(const QString &title, const QString &xTitle, const QString &yTitle) {
  auto *chart = new QChart;
  chart->setLocalizeNumbers(true);
  chart->setLocale(ChartLocale());
  chart->setTitle(title);
  chart->legend()->setAlignment(Qt::AlignBottom);
  chart->setMargins(QMargins(4, 4, 4, 4));
  auto *x = new QValueAxis;
  x->setTitleText(xTitle);
  auto *y = new QValueAxis;
  y->setTitleText(yTitle);
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  return {chart, x, y};
}

QLineSeries *AddSeries(QChart *chart, QValueAxis *x, QValueAxis *y, const QString &name,
                       const QColor &color, Qt::PenStyle style = Qt::SolidLine, int width = 2) {
  auto *series = new QLineSeries;
  series->setName(name);
  series->setPen(QPen(color, width, style));
  chart->addSeries(series);
  series->attachAxis(x);
  series->attachAxis(y);
  return series;
}

QLineEdit *AddField(QGridLayout *grid, int row, int column, const QString &caption,
                    const QString &objectName, const QString &text) {
  auto *label = new QLabel(caption);
  auto *field = new QLineEdit(text);
  field->setObjectName(objectName);
  field->setMaximumWidth(90);
  label->setBuddy(field);
  grid->addWidget(label, row, column);
  grid->addWidget(field, row, column + 1);
  return field;
}

/// A range that holds [least, most] and the values; where the values go
/// beyond it, a little more, but never beyond [floor, ceiling].
std::pair<double, double> RangeOf(const QList<QPointF> &points, double least, double most,
                                  double floor, double ceiling) {
  double low = least, high = most;
  for (const QPointF &p : points) {
    low = std::min(low, p.y());
    high = std::max(high, p.y());
  }
  const double pad = 0.05 * (high - low);
  if (low < least)
    low -= pad;
  if (high > most)
    high += pad;
  return {std::max(floor, low), std::min(ceiling, high)};
}

/// A round step for about five ticks over a span.
double NiceStep(double span) {
  const double raw = span / 5;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / magnitude;
  return (f < 1.5 ? 1.0 : f < 3.0 ? 2.0 : f < 7.0 ? 5.0 : 10.0) * magnitude;
}

/// An axis over [low, high] with ticks on round multiples; `widen` moves the
/// ends out to ticks (for value axes; a λ or speed axis keeps its ends).
void SetAxis(QValueAxis *axis, double low, double high, bool widen) {
  if (!(high > low))
    high = low + 1;
  const double step = NiceStep(high - low);
  if (widen) {
    low = std::floor(low / step) * step;
    high = std::ceil(high / step) * step;
  }
  // A few fixed ticks while range and interval change: with dynamic ticks, a
  // wide new range under the old narrow interval (or the reverse) would lay
  // out millions of tick items before the second setting arrives.
  axis->setTickType(QValueAxis::TicksFixed);
  axis->setRange(low, high);
  axis->setTickAnchor(0.0);
  axis->setTickInterval(step);
  axis->setTickType(QValueAxis::TicksDynamic);
  const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
  axis->setLabelFormat(QStringLiteral("%.%1f").arg(decimals));
}

void SetNiceRange(QValueAxis *axis, double low, double high) { SetAxis(axis, low, high, true); }

} // namespace

void ClickableChartView::mousePressEvent(QMouseEvent *event) {
  if (event->button() == Qt::LeftButton && chart() && !chart()->series().isEmpty()) {
    const QPointF value = chart()->mapToValue(event->position(), chart()->series().constFirst());
    emit Clicked(value);
  }
  QChartView::mousePressEvent(event);
}

RotorWindow::RotorWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RotorWindow"));
  setWindowTitle(QStringLiteral("Rotor analizi (BEM)"));
  BuildControls();
  resize(1000, 760);
  Recompute(false);
  NameRotorWindow(this);
}

RotorWindow::~RotorWindow() = default;

QString RotorWindow::Text(double value, int digits) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

void RotorWindow::BuildControls() {
  auto *layout = new QVBoxLayout(this);
  m_message = new QLabel;
  m_message->setObjectName(QStringLiteral("RotorMessage"));
  m_message->setWordWrap(true);
  QFont bold = m_message->font();
  bold.setBold(true);
  m_message->setFont(bold);
  layout->addWidget(m_message);

  auto *fields = new QGridLayout;
  const QString sep = QString(QChar(DecimalSeparator()));
  m_windSpeed = AddField(fields, 0, 0, QStringLiteral("Rüzgâr hızı (wind, m/s)"),
                         QStringLiteral("WindSpeedEdit"), QStringLiteral("8"));
  m_lambdaFrom = AddField(fields, 0, 2, QStringLiteral("λ en az (from)"),
                          QStringLiteral("LambdaFromEdit"), QStringLiteral("0") + sep + "5");
  m_lambdaTo = AddField(fields, 0, 4, QStringLiteral("λ en çok (to)"),
                        QStringLiteral("LambdaToEdit"), QStringLiteral("10"));
  m_hubRadius = AddField(fields, 1, 0, QStringLiteral("Göbek yarıçapı (hub, m)"),
                         QStringLiteral("HubRadiusEdit"), QStringLiteral("0") + sep + "1");
  m_hubRadius->setToolTip(
      QStringLiteral("Başlangıçta R'nin %10'u: küçük rotorlarda göbek R'nin onda biri ile beşte "
                     "biri arasındadır; küçük pay tasarlanan kanadın çoğunu korur ve bir "
                     "istasyona denk gelir (a tenth of R)."));
  m_pitch = AddField(fields, 1, 2, QStringLiteral("Hatve (pitch, °)"), QStringLiteral("PitchEdit"),
                     QStringLiteral("0"));
  m_density = AddField(fields, 1, 4, QStringLiteral("Hava yoğunluğu (kg/m³)"),
                       QStringLiteral("DensityEdit"), QStringLiteral("1") + sep + "225");
  layout->addLayout(fields);

  auto *switches = new QHBoxLayout;
  const auto addSwitch = [&](const QString &caption, const QString &name) {
    auto *box = new QCheckBox(caption);
    box->setObjectName(name);
    box->setChecked(true);
    switches->addWidget(box);
    connect(box, &QCheckBox::toggled, this, [this] { Recompute(true); });
    return box;
  };
  m_tipLoss = addSwitch(QStringLiteral("uç kaybı (tip loss)"), QStringLiteral("TipLossCheck"));
  m_hubLoss = addSwitch(QStringLiteral("göbek kaybı (hub loss)"), QStringLiteral("HubLossCheck"));
  m_wakeRotation =
      addSwitch(QStringLiteral("iz dönmesi (wake rotation)"), QStringLiteral("WakeRotationCheck"));
  m_buhl =
      addSwitch(QStringLiteral("Buhl düzeltmesi (high induction)"), QStringLiteral("BuhlCheck"));
  switches->addStretch();
  m_recalculate = new QPushButton(QStringLiteral("Hesapla"));
  m_recalculate->setObjectName(QStringLiteral("RecalculateButton"));
  switches->addWidget(m_recalculate);
  m_saveCurves = new QPushButton(QStringLiteral("Eğrileri kaydet (CSV)…"));
  m_saveCurves->setObjectName(QStringLiteral("SaveCurvesButton"));
  m_saveChart = new QPushButton(QStringLiteral("Grafiği kaydet (PNG/SVG)…"));
  m_saveChart->setObjectName(QStringLiteral("SaveChartButton"));
  switches->addWidget(m_saveCurves);
  switches->addWidget(m_saveChart);
  layout->addLayout(switches);
  connect(m_recalculate, &QPushButton::clicked, this, [this] { Recompute(true); });
  connect(m_saveCurves, &QPushButton::clicked, this, &RotorWindow::SaveCurves);
  connect(m_saveChart, &QPushButton::clicked, this, &RotorWindow::SaveChart);
  for (QLineEdit *field : {m_windSpeed, m_lambdaFrom, m_lambdaTo, m_hubRadius, m_pitch, m_density})
    connect(field, &QLineEdit::returnPressed, this, [this] { Recompute(true); });

  auto *picker = new QHBoxLayout;
  m_lambdaSlider = new QSlider(Qt::Horizontal);
  m_lambdaSlider->setObjectName(QStringLiteral("LambdaSlider"));
  m_lambdaSlider->setRange(0, kSliderSteps);
  m_lambdaSlider->setPageStep(kSliderSteps / 20);
  m_lambdaLabel = new QLabel;
  m_lambdaLabel->setObjectName(QStringLiteral("LambdaLabel"));
  m_lambdaLabel->setMinimumWidth(260);
  picker->addWidget(new QLabel(QStringLiteral("Seçilen λ (picked):")));
  picker->addWidget(m_lambdaSlider, 1);
  picker->addWidget(m_lambdaLabel);
  layout->addLayout(picker);
  connect(m_lambdaSlider, &QSlider::valueChanged, this, &RotorWindow::SliderMoved);

  auto *gamma = new QHBoxLayout;
  m_gammaLabel = new QLabel;
  m_gammaLabel->setObjectName(QStringLiteral("GammaLabel"));
  m_meanAxialLabel = new QLabel;
  m_meanAxialLabel->setObjectName(QStringLiteral("MeanAxialLabel"));
  m_gammaButton = new QPushButton(QStringLiteral("Gamma alanına yaz (write into Gamma)"));
  m_gammaButton->setObjectName(QStringLiteral("GammaButton"));
  gamma->addWidget(m_gammaLabel);
  gamma->addSpacing(20);
  gamma->addWidget(m_meanAxialLabel);
  gamma->addStretch();
  gamma->addWidget(m_gammaButton);
  layout->addLayout(gamma);
  connect(m_gammaButton, &QPushButton::clicked, this, &RotorWindow::WriteGamma);

  m_tabs = new QTabWidget;
  m_tabs->setObjectName(QStringLiteral("RotorTabs"));
  layout->addWidget(m_tabs, 1);

  // Cp–λ with its references.
  {
    ChartParts c = MakeChart(QStringLiteral("Güç katsayısı Cp – uç hız oranı λ"),
                             QStringLiteral("λ"), QStringLiteral("Cp"));
    m_cpSeries =
        AddSeries(c.Chart, c.X, c.Y, QStringLiteral("BEM Cp"), QColor(0, 0, 255), Qt::SolidLine, 3);
    m_betzSeries = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("Betz sınırı 16/27"),
                             QColor(255, 0, 0), Qt::DashLine);
    m_glauertSeries = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("Glauert ideal rotor"),
                                QColor(0, 128, 0), Qt::DashLine);
    m_simpleSeries = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("basit model"),
                               QColor(128, 128, 128), Qt::DotLine);
    m_designMark =
        AddSeries(c.Chart, c.X, c.Y, QStringLiteral("tasarım λ"), Qt::black, Qt::DashDotLine, 1);
    m_pickedMark = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("seçilen λ"), QColor(255, 128, 0),
                             Qt::SolidLine, 1);
    m_cpView = new ClickableChartView(c.Chart);
    m_cpView->setObjectName(QStringLiteral("CpChartView"));
    m_cpView->setRenderHint(QPainter::Antialiasing);
    m_tabs->addTab(m_cpView, QStringLiteral("Cp–λ"));
    connect(m_cpView, &ClickableChartView::Clicked, this,
            [this](QPointF v) { PickTipSpeedRatio(v.x()); });
  }
  // Ct–λ.
  {
    ChartParts c = MakeChart(QStringLiteral("İtme katsayısı Ct – uç hız oranı λ"),
                             QStringLiteral("λ"), QStringLiteral("Ct"));
    m_ctSeries =
        AddSeries(c.Chart, c.X, c.Y, QStringLiteral("BEM Ct"), QColor(0, 0, 255), Qt::SolidLine, 3);
    m_ctPickedMark = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("seçilen λ"), QColor(255, 128, 0),
                               Qt::SolidLine, 1);
    m_ctView = new ClickableChartView(c.Chart);
    m_ctView->setObjectName(QStringLiteral("CtChartView"));
    m_ctView->setRenderHint(QPainter::Antialiasing);
    m_tabs->addTab(m_ctView, QStringLiteral("Ct–λ"));
    connect(m_ctView, &ClickableChartView::Clicked, this,
            [this](QPointF v) { PickTipSpeedRatio(v.x()); });
  }
  // Power and torque over rotor speed, on two axes.
  {
    ChartParts c = MakeChart(QStringLiteral("Güç ve tork – rotor devri (seçilen rüzgâr hızında)"),
                             QStringLiteral("devir (/dakika)"), QStringLiteral("güç P (W)"));
    auto *torqueAxis = new QValueAxis;
    torqueAxis->setTitleText(QStringLiteral("tork Q (N·m)"));
    c.Chart->addAxis(torqueAxis, Qt::AlignRight);
    m_powerSeries = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("güç P (W)"), QColor(0, 0, 255));
    m_torqueSeries =
        AddSeries(c.Chart, c.X, torqueAxis, QStringLiteral("tork Q (N·m)"), QColor(255, 0, 0));
    m_powerView = new QChartView(c.Chart);
    m_powerView->setObjectName(QStringLiteral("PowerChartView"));
    m_powerView->setRenderHint(QPainter::Antialiasing);
    m_tabs->addTab(m_powerView, QStringLiteral("Güç ve tork"));
  }
  // Along the blade.
  {
    auto *page = new QWidget;
    auto *grid = new QGridLayout(page);
    const auto bladeChart = [&](const QString &title, const QString &yTitle) {
      return MakeChart(title, QStringLiteral("r (m)"), yTitle);
    };
    ChartParts induction = bladeChart(QStringLiteral("İndüksiyon a ve a′"), QStringLiteral(""));
    m_axialSeries = AddSeries(induction.Chart, induction.X, induction.Y,
                              QStringLiteral("a (eksenel)"), QColor(0, 0, 255));
    m_tangentialSeries = AddSeries(induction.Chart, induction.X, induction.Y,
                                   QStringLiteral("a′ (teğetsel)"), QColor(255, 0, 0));
    ChartParts attack = bladeChart(QStringLiteral("Hücum açısı α"), QStringLiteral("α (°)"));
    m_attackSeries =
        AddSeries(attack.Chart, attack.X, attack.Y, QStringLiteral("α (°)"), QColor(0, 128, 0));
    ChartParts liftDrag = bladeChart(QStringLiteral("CL/CD"), QStringLiteral("CL/CD"));
    m_liftDragSeries = AddSeries(liftDrag.Chart, liftDrag.X, liftDrag.Y, QStringLiteral("CL/CD"),
                                 QColor(128, 0, 128));
    ChartParts reynolds = bladeChart(QStringLiteral("Reynolds sayısı"), QStringLiteral("Re"));
    m_reynoldsSeries =
        AddSeries(reynolds.Chart, reynolds.X, reynolds.Y, QStringLiteral("Re"), QColor(0, 0, 0));
    const auto view = [&](ChartParts parts, const QString &name) {
      auto *v = new QChartView(parts.Chart);
      v->setObjectName(name);
      v->setRenderHint(QPainter::Antialiasing);
      parts.Chart->legend()->setVisible(parts.Chart->series().size() > 1);
      return v;
    };
    m_inductionView = view(induction, QStringLiteral("InductionChartView"));
    m_attackView = view(attack, QStringLiteral("AttackChartView"));
    m_liftDragView = view(liftDrag, QStringLiteral("LiftDragChartView"));
    m_reynoldsView = view(reynolds, QStringLiteral("ReynoldsChartView"));
    grid->addWidget(m_inductionView, 0, 0);
    grid->addWidget(m_attackView, 0, 1);
    grid->addWidget(m_liftDragView, 1, 0);
    grid->addWidget(m_reynoldsView, 1, 1);
    m_pickedLabel = new QLabel;
    m_pickedLabel->setObjectName(QStringLiteral("PickedLabel"));
    grid->addWidget(m_pickedLabel, 2, 0, 1, 2);
    m_tabs->addTab(page, QStringLiteral("Kanat boyunca"));
  }
  // The velocity triangle.
  {
    auto *page = new QWidget;
    auto *box = new QVBoxLayout(page);
    m_triangle = new VelocityTriangle;
    box->addWidget(m_triangle, 1);
    auto *row = new QHBoxLayout;
    m_stationSlider = new QSlider(Qt::Horizontal);
    m_stationSlider->setObjectName(QStringLiteral("StationSlider"));
    m_stationSlider->setRange(1, kStations);
    m_stationSlider->setValue(kFirstTriangleStation);
    m_stationLabel = new QLabel;
    m_stationLabel->setObjectName(QStringLiteral("StationLabel"));
    m_stationLabel->setMinimumWidth(200);
    row->addWidget(new QLabel(QStringLiteral("İstasyon (station):")));
    row->addWidget(m_stationSlider, 1);
    row->addWidget(m_stationLabel);
    box->addLayout(row);
    m_tabs->addTab(page, QStringLiteral("Hız üçgeni"));
    connect(m_stationSlider, &QSlider::valueChanged, this, &RotorWindow::StationChanged);
  }
  m_tabs->addTab(BuildEnergyPage(), QStringLiteral("Yıllık enerji"));

  // Hovering a curve shows the values of its nearest point.
  const auto hover = [this](QLineSeries *series, const QString &xName, const QString &yName) {
    connect(series, &QLineSeries::hovered, this, [this, series, xName, yName](QPointF p, bool on) {
      ShowHover(series, xName, yName, p, on);
    });
  };
  const QString lambda = QStringLiteral("λ");
  hover(m_cpSeries, lambda, QStringLiteral("Cp"));
  hover(m_glauertSeries, lambda, QStringLiteral("Cp"));
  hover(m_simpleSeries, lambda, QStringLiteral("Cp"));
  hover(m_ctSeries, lambda, QStringLiteral("Ct"));
  hover(m_powerSeries, QStringLiteral("devir"), QStringLiteral("P (W)"));
  hover(m_torqueSeries, QStringLiteral("devir"), QStringLiteral("Q (N·m)"));
  hover(m_axialSeries, QStringLiteral("r"), QStringLiteral("a"));
  hover(m_tangentialSeries, QStringLiteral("r"), QStringLiteral("a′"));
  hover(m_attackSeries, QStringLiteral("r"), QStringLiteral("α"));
  hover(m_liftDragSeries, QStringLiteral("r"), QStringLiteral("CL/CD"));
  hover(m_reynoldsSeries, QStringLiteral("r"), QStringLiteral("Re"));
  hover(m_energySeries, QStringLiteral("V"), QStringLiteral("P (W)"));
}

QWidget *RotorWindow::BuildEnergyPage() {
  auto *page = new QWidget;
  auto *layout = new QHBoxLayout(page);
  auto *inputs = new QVBoxLayout;
  const QString sep = QString(QChar(DecimalSeparator()));

  auto *wind = new QGroupBox(QStringLiteral("Rüzgâr dağılımı (wind distribution)"));
  auto *windGrid = new QGridLayout(wind);
  m_rayleigh = new QRadioButton(QStringLiteral("Rayleigh"));
  m_rayleigh->setObjectName(QStringLiteral("RayleighRadio"));
  m_rayleigh->setChecked(true);
  m_weibull = new QRadioButton(QStringLiteral("Weibull"));
  m_weibull->setObjectName(QStringLiteral("WeibullRadio"));
  windGrid->addWidget(m_rayleigh, 0, 0, 1, 2);
  m_meanSpeed = AddField(windGrid, 1, 0, QStringLiteral("ortalama hız (mean, m/s)"),
                         QStringLiteral("MeanSpeedEdit"), QStringLiteral("5"));
  windGrid->addWidget(m_weibull, 2, 0, 1, 2);
  m_weibullK = AddField(windGrid, 3, 0, QStringLiteral("k"), QStringLiteral("WeibullKEdit"),
                        QStringLiteral("2"));
  m_weibullC = AddField(windGrid, 4, 0, QStringLiteral("c (m/s)"), QStringLiteral("WeibullCEdit"),
                        QStringLiteral("5") + sep + "64");
  inputs->addWidget(wind);

  auto *machine = new QGroupBox(QStringLiteral("Çalışma (operation)"));
  auto *machineGrid = new QGridLayout(machine);
  m_cutIn = AddField(machineGrid, 0, 0, QStringLiteral("devreye girme (cut-in, m/s)"),
                     QStringLiteral("CutInEdit"), QStringLiteral("3"));
  m_cutOut = AddField(machineGrid, 1, 0, QStringLiteral("durdurma (cut-out, m/s)"),
                      QStringLiteral("CutOutEdit"), QStringLiteral("25"));
  m_constantLambda = new QRadioButton(QStringLiteral("sabit λ (variable speed)"));
  m_constantLambda->setObjectName(QStringLiteral("ConstantLambdaRadio"));
  m_constantLambda->setChecked(true);
  m_fixedSpeed = new QRadioButton(QStringLiteral("sabit devir (fixed speed)"));
  m_fixedSpeed->setObjectName(QStringLiteral("FixedSpeedRadio"));
  machineGrid->addWidget(m_constantLambda, 2, 0, 1, 2);
  m_energyLambda = AddField(machineGrid, 3, 0, QStringLiteral("λ"),
                            QStringLiteral("EnergyLambdaEdit"), QStringLiteral("5"));
  machineGrid->addWidget(m_fixedSpeed, 4, 0, 1, 2);
  m_energyRpm = AddField(machineGrid, 5, 0, QStringLiteral("devir (/dakika)"),
                         QStringLiteral("FixedSpeedEdit"), QStringLiteral("382"));
  inputs->addWidget(machine);

  m_energyButton = new QPushButton(QStringLiteral("Yıllık enerjiyi hesapla"));
  m_energyButton->setObjectName(QStringLiteral("EnergyButton"));
  inputs->addWidget(m_energyButton);
  m_energyLabel = new QLabel;
  m_energyLabel->setObjectName(QStringLiteral("EnergyLabel"));
  m_energyLabel->setWordWrap(true);
  m_energyLabel->setMinimumWidth(260);
  inputs->addWidget(m_energyLabel);
  inputs->addStretch();
  layout->addLayout(inputs);
  connect(m_energyButton, &QPushButton::clicked, this, [this] { RunEnergy(true); });
  for (QRadioButton *choice : {m_weibull, m_fixedSpeed})
    connect(choice, &QRadioButton::toggled, this, [this] { RunEnergy(true); });
  for (QLineEdit *field :
       {m_meanSpeed, m_weibullK, m_weibullC, m_cutIn, m_cutOut, m_energyLambda, m_energyRpm})
    connect(field, &QLineEdit::returnPressed, this, [this] { RunEnergy(true); });

  ChartParts c = MakeChart(QStringLiteral("Güç eğrisi P(V)"), QStringLiteral("rüzgâr hızı V (m/s)"),
                           QStringLiteral("P (W)"));
  m_energySeries = AddSeries(c.Chart, c.X, c.Y, QStringLiteral("P(V)"), QColor(0, 0, 255));
  c.Chart->legend()->setVisible(false);
  m_energyView = new QChartView(c.Chart);
  m_energyView->setObjectName(QStringLiteral("EnergyChartView"));
  m_energyView->setRenderHint(QPainter::Antialiasing);
  layout->addWidget(m_energyView, 1);
  return page;
}

void RotorWindow::SetDesign(const BladeDesign &design, int designedModel, int chosenModel) {
  m_design = design;
  m_designedModel = designedModel;
  m_chosenModel = chosenModel;
  // Defaults that follow the design: the λ range up to twice the design λ,
  // the energy's λ and rotor speed at the best point, and the hub radius at
  // its share of R. Values typed for the same design stay.
  bool newDesignPoint = false;
  if (design.TipSpeedRatio != m_lastDesignLambda) {
    m_lastDesignLambda = design.TipSpeedRatio;
    const double upper = 2 * design.TipSpeedRatio;
    m_lambdaTo->setText(Text(upper > 0.5 ? upper : 10.0));
    newDesignPoint = true;
  }
  if (design.Radius != m_lastDesignRadius) {
    m_lastDesignRadius = design.Radius;
    if (design.Radius > 0)
      m_hubRadius->setText(Text(kHubShare * design.Radius));
  }
  Recompute(false);
  if (newDesignPoint && !m_curve.empty()) {
    // A variable-speed rotor is run at its best λ, and a fixed-speed one at
    // the speed of that λ in the window's wind: the defaults of the energy.
    const auto best = std::max_element(m_curve.begin(), m_curve.end(), [](auto &a, auto &b) {
      return a.PowerCoefficient < b.PowerCoefficient;
    });
    m_energyLambda->setText(Text(best->TipSpeedRatio));
    m_energyRpm->setText(
        Text(best->TipSpeedRatio * m_settings->WindSpeed / m_design.Radius * 60 / (2 * kPiValue)));
    RunEnergy(false);
  }
}

void RotorWindow::SetOwnAirfoil(const OwnAirfoil *airfoil) {
  if (airfoil)
    m_own = *airfoil;
  else
    m_own.reset();
}

QString RotorWindow::AirfoilName(int model) const {
  if (model == kOwnDesign && m_own && !m_own->Name.empty())
    return QStringLiteral("%1 (%2)").arg(ModelCaption(model), QString::fromStdString(m_own->Name));
  return ModelCaption(model);
}

void RotorWindow::SetGammaText(const QString &gammaText) {
  m_gammaText = gammaText;
  m_gammaLabel->setText(QStringLiteral("Gamma (ana pencere): %1").arg(gammaText));
  // The simple model's curve follows once the events at hand are handled:
  // a pasted or quickly typed text runs its sweep once, not once a key.
  if (!m_curvesPending) {
    m_curvesPending = true;
    QTimer::singleShot(0, this, [this] {
      m_curvesPending = false;
      ShowCurves();
    });
  }
}

bool RotorWindow::Attempt(bool byUser, const std::function<void()> &work,
                          const std::function<void(const QString &)> &onFailure) {
  // A user's action fails as every command of the program does: through the
  // one command runner and its error box. A failure while following the
  // main window is written in this window, so no box interrupts the design.
  return RunCommand(this,
                    {.Command = work,
                     .MessageLine = byUser ? std::function<void(const QString &)>() : onFailure});
}

RotorWindow::Settings RotorWindow::ReadSettings() {
  Settings s;
  s.WindSpeed = FieldValue(m_windSpeed);
  s.LambdaFrom = FieldValue(m_lambdaFrom);
  s.LambdaTo = FieldValue(m_lambdaTo);
  s.HubRadius = FieldValue(m_hubRadius);
  s.Pitch = FieldValue(m_pitch);
  s.AirDensity = FieldValue(m_density);
  if (!(s.LambdaFrom > 0) || !(s.LambdaTo > s.LambdaFrom))
    throw Error("λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be "
                "above 0 and increasing)");
  s.Options.TipLoss = m_tipLoss->isChecked();
  s.Options.HubLoss = m_hubLoss->isChecked();
  s.Options.WakeRotation = m_wakeRotation->isChecked();
  s.Options.HighInductionCorrection = m_buhl->isChecked();
  return s;
}

void RotorWindow::ClearResults() {
  m_settings.reset();
  m_blade.reset();
  m_polar = nullptr;
  m_reynoldsPolar = nullptr;
  m_simpleCurve.clear();
  m_curve.clear();
  m_speedCurve.clear();
  m_picked.reset();
  m_meanAxial.reset();
  m_energy.reset();
  for (QLineSeries *s :
       {m_cpSeries, m_betzSeries, m_glauertSeries, m_simpleSeries, m_designMark, m_pickedMark,
        m_ctSeries, m_ctPickedMark, m_powerSeries, m_torqueSeries, m_axialSeries,
        m_tangentialSeries, m_attackSeries, m_liftDragSeries, m_reynoldsSeries, m_energySeries})
    s->clear();
  m_triangle->SetValues({});
  m_meanAxialLabel->setText(QString());
  m_pickedLabel->setText(QString());
  m_lambdaLabel->setText(QString());
  m_energyLabel->setText(QString());
  m_stationLabel->setText(QString());
  m_gammaButton->setEnabled(false);
}

void RotorWindow::FollowSeparator() {
  const char separator = DecimalSeparator();
  if (separator == m_separator)
    return;
  // The regional settings changed: every field that reads as a number with
  // the old separator is written anew with the new one, so that the values
  // typed stay and still read.
  for (QLineEdit *field : findChildren<QLineEdit *>()) {
    if (const auto value = NumberOrNothing(field->text().toStdString(), m_separator))
      field->setText(QString::fromStdString(NumberText(*value)));
  }
  m_separator = separator;
}

void RotorWindow::Recompute(bool byUser) {
  FollowSeparator();
  // The separator may have changed since the charts were made.
  for (QChartView *view : findChildren<QChartView *>())
    view->chart()->setLocale(ChartLocale());
  m_gammaLabel->setText(QStringLiteral("Gamma (ana pencere): %1").arg(m_gammaText));
  // The own airfoil is analysed with its polars; without any, model 4 has
  // no tables, as before an own airfoil was loaded.
  const bool own = m_chosenModel == kOwnDesign && m_own && !m_own->Polars.empty();
  if (!own && (m_chosenModel < kFlatPlate || m_chosenModel > kSD2030)) {
    ClearResults();
    m_message->setText(
        m_chosenModel == kOwnDesign
            ? QStringLiteral("\"Kendi kanat tasarımım\" için tablo yok: rotor analizi yerleşik bir "
                             "kanat profili ister (Düz Plaka, E387, FX63-137, SD 2030).")
            : QStringLiteral("Kanat modeli seçilmedi: rotor analizi yerleşik bir kanat profili "
                             "ister (Düz Plaka, E387, FX63-137, SD 2030)."));
    return;
  }
  if (m_designedModel == kNoModel || !(m_design.Radius > 0)) {
    ClearResults();
    m_message->setText(QStringLiteral(
        "Önce \"Hesapla ve Göster\" ile bir kanat tasarlayın (design a blade first)."));
    return;
  }
  const auto analyse = [&] {
    const Settings settings = ReadSettings();
    RotorBlade blade = BladeOf(m_design, settings.HubRadius);
    Polar polar;
    ReynoldsDependentPolar byReynolds;
    if (own) {
      auto polars = std::make_shared<const ReynoldsPolars>(*m_own);
      byReynolds = [polars](double alpha, double reynolds) { return polars->At(alpha, reynolds); };
    } else {
      polar = BuiltInPolar(m_chosenModel);
    }
    OperatingPoint point;
    point.WindSpeed = settings.WindSpeed;
    point.Pitch = settings.Pitch / kDegreesPerRadian;
    point.AirDensity = settings.AirDensity;
    std::vector<CoefficientPoint> curve;
    std::vector<SpeedPoint> speeds;
    std::optional<double> meanAxial;
    const auto run = [&](const auto &usedPolar) {
      curve = CoefficientCurve(blade, usedPolar, point,
                               EvenlySpaced(settings.LambdaFrom, settings.LambdaTo, kCurvePoints),
                               settings.Options);
      const double rpmPerLambda = settings.WindSpeed / blade.TipRadius * 60 / (2 * kPiValue);
      speeds = SpeedCurve(blade, usedPolar, point,
                          EvenlySpaced(settings.LambdaFrom * rpmPerLambda,
                                       settings.LambdaTo * rpmPerLambda, kCurvePoints),
                          settings.Options);
      if (m_design.TipSpeedRatio > 0) {
        OperatingPoint design = point;
        design.RotorSpeed = m_design.TipSpeedRatio * point.WindSpeed / blade.TipRadius;
        meanAxial =
            MeanAxialFactor(blade, AnalyseRotor(blade, usedPolar, design, settings.Options));
      }
    };
    if (own)
      run(byReynolds);
    else
      run(polar);
    // Everything is computed: only now does the window change.
    m_settings = settings;
    m_blade = std::move(blade);
    m_polar = std::move(polar);
    m_reynoldsPolar = std::move(byReynolds);
    m_curve = std::move(curve);
    m_speedCurve = std::move(speeds);
    m_meanAxial = meanAxial;
  };
  if (!Attempt(byUser, analyse, [this](const QString &text) {
        ClearResults();
        m_message->setText(text);
      }))
    return;

  QString message = QStringLiteral("Kanat profili (airfoil): %1").arg(AirfoilName(m_chosenModel));
  if (own) {
    QStringList reynolds;
    for (const ReynoldsPolar &polar : m_own->Polars)
      reynolds.append(QString::number(std::llround(polar.Reynolds)));
    message += QStringLiteral(" — polarlar Re = %1; her istasyonda kendi Reynolds sayısına göre "
                              "aradeğer (interpolated by each station's Reynolds number)")
                   .arg(reynolds.join(QStringLiteral("; ")));
  }
  if (m_chosenModel != m_designedModel)
    message += QStringLiteral(" — Dikkat: listedeki seçim tasarımdan sonra değişti; kanat %1 "
                              "için biçimlendirildi (the blade was shaped for another airfoil).")
                   .arg(AirfoilName(m_designedModel));
  m_message->setText(message);
  ShowCurves();
  double lambda = m_pickedLambda;
  if (!(lambda >= m_settings->LambdaFrom && lambda <= m_settings->LambdaTo))
    lambda = std::clamp(m_design.TipSpeedRatio, m_settings->LambdaFrom, m_settings->LambdaTo);
  PickTipSpeedRatio(lambda);
  RunEnergy(false);
}

void RotorWindow::ShowCurves() {
  m_gammaLabel->setText(QStringLiteral("Gamma (ana pencere): %1").arg(m_gammaText));
  if (!m_settings || !m_blade)
    return;
  const Settings &s = *m_settings;
  QList<QPointF> cp, ct, glauert, simple;
  for (const CoefficientPoint &p : m_curve) {
    cp.append({p.TipSpeedRatio, p.PowerCoefficient});
    ct.append({p.TipSpeedRatio, p.ThrustCoefficient});
    glauert.append({p.TipSpeedRatio, GlauertPowerCoefficient(p.TipSpeedRatio)});
  }
  // The simple model's power over the wind's power at the same speeds.
  QString simpleName = QStringLiteral("basit model (Gamma %1)").arg(m_gammaText);
  m_simpleCurve.clear();
  try {
    const double rpmAtTop = s.LambdaTo * s.WindSpeed / m_design.Radius * 60 / (2 * kPiValue);
    const double windPower =
        0.5 * 1.225 * kPiValue * m_design.Radius * m_design.Radius * std::pow(s.WindSpeed, 3);
    if (!std::isfinite(rpmAtTop) || !(windPower > 0) || !std::isfinite(windPower))
      throw Error(kOverflowText);
    SweepFields fields;
    fields.Model = m_chosenModel;
    fields.Own = m_design.Polar.Own;
    fields.MaxSpeed = NumberText(rpmAtTop);
    fields.WindSpeed = NumberText(s.WindSpeed);
    fields.Gamma = m_gammaText.toStdString();
    fields.Yaw = "0";
    fields.BladeCount = IntegerText(m_design.BladeCount);
    const SweepResult sweep = RunSweep(fields, m_design);
    for (int i = 1; i <= kSpeeds; ++i) {
      const double lambda = s.LambdaTo * i / kSpeeds;
      if (lambda >= s.LambdaFrom) {
        const double simpleCp = sweep.Power[static_cast<std::size_t>(i)] / windPower;
        simple.append({lambda, simpleCp});
        m_simpleCurve.emplace_back(lambda, simpleCp);
      }
    }
  } catch (const Error &e) {
    m_simpleCurve.clear();
    simpleName += QStringLiteral(": hesaplanamadı (%1)").arg(QString::fromStdString(e.Text()));
  }
  m_simpleSeries->setName(simpleName);
  m_cpSeries->replace(cp);
  m_glauertSeries->replace(glauert);
  m_simpleSeries->replace(simple);
  m_betzSeries->replace({{s.LambdaFrom, kBetzLimit}, {s.LambdaTo, kBetzLimit}});

  auto *cpX = qobject_cast<QValueAxis *>(m_cpView->chart()->axes(Qt::Horizontal).constFirst());
  auto *cpY = qobject_cast<QValueAxis *>(m_cpView->chart()->axes(Qt::Vertical).constFirst());
  SetAxis(cpX, s.LambdaFrom, s.LambdaTo, false);
  QList<QPointF> all = cp;
  all.append(simple);
  const auto [low, high] = RangeOf(all, 0.0, 0.65, -0.5, 2.0);
  SetNiceRange(cpY, low, high);
  const double design = m_design.TipSpeedRatio;
  if (design >= s.LambdaFrom && design <= s.LambdaTo)
    m_designMark->replace({{design, cpY->min()}, {design, cpY->max()}});
  else
    m_designMark->clear();

  m_ctSeries->replace(ct);
  auto *ctX = qobject_cast<QValueAxis *>(m_ctView->chart()->axes(Qt::Horizontal).constFirst());
  auto *ctY = qobject_cast<QValueAxis *>(m_ctView->chart()->axes(Qt::Vertical).constFirst());
  SetAxis(ctX, s.LambdaFrom, s.LambdaTo, false);
  const auto [ctLow, ctHigh] = RangeOf(ct, 0.0, 1.0, -1.0, 4.0);
  SetNiceRange(ctY, ctLow, ctHigh);

  QList<QPointF> power, torque;
  for (const SpeedPoint &p : m_speedCurve) {
    power.append({p.RotorSpeed, p.Power});
    torque.append({p.RotorSpeed, p.Torque});
  }
  m_powerSeries->replace(power);
  m_torqueSeries->replace(torque);
  QChart *pc = m_powerView->chart();
  SetAxis(qobject_cast<QValueAxis *>(pc->axes(Qt::Horizontal).constFirst()),
          m_speedCurve.front().RotorSpeed, m_speedCurve.back().RotorSpeed, false);
  const auto [pLow, pHigh] = RangeOf(power, 0.0, 1.0, -1e300, 1e300);
  SetNiceRange(qobject_cast<QValueAxis *>(pc->axes(Qt::Vertical).at(0)), pLow, pHigh);
  const auto [qLow, qHigh] = RangeOf(torque, 0.0, 0.1, -1e300, 1e300);
  SetNiceRange(qobject_cast<QValueAxis *>(pc->axes(Qt::Vertical).at(1)), qLow, qHigh);

  if (m_meanAxial) {
    m_meanAxialLabel->setText(
        QStringLiteral("BEM, tasarım λ = %1: alanla ağırlıklı ortalama 1 − a = %2")
            .arg(Text(design), Text(*m_meanAxial)));
    m_gammaButton->setEnabled(true);
  } else {
    m_meanAxialLabel->setText(QString());
    m_gammaButton->setEnabled(false);
  }
}

void RotorWindow::PickTipSpeedRatio(double lambda) {
  if (!m_settings || !m_blade)
    return;
  const Settings &s = *m_settings;
  lambda = std::clamp(lambda, s.LambdaFrom, s.LambdaTo);
  OperatingPoint point;
  point.WindSpeed = s.WindSpeed;
  point.Pitch = s.Pitch / kDegreesPerRadian;
  point.AirDensity = s.AirDensity;
  point.RotorSpeed = lambda * s.WindSpeed / m_blade->TipRadius;
  if (!Attempt(
          false,
          [&] {
            m_picked = WithPolar(
                [&](const auto &polar) { return AnalyseRotor(*m_blade, polar, point, s.Options); });
          },
          [this](const QString &text) { m_message->setText(text); }))
    return;
  m_pickedLambda = lambda;
  const int position = static_cast<int>(
      std::lround((lambda - s.LambdaFrom) / (s.LambdaTo - s.LambdaFrom) * kSliderSteps));
  const QSignalBlocker block(m_lambdaSlider);
  m_lambdaSlider->setValue(position);
  ShowPicked();
}

void RotorWindow::SliderMoved(int position) {
  if (!m_settings)
    return;
  const Settings &s = *m_settings;
  PickTipSpeedRatio(s.LambdaFrom + (s.LambdaTo - s.LambdaFrom) * position / kSliderSteps);
}

void RotorWindow::ShowPicked() {
  if (!m_picked || !m_blade || !m_settings)
    return;
  const Settings &s = *m_settings;
  const RotorResult &r = *m_picked;
  m_lambdaLabel->setText(
      QStringLiteral("λ = %1   Cp = %2   Ct = %3")
          .arg(Text(m_pickedLambda), Text(r.PowerCoefficient), Text(r.ThrustCoefficient)));
  auto *cpY = qobject_cast<QValueAxis *>(m_cpView->chart()->axes(Qt::Vertical).constFirst());
  m_pickedMark->replace({{m_pickedLambda, cpY->min()}, {m_pickedLambda, cpY->max()}});
  auto *ctY = qobject_cast<QValueAxis *>(m_ctView->chart()->axes(Qt::Vertical).constFirst());
  m_ctPickedMark->replace({{m_pickedLambda, ctY->min()}, {m_pickedLambda, ctY->max()}});

  QList<QPointF> axial, tangential, attack, liftDrag, reynolds;
  int unsolved = 0;
  for (std::size_t i = 0; i < r.Stations.size(); ++i) {
    const StationResult &st = r.Stations[i];
    if (st.Status == StationStatus::NoSolution)
      ++unsolved;
    if (st.Status != StationStatus::Solved)
      continue;
    const double radius = m_blade->Radius[i];
    axial.append({radius, st.AxialInduction});
    tangential.append({radius, st.TangentialInduction});
    attack.append({radius, st.AttackAngle * kDegreesPerRadian});
    if (st.Drag != 0)
      liftDrag.append({radius, st.Lift / st.Drag});
    reynolds.append({radius, st.ReynoldsNumber});
  }
  m_axialSeries->replace(axial);
  m_tangentialSeries->replace(tangential);
  m_attackSeries->replace(attack);
  m_liftDragSeries->replace(liftDrag);
  m_reynoldsSeries->replace(reynolds);
  const auto setRanges = [&](QChartView *view, const QList<QPointF> &points, double least,
                             double most, double floor, double ceiling) {
    QChart *chart = view->chart();
    SetAxis(qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).constFirst()), 0,
            m_blade->TipRadius, false);
    const auto [low, high] = RangeOf(points, least, most, floor, ceiling);
    SetNiceRange(qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst()), low, high);
  };
  QList<QPointF> inductions = axial;
  inductions.append(tangential);
  setRanges(m_inductionView, inductions, 0.0, 0.5, -1.0, 2.0);
  setRanges(m_attackView, attack, 0.0, 10.0, -90.0, 90.0);
  setRanges(m_liftDragView, liftDrag, 0.0, 10.0, -200.0, 300.0);
  setRanges(m_reynoldsView, reynolds, 0.0, 1000.0, 0.0, 1e12);
  m_pickedLabel->setText(
      QStringLiteral("λ = %1: güç %2 W, itme %3 N, tork %4 N·m; çözülemeyen istasyon: %5")
          .arg(Text(m_pickedLambda), Text(r.Power), Text(r.Thrust), Text(r.Torque))
          .arg(unsolved));
  (void)s;
  StationChanged(m_stationSlider->value());
}

void RotorWindow::StationChanged(int station) {
  if (!m_picked || !m_blade || !m_settings) {
    m_triangle->SetValues({});
    return;
  }
  const auto i = static_cast<std::size_t>(station - 1);
  if (i >= m_picked->Stations.size())
    return;
  const StationResult &st = m_picked->Stations[i];
  const Settings &s = *m_settings;
  TriangleValues v;
  v.Valid = st.Status == StationStatus::Solved;
  v.Station = station;
  v.Radius = m_blade->Radius[i];
  const double omega = m_pickedLambda * s.WindSpeed / m_blade->TipRadius;
  v.AxialSpeed = s.WindSpeed * (1 - st.AxialInduction);
  v.TangentialSpeed = omega * v.Radius * (1 + st.TangentialInduction);
  v.RelativeSpeed = st.RelativeSpeed;
  v.InflowAngle = st.InflowAngle;
  v.BladeAngle = m_blade->Twist[i] + s.Pitch / kDegreesPerRadian;
  v.AttackAngle = st.AttackAngle;
  v.Lift = st.Lift;
  v.Drag = st.Drag;
  m_triangle->SetValues(v);
  static const char *const kStatusTexts[] = {"çözüldü", "kanat açıklığı dışında (outside the span)",
                                             "uçta ya da göbekte yük yok (no load)",
                                             "çözüm yok (no solution)"};
  m_stationLabel->setText(QStringLiteral("istasyon %1 (r = %2 m): %3")
                              .arg(station)
                              .arg(Text(v.Radius))
                              .arg(QString::fromUtf8(kStatusTexts[static_cast<int>(st.Status)])));
}

void RotorWindow::RunEnergy(bool byUser) {
  FollowSeparator();
  if (!m_blade || !m_settings) {
    m_energy.reset();
    m_energySeries->clear();
    m_energyLabel->setText(QString());
    return;
  }
  const auto compute = [&] {
    EnergyInputs in;
    if (m_rayleigh->isChecked())
      in.Distribution = RayleighOf(FieldValue(m_meanSpeed));
    else
      in.Distribution = {FieldValue(m_weibullK), FieldValue(m_weibullC)};
    in.CutInSpeed = FieldValue(m_cutIn);
    in.CutOutSpeed = FieldValue(m_cutOut);
    in.ConstantTipSpeedRatio = m_constantLambda->isChecked();
    if (in.ConstantTipSpeedRatio)
      in.TipSpeedRatio = FieldValue(m_energyLambda);
    else
      in.RotorSpeed = FieldValue(m_energyRpm);
    if (m_rayleigh->isChecked() && !(in.Distribution.Scale > 0))
      throw Error("Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)");
    OperatingPoint point;
    point.Pitch = m_settings->Pitch / kDegreesPerRadian;
    point.AirDensity = m_settings->AirDensity;
    m_energy = WithPolar([&](const auto &polar) {
      return YearlyEnergy(*m_blade, polar, point, in, m_settings->Options);
    });
  };
  if (!Attempt(byUser, compute, [this](const QString &text) {
        m_energy.reset();
        m_energySeries->clear();
        m_energyLabel->setText(text);
      }))
    return;
  ShowEnergy();
}

void RotorWindow::ShowEnergy() {
  const EnergyResult &e = *m_energy;
  QList<QPointF> points;
  for (std::size_t i = 0; i < e.WindSpeeds.size(); ++i)
    points.append({e.WindSpeeds[i], e.Power[i]});
  m_energySeries->replace(points);
  QChart *chart = m_energyView->chart();
  SetAxis(qobject_cast<QValueAxis *>(chart->axes(Qt::Horizontal).constFirst()),
          e.WindSpeeds.front(), e.WindSpeeds.back(), false);
  const auto [low, high] = RangeOf(points, 0.0, 1.0, -1e300, 1e300);
  SetNiceRange(qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).constFirst()), low, high);
  m_energyLabel->setText(
      QStringLiteral("Yıllık enerji (energy per year): %1 kWh\n"
                     "Kapasite faktörü (capacity factor): %%2, en büyük güç %3 W'a göre\n"
                     "Çalışma payı (share of the year running): %%4")
          .arg(Text(e.EnergyPerYear, 4), Text(100 * e.CapacityFactor), Text(e.PeakPower, 4),
               Text(100 * e.OperatingShare)));
}

void RotorWindow::WriteGamma() {
  if (m_meanAxial)
    emit GammaRequested(Text(*m_meanAxial));
}

void RotorWindow::ShowHover(const QLineSeries *series, const QString &xName, const QString &yName,
                            QPointF point, bool state) {
  if (!state || series->count() == 0) {
    QToolTip::hideText();
    return;
  }
  // The values of the curve's point nearest the cursor.
  QPointF nearest = series->at(0);
  for (const QPointF &p : series->points())
    if (std::fabs(p.x() - point.x()) < std::fabs(nearest.x() - point.x()))
      nearest = p;
  QToolTip::showText(QCursor::pos(), QStringLiteral("%1\n%2 = %3, %4 = %5")
                                         .arg(series->name(), xName, Text(nearest.x(), 4), yName,
                                              Text(nearest.y(), 4)));
}

void RotorWindow::SaveCurves() {
  RunCommand(this, {.Command = [this] {
               if (m_curve.empty())
                 throw Error("Henüz kaydedilecek rotor eğrisi yok: önce bir kanat tasarlayın ve "
                             "çözümlenebilen bir kanat profili seçin (nothing to save yet)");
               const QString path = AskFileName(
                   this, FileQuestion::RotorCurvesCsv,
                   QDir(QDir::homePath()).filePath(QStringLiteral("rotor-egrileri.csv")));
               if (path.isEmpty())
                 return;
               std::vector<CsvColumn> columns{{"λ", {}},
                                              {"Cp BEM", {}},
                                              {"Ct BEM", {}},
                                              {"λ basit model", {}},
                                              {"Cp basit model", {}},
                                              {"devir (/dakika)", {}},
                                              {"güç P (W)", {}},
                                              {"tork Q (N·m)", {}}};
               for (const CoefficientPoint &p : m_curve) {
                 columns[0].Values.push_back(p.TipSpeedRatio);
                 columns[1].Values.push_back(p.PowerCoefficient);
                 columns[2].Values.push_back(p.ThrustCoefficient);
               }
               // The simple model runs at its own λ: the sweep's speeds.
               for (const auto &[lambda, cp] : m_simpleCurve) {
                 columns[3].Values.push_back(lambda);
                 columns[4].Values.push_back(cp);
               }
               for (const SpeedPoint &p : m_speedCurve) {
                 columns[5].Values.push_back(p.RotorSpeed);
                 columns[6].Values.push_back(p.Power);
                 columns[7].Values.push_back(p.Torque);
               }
               SaveTextFile(path, ColumnsCsv(columns, DecimalSeparator()));
             }});
}

void RotorWindow::SaveChart() {
  const QString path =
      AskFileName(this, FileQuestion::RotorChartImage,
                  QDir(QDir::homePath()).filePath(QStringLiteral("rotor-grafigi.png")));
  if (path.isEmpty())
    return;
  RunCommand(this, {.Command = [&] {
               QWidget *shown = m_tabs->currentWidget();
               const QString suffix = QFileInfo(path).suffix().toLower();
               if (suffix == QLatin1String("png"))
                 SaveWidgetPng(*shown, path);
               else if (suffix == QLatin1String("svg"))
                 SaveWidgetSvg(*shown, path);
               else
                 throw Error(FileNotWrittenText(
                     path, QStringLiteral("grafik yalnızca .png ya da .svg olarak kaydedilir "
                                          "(save the chart as .png or .svg)")));
             }});
}

} // namespace esintar
