/*
 * Lays out the turbine form beside two charts and turns a finished study into curves and text.
 * Settings() hands out the fields as raw text and ShowSettings() writes saved texts back, so
 * neither parses a number. Show() walks the study's wind speed bins once, then fills the six
 * series, the axes and the two result labels; Clear() empties the series and labels again.
 * FollowChoices() derives the enabled fields from the radio buttons and has to run after they are
 * set with signals blocked. m_matchedText and the UseMatch button change together, so the button
 * is enabled just when there is a text to write.
 */
#include "shell/rotor/turbine_page.h"

#include "numbers/numbers.h"
#include "shell/rotor/rotor_charts.h"
#include "shell/rotor/rotor_pages.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>

namespace esintar {

namespace {

QString Text(double value, int digits = 3) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

// The index counts the axes of one orientation. On the speed chart vertical axis 0 gets the rpm
// range and 1 the λ range, so the order in which the constructor adds them matters. The cast gives
// null for an axis that is not a QValueAxis, and an index beyond the list is not checked here.
QValueAxis *AxisOf(QChart *chart, Qt::Orientation orientation, int index = 0) {
  return qobject_cast<QValueAxis *>(chart->axes(orientation).at(index));
}

/// A label for what the study says, as plain text.
QLabel *ResultLabel(const QString &name) {
  auto *label = new QLabel;
  label->setObjectName(name);
  // Notices and failure texts from the study land in these labels; as plain text, a "<" in them is
  // shown and not read as markup.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setMinimumWidth(300);
  return label;
}

/// How far above the turbine's own power the power chart reaches: the
/// rotor's best possible power grows as V³ and would flatten the turbine's
/// curve, so above this it leaves the chart at its top.
constexpr double kHeadroom = 1.6;

} // namespace

// Builds the scrolling settings column first and the charts second, and connects the radio buttons
// last, so that the defaults set on the way trigger nothing. The Compute, SaveCurve and UseMatch
// buttons get no connection here; they are public members for the page's owner to use.
TurbinePage::TurbinePage(QWidget *parent) : QWidget(parent) {
  auto *layout = new QHBoxLayout(this);
  // The settings and figures scroll by themselves where the window is
  // short, so that this page asks no more height of the window than the
  // other pages do, and its charts stay in view.
  auto *settings = new QWidget;
  settings->setObjectName(QStringLiteral("TurbineSettings"));
  auto *inputs = new QVBoxLayout(settings);
  inputs->setContentsMargins(0, 0, 0, 0);
  const QString sep = QString(QChar(DecimalSeparator()));
  // Writes a default with the separator the program uses for decimals: number("0", "05") gives
  // 0.05 or 0,05, and an empty fraction leaves the separator out, so number("12", "") gives 12.
  const auto number = [&](const char *whole, const char *fraction) {
    return QString::fromLatin1(whole) +
           (*fraction ? sep + QString::fromLatin1(fraction) : QString());
  };

  auto *machine = new QGroupBox(QStringLiteral("Jeneratör (generator)"));
  auto *grid = new QGridLayout(machine);
  Battery = new QRadioButton(QStringLiteral("akü (battery)"));
  Battery->setObjectName(QStringLiteral("BatteryLoadRadio"));
  Battery->setChecked(true);
  Resistance = new QRadioButton(QStringLiteral("direnç (resistance)"));
  Resistance->setObjectName(QStringLiteral("ResistanceLoadRadio"));
  IdealDrive = new QRadioButton(QStringLiteral("ideal sürücü (ideal drive)"));
  IdealDrive->setObjectName(QStringLiteral("IdealDriveRadio"));
  // The group is exclusive: checking one load unchecks the other two. The site buttons get a group
  // of their own, so that the two choices stay independent.
  auto *loads = new QButtonGroup(this);
  auto *loadRow = new QHBoxLayout;
  for (QRadioButton *choice : {Battery, Resistance, IdealDrive}) {
    loads->addButton(choice);
    loadRow->addWidget(choice);
  }
  grid->addLayout(loadRow, 0, 0, 1, 4);
  // The default generator is the turbine layer's: a 12 V battery's alternator.
  VoltageConstant =
      AddField(grid, 1, 0, QStringLiteral("gerilim sabiti\n(voltage constant, V/rpm)"),
               QStringLiteral("VoltageConstantEdit"), number("0", "05"));
  PhaseResistance = AddField(grid, 2, 0, QStringLiteral("faz direnci\n(phase resistance, Ω)"),
                             QStringLiteral("PhaseResistanceEdit"), number("0", "3"));
  RectifierDrop = AddField(grid, 3, 0, QStringLiteral("doğrultucu düşümü\n(rectifier drop, V)"),
                           QStringLiteral("RectifierDropEdit"), number("1", "4"));
  Efficiency = AddField(grid, 4, 0, QStringLiteral("verim\n(efficiency, 0–1)"),
                        QStringLiteral("GeneratorEfficiencyEdit"), number("0", "9"));
  BatteryVoltage = AddField(grid, 1, 2, QStringLiteral("akü gerilimi\n(battery, V)"),
                            QStringLiteral("BatteryVoltageEdit"), number("12", ""));
  LoadResistance = AddField(grid, 2, 2, QStringLiteral("yük direnci\n(load, Ω)"),
                            QStringLiteral("LoadResistanceEdit"), number("4", ""));
  DriveLambda = AddField(grid, 3, 2, QStringLiteral("sürücü λ\n(drive λ)"),
                         QStringLiteral("DriveLambdaEdit"), number("5", ""));
  // Starts empty, which the placeholder below shows as "none"; Settings() then passes on an empty
  // text, not a zero.
  RatedPower = AddField(grid, 4, 2, QStringLiteral("anma gücü\n(rated power, W)"),
                        QStringLiteral("TurbineRatedPowerEdit"), QString());
  RatedPower->setPlaceholderText(QStringLiteral("yok (none)"));
  CutOut = AddField(grid, 5, 2, QStringLiteral("durdurma\n(cut-out, m/s)"),
                    QStringLiteral("TurbineCutOutEdit"), number("25", ""));
  inputs->addWidget(machine);

  auto *site = new QGroupBox(QStringLiteral("Rüzgâr yeri (site)"));
  auto *siteGrid = new QGridLayout(site);
  Rayleigh = new QRadioButton(QStringLiteral("Rayleigh"));
  Rayleigh->setObjectName(QStringLiteral("TurbineRayleighRadio"));
  Rayleigh->setChecked(true);
  Weibull = new QRadioButton(QStringLiteral("Weibull"));
  Weibull->setObjectName(QStringLiteral("TurbineWeibullRadio"));
  auto *sites = new QButtonGroup(this);
  sites->addButton(Rayleigh);
  sites->addButton(Weibull);
  siteGrid->addWidget(Rayleigh, 0, 0);
  siteGrid->addWidget(Weibull, 0, 1);
  MeanSpeed = AddField(siteGrid, 1, 0, QStringLiteral("ortalama hız\n(mean, m/s)"),
                       QStringLiteral("TurbineMeanSpeedEdit"), number("5", ""));
  WeibullK = AddField(siteGrid, 1, 2, QStringLiteral("k (shape)"),
                      QStringLiteral("TurbineWeibullKEdit"), number("2", ""));
  inputs->addWidget(site);

  auto *matching = new QGroupBox(QStringLiteral("Eşleştirme (matching the alternator)"));
  auto *matchGrid = new QGridLayout(matching);
  MatchingWind = AddField(matchGrid, 0, 0, QStringLiteral("rüzgâr hızı\n(wind, m/s)"),
                          QStringLiteral("MatchingWindEdit"), number("6", ""));
  UseMatch = new QPushButton(QStringLiteral("Gerilim sabitine yaz (use it)"));
  UseMatch->setObjectName(QStringLiteral("UseMatchButton"));
  // There is no match to write before a study is shown; Show() enables the button when it finds
  // one.
  UseMatch->setEnabled(false);
  matchGrid->addWidget(UseMatch, 0, 2);
  m_matching = ResultLabel(QStringLiteral("MatchingLabel"));
  matchGrid->addWidget(m_matching, 1, 0, 1, 3);
  inputs->addWidget(matching);

  auto *buttons = new QHBoxLayout;
  Compute = new QPushButton(QStringLiteral("Türbini hesapla (compute)"));
  Compute->setObjectName(QStringLiteral("TurbineButton"));
  SaveCurve = new QPushButton(QStringLiteral("Eğriyi kaydet (CSV)…"));
  SaveCurve->setObjectName(QStringLiteral("TurbineCsvButton"));
  buttons->addWidget(Compute);
  buttons->addWidget(SaveCurve);
  buttons->addStretch();
  inputs->addLayout(buttons);
  m_label = ResultLabel(QStringLiteral("TurbineLabel"));
  inputs->addWidget(m_label);
  inputs->addStretch();
  auto *scroller = new QScrollArea;
  scroller->setObjectName(QStringLiteral("TurbineScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // Lets the settings widget follow the viewport's width instead of keeping its own size.
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroller->setWidget(settings);
  // With the horizontal scroll bar off, a narrower column would cut the fields at the right with
  // no way to reach them. The width of the vertical bar is added because that bar takes its room
  // from the viewport. The size hint is read here, after the last widget has gone into the column,
  // so it covers them all.
  scroller->setMinimumWidth(settings->sizeHint().width() +
                            scroller->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  layout->addWidget(scroller);

  auto *charts = new QVBoxLayout;
  ChartParts power = MakeChart(QStringLiteral("Elektrik gücü – rüzgâr hızı (%1 m/s'lik kutular)")
                                   .arg(Text(kPowerCurveBinWidthMetresPerSecond)),
                               QStringLiteral("rüzgâr hızı V (m/s)"), QStringLiteral("P (W)"));
  m_electrical = AddSeries(power.Chart, power.X, power.Y, QStringLiteral("elektrik (electrical)"),
                           QColor(0, 0, 255), Qt::SolidLine, 3);
  // Each marker is one bin of the curve; the line between markers is only a join.
  m_electrical->setPointsVisible(true);
  m_best = AddSeries(power.Chart, power.X, power.Y, QStringLiteral("rotorun en iyisi (best)"),
                     QColor(0, 128, 0), Qt::DashLine);
  m_rated = AddSeries(power.Chart, power.X, power.Y, QStringLiteral("anma (rated)"),
                      QColor(128, 128, 128), Qt::DotLine, 1);
  m_powerView = new RotorChartView(power.Chart);
  m_powerView->setObjectName(QStringLiteral("TurbinePowerChartView"));
  RotorChartView::SetHoverNames(m_electrical, QStringLiteral("V"), QStringLiteral("P (W)"));
  RotorChartView::SetHoverNames(m_best, QStringLiteral("V"), QStringLiteral("P (W)"));
  charts->addWidget(m_powerView, 1);

  ChartParts speed =
      MakeChart(QStringLiteral("Rotor devri ve λ – rüzgâr hızı"),
                QStringLiteral("rüzgâr hızı V (m/s)"), QStringLiteral("devir (/dakika)"));
  auto *lambdaAxis = new QValueAxis;
  lambdaAxis->setTitleText(QStringLiteral("λ"));
  // λ needs an axis of its own because rpm values would dwarf it. It has to be added after the
  // chart's first vertical axis, since Show() finds it as vertical axis 1.
  AddAxis(speed.Chart, lambdaAxis, Qt::AlignRight);
  m_speed = AddSeries(speed.Chart, speed.X, speed.Y, QStringLiteral("devir (/dakika)"),
                      QColor(0, 0, 255));
  m_lambda = AddSeries(speed.Chart, speed.X, lambdaAxis, QStringLiteral("λ"), QColor(255, 0, 0));
  m_bestLambda = AddSeries(speed.Chart, speed.X, lambdaAxis, QStringLiteral("en iyi λ (best)"),
                           QColor(255, 0, 0), Qt::DashLine, 1);
  m_speedView = new RotorChartView(speed.Chart);
  m_speedView->setObjectName(QStringLiteral("TurbineSpeedChartView"));
  RotorChartView::SetHoverNames(m_speed, QStringLiteral("V"), QStringLiteral("devir"));
  RotorChartView::SetHoverNames(m_lambda, QStringLiteral("V"), QStringLiteral("λ"));
  charts->addWidget(m_speedView, 1);
  // The stretch sends extra window width to the charts and leaves the settings column narrow.
  layout->addLayout(charts, 1);

  // A click toggles two buttons of a group, the new one and the old one, so FollowChoices() runs
  // twice. That does no harm, because it sets the states afresh from the buttons each time.
  for (QRadioButton *choice : {Battery, Resistance, IdealDrive, Rayleigh, Weibull})
    connect(choice, &QRadioButton::toggled, this, &TurbinePage::FollowChoices);
  // The default buttons were checked before the connections existed, so the first field states
  // must be set by hand.
  FollowChoices();
}

// With the ideal drive chosen, for example, the drive λ is enabled, while the voltage constant,
// phase resistance, rectifier drop, battery voltage, load resistance and matching wind are
// disabled. A disabled field keeps its text, so going back to an earlier choice brings its value
// back.
void TurbinePage::FollowChoices() {
  const bool alternator = !IdealDrive->isChecked();
  for (QLineEdit *field : {VoltageConstant, PhaseResistance, RectifierDrop})
    field->setEnabled(alternator);
  BatteryVoltage->setEnabled(Battery->isChecked());
  LoadResistance->setEnabled(Resistance->isChecked());
  DriveLambda->setEnabled(IdealDrive->isChecked());
  // Matching concerns a battery-charging alternator, so its wind speed follows the battery choice.
  MatchingWind->setEnabled(Battery->isChecked());
  WeibullK->setEnabled(Weibull->isChecked());
}

// Texts are copied unchecked, those of disabled fields included, so the values belonging to a load
// not chosen now are kept in the settings too. Whoever receives them has to parse them and deal
// with empty or malformed input.
TurbineSettings TurbinePage::Settings() const {
  const auto text = [](const QLineEdit *field) { return field->text().toStdString(); };
  TurbineSettings s;
  // The ideal drive is what remains when neither of the other two buttons is checked.
  s.Load = Battery->isChecked()      ? GeneratorLoad::Battery
           : Resistance->isChecked() ? GeneratorLoad::Resistance
                                     : GeneratorLoad::IdealDrive;
  s.VoltageConstantVoltsPerRpm = text(VoltageConstant);
  s.PhaseResistanceOhms = text(PhaseResistance);
  s.RectifierDropVolts = text(RectifierDrop);
  s.OtherEfficiency = text(Efficiency);
  s.BatteryVoltageVolts = text(BatteryVoltage);
  s.LoadResistanceOhms = text(LoadResistance);
  s.DriveTipSpeedRatio = text(DriveLambda);
  s.RatedPowerWatts = text(RatedPower);
  s.CutOutWindSpeedMps = text(CutOut);
  s.Rayleigh = Rayleigh->isChecked();
  s.MeanWindSpeedMps = text(MeanSpeed);
  s.WeibullShape = text(WeibullK);
  s.MatchingWindSpeedMps = text(MatchingWind);
  return s;
}

// A setting that holds no value leaves its field or choice as it is, so partial settings overwrite
// just what they contain. A value that is present but empty does clear its field.
void TurbinePage::ShowSettings(const TurbineSettings &s) {
  const auto text = [](QLineEdit *field, const std::optional<std::string> &value) {
    if (value) {
      // The blocker lasts to the end of this block, so listeners to the field do not take a
      // restored text for an edit by the user.
      const QSignalBlocker quiet(field);
      field->setText(QString::fromStdString(*value));
    }
  };
  const auto choose = [](QRadioButton *button) {
    const QSignalBlocker quiet(button);
    button->setChecked(true);
  };
  if (s.Load)
    choose(*s.Load == GeneratorLoad::Battery      ? Battery
           : *s.Load == GeneratorLoad::Resistance ? Resistance
                                                  : IdealDrive);
  // An optional bool: this test asks whether the site was saved at all, and the next one reads
  // which it was. Merging the two would turn an unset value into Weibull.
  if (s.Rayleigh)
    choose(*s.Rayleigh ? Rayleigh : Weibull);
  text(VoltageConstant, s.VoltageConstantVoltsPerRpm);
  text(PhaseResistance, s.PhaseResistanceOhms);
  text(RectifierDrop, s.RectifierDropVolts);
  text(Efficiency, s.OtherEfficiency);
  text(BatteryVoltage, s.BatteryVoltageVolts);
  text(LoadResistance, s.LoadResistanceOhms);
  text(DriveLambda, s.DriveTipSpeedRatio);
  text(RatedPower, s.RatedPowerWatts);
  text(CutOut, s.CutOutWindSpeedMps);
  text(MeanSpeed, s.MeanWindSpeedMps);
  text(WeibullK, s.WeibullShape);
  text(MatchingWind, s.MatchingWindSpeedMps);
  // The signals were quiet: the partners of the chosen buttons (which the
  // button group unchecks) and the fields' states follow here.
  FollowChoices();
}

// One pass over the bins collects the points and remembers the first bin of each event worth
// naming; the charts, the figures and the matching text follow from that. The bins must come in
// rising wind speed, because "first" means the lightest wind and the last bin ends the horizontal
// axes. The remembered pointers lead into `result` and are not kept after the call.
void TurbinePage::Show(const TurbineStudyResult &result, const TurbineInputs &inputs) {
  const TurbineCurveBins &curve = result.Curve;
  QList<QPointF> electrical, best, speed, lambda;
  double peak = 0.0;
  const PowerCurveBin *cutIn = nullptr;
  const PowerCurveBin *runaway = nullptr;
  // First bin that gives less than the one before it while both run, no power limit acts and λ is
  // below the best. With 400 W at 8 m/s, then 380 W at 8.5 m/s at λ 3.9 against a best of 5, the
  // 8.5 m/s bin is remembered. A limited bin is left out, since there the limit and not stall may
  // explain the drop.
  const PowerCurveBin *heldInStall = nullptr;
  const PowerCurveBin *previous = nullptr;
  for (const PowerCurveBin &bin : curve.Bins) {
    const double v = bin.WindSpeedMetresPerSecond;
    const TurbinePoint &p = bin.Point;
    electrical.append({v, p.ElectricalPowerWatts});
    best.append({v, bin.BestPossiblePowerWatts});
    // Starts from zero, so a curve without positive power leaves the peak at 0, which the choice
    // of the chart's top below relies on.
    peak = std::max(peak, p.ElectricalPowerWatts);
    if (cutIn == nullptr && p.Status == TurbineStatus::Running)
      cutIn = &bin;
    // The operating point is the one reached from rest: in a stronger wind
    // the generator may hold the rotor below its best λ, in stall, where
    // less power comes than in a lighter wind.
    if (heldInStall == nullptr && previous != nullptr && p.Status == TurbineStatus::Running &&
        previous->Point.Status == TurbineStatus::Running && !p.PowerLimited &&
        p.ElectricalPowerWatts < previous->Point.ElectricalPowerWatts &&
        p.TipSpeedRatio < curve.Best.TipSpeedRatio)
      heldInStall = &bin;
    // Set before the runaway test leaves the loop body, so a runaway bin also becomes the previous
    // one. The status test above then keeps the next bin from being compared with a power from
    // further back.
    previous = &bin;
    // A rotor the generator cannot hold has no speed to show.
    if (p.Status == TurbineStatus::Runaway) {
      if (runaway == nullptr)
        runaway = &bin;
      // The bin's powers were already added above; just its speed and λ stay off the second chart.
      continue;
    }
    speed.append({v, p.RotorSpeedRpm});
    lambda.append({v, p.TipSpeedRatio});
  }
  m_electrical->replace(electrical);
  m_best->replace(best);
  m_speed->replace(speed);
  m_lambda->replace(lambda);
  // Without bins the cut-out speed still gives the axes and the marking lines a length.
  const double last = curve.Bins.empty() ? curve.CutOutWindSpeedMetresPerSecond
                                         : curve.Bins.back().WindSpeedMetresPerSecond;
  // A line and its legend entry only where there is a value to mark.
  const auto mark = [last](QLineSeries *series, double value) {
    // Zero fails this test, and so does a value that is not a number; the line is then emptied and
    // hidden.
    if (value > 0.0)
      series->replace({{0.0, value}, {last, value}});
    else
      series->clear();
    series->setVisible(value > 0.0);
  };
  mark(m_rated, curve.RatedPowerWatts);
  mark(m_bestLambda, curve.Best.TipSpeedRatio);

  QChart *powerChart = m_powerView->chart();
  SetAxis(AxisOf(powerChart, Qt::Horizontal), 0.0, last, false);
  // With a peak of 400 W and a rating of 500 W the top is 500 W, and the limit passed to RangeOf
  // below is 1.6 × 500 = 800 W. The rated line thus counts even when the curve stays under it.
  double top = std::max(peak, curve.RatedPowerWatts);
  // A turbine that yields no power has no height of its own, so the rotor's best possible power
  // sets the scale instead of a range of zero height.
  if (!(top > 0.0))
    for (const QPointF &p : best)
      top = std::max(top, p.y());
  QList<QPointF> shown = electrical;
  shown.append(best);
  const auto [low, high] = RangeOf(shown, 0.0, top, 0.0, kHeadroom * top);
  SetAxis(AxisOf(powerChart, Qt::Vertical), low, high, true);
  QChart *speedChart = m_speedView->chart();
  SetAxis(AxisOf(speedChart, Qt::Horizontal), 0.0, last, false);
  // Speed and λ get 1e300 where the power chart passes its headroom: no real value comes near it,
  // so nothing is cut off at the top.
  const auto [speedLow, speedHigh] = RangeOf(speed, 0.0, 1.0, 0.0, 1e300);
  SetAxis(AxisOf(speedChart, Qt::Vertical, 0), speedLow, speedHigh, true);
  // The best λ line joins the range so that it stays in view when the rotor runs well below it.
  // Its points are read back from the series, so this must come after mark() has filled or cleared
  // it.
  QList<QPointF> lambdas = lambda;
  lambdas.append(m_bestLambda->points());
  const auto [lambdaLow, lambdaHigh] = RangeOf(lambdas, 0.0, 1.0, 0.0, 1e300);
  SetAxis(AxisOf(speedChart, Qt::Vertical, 1), lambdaLow, lambdaHigh, true);

  QStringList lines;
  // The study's notice takes the place of the year's figures here. With neither a notice nor a
  // year, the label holds just the lines on cut-in, stall and runaway that apply.
  if (curve.NeverTurns) {
    lines.append(QString::fromStdString(curve.Notice));
  } else if (result.Year) {
    const TurbineYear &y = *result.Year;
    // A capacity factor means little without its reference, so the text names whether it is the
    // rated power or the curve's highest.
    const QString reference =
        y.AgainstRatedPower
            ? QStringLiteral("anma gücü (rated power) %1 W'a göre")
                  .arg(Text(y.CapacityReferenceWatts, 4))
            : QStringLiteral("eğrinin en büyük gücü (the curve's highest) %1 W'a göre")
                  .arg(Text(y.CapacityReferenceWatts, 4));
    lines.append(QStringLiteral("Yıllık enerji (energy per year): %1 kWh")
                     .arg(Text(y.EnergyKilowattHours, 4)));
    // The first % is printed as it stands and %1 is replaced, which puts the sign in front as
    // Turkish does: a factor of 0.25 reads %25. Both texts go into one arg() call, so the inserted
    // reference is not searched for place markers.
    lines.append(QStringLiteral("Kapasite faktörü (capacity factor): %%1, %2")
                     .arg(Text(100 * y.CapacityFactor), reference));
    lines.append(QStringLiteral("Ortalama güç (mean power): %1 W").arg(Text(y.MeanPowerWatts, 4)));
    lines.append(QStringLiteral("Rotorun en iyisiyle (the rotor's best possible): %1 kWh")
                     .arg(Text(y.BestPossibleEnergyKilowattHours, 4)));
    lines.append(QStringLiteral("Rüzgâr: Weibull k = %1, c = %2 m/s")
                     .arg(Text(y.Distribution.Shape), Text(y.Distribution.Scale)));
  }
  // This is the wind speed of the first running bin, so it is no finer than the bin width.
  if (cutIn != nullptr)
    lines.append(QStringLiteral("Güç vermeye başladığı rüzgâr (cut-in): %1 m/s")
                     .arg(Text(cutIn->WindSpeedMetresPerSecond)));
  if (heldInStall != nullptr)
    lines.append(
        QStringLiteral("%1 m/s'den başlayarak güç düşüyor: jeneratör, durgun hâlden kalkan "
                       "rotoru en iyi λ'nın altında stall'da tutuyor (the power falls: the "
                       "generator holds the rotor, started from rest, in stall below its "
                       "best λ)")
            .arg(Text(heldInStall->WindSpeedMetresPerSecond)));
  if (runaway != nullptr)
    lines.append(QStringLiteral("%1 m/s'den başlayarak jeneratör rotoru tutamıyor (runaway: the "
                                "generator cannot hold the rotor)")
                     .arg(Text(runaway->WindSpeedMetresPerSecond)));
  m_label->setText(lines.join(QLatin1Char('\n')));

  // Emptied before the branches below, so that a match from an earlier study cannot outlive it.
  m_matchedText.clear();
  if (result.Match) {
    const VoltageConstantMatch &m = *result.Match;
    // The same string goes into the label and out through MatchedVoltageConstantText(), so what is
    // written to the field is what the user has read, rounding included.
    m_matchedText = Text(m.VoltageConstantVoltsPerRpm, 4);
    m_matching->setText(
        QStringLiteral("%1 m/s'de en iyi λ = %2 (Cp = %3) için gerilim sabiti %4 V/rpm; sizinki "
                       "(yours) %5 V/rpm\nOrada (there): %6 /dakika, %7 A, %8 W")
            .arg(Text(m.WindSpeedMetresPerSecond), Text(m.Best.TipSpeedRatio),
                 Text(m.Best.PowerCoefficient), m_matchedText,
                 Text(inputs.Machine.VoltageConstantVoltsPerRpm, 4), Text(m.RotorSpeedRpm),
                 Text(m.CurrentAmperes), Text(m.ElectricalPowerWatts)));
  } else if (!result.MatchFailure.empty()) {
    m_matching->setText(QString::fromStdString(result.MatchFailure));
  } else {
    // Reached when the study gives neither a match nor a reason for failing.
    m_matching->setText(QStringLiteral("Eşleştirme akü dolduran bir alternatör içindir (matching "
                                       "is for a battery-charging alternator)"));
  }
  UseMatch->setEnabled(!m_matchedText.isEmpty());
}

// The axes keep their last ranges; the next Show() sets them again. The matched text goes together
// with the curves, so that the button cannot offer a voltage constant from a study no longer on
// the page.
void TurbinePage::Clear(const QString &text) {
  for (QLineSeries *s : {m_electrical, m_best, m_rated, m_speed, m_lambda, m_bestLambda})
    s->clear();
  m_label->setText(text);
  m_matching->setText(QString());
  m_matchedText.clear();
  UseMatch->setEnabled(false);
}

} // namespace esintar
