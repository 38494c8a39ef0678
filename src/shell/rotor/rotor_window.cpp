/*
 * Builds the rotor analysis window and runs its studies on the blade design it is given. A change
 * of design, airfoil or Gamma enters through Follow, which either redoes the simple model alone or
 * calls Recompute; that reads the fields, runs the BEM study, hands the result to the pages and
 * then runs the energy and the turbine. The inputs and result of the last successful study are
 * held as a pair that is set and reset together, and the later steps work from that pair. Work
 * that can fail goes through one command runner, so a computation first fills local values and
 * replaces the held ones only once it has succeeded.
 */
#include "shell/rotor/rotor_window.h"

#include "document/design_document.h"
#include "export/csv.h"
#include "export/widget_images.h"
#include "files/files.h"
#include "numbers/error.h"
#include "shell/common/command_runner.h"
#include "shell/common/file_dialogs.h"
#include "shell/help/guide_window.h"
#include "shell/rotor/rotor_accessibility.h"
#include "shell/rotor/rotor_pages.h"
#include "shell/rotor/turbine_page.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace esintar {

namespace {

/// Slider steps over the λ range.
constexpr int kSliderSteps = 1000;

// The name is passed with its length because a string_view need not end in a null character. A
// model without a name gives the text for "not chosen".
QString ModelCaption(int model) {
  const std::string_view name = esintar::ModelName(model);
  if (name.empty())
    return QStringLiteral("seçilmedi");
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Compares exactly, without a tolerance: a difference in the last bit of one chord already counts
// as another design, and Follow then recomputes everything instead of keeping the old result.
bool SameDesign(const BladeDesign &a, const BladeDesign &b) {
  return a.Radius == b.Radius && a.StationRadius == b.StationRadius && a.Chord == b.Chord &&
         a.Twist == b.Twist && a.TipSpeedRatio == b.TipSpeedRatio && a.BladeCount == b.BladeCount &&
         a.DesignAlpha == b.DesignAlpha && a.DesignLift == b.DesignLift;
}

// Two missing airfoils are the same; one missing and one present are not. Polars and their points
// are compared in order, so the same data in another order counts as different.
bool SameAirfoil(const std::optional<OwnAirfoil> &a, const std::optional<OwnAirfoil> &b) {
  if (a.has_value() != b.has_value())
    return false;
  if (!a)
    return true;
  const auto samePoints = [](const std::vector<PolarPoint> &p, const std::vector<PolarPoint> &q) {
    // The form of std::equal with both ends given returns false for lists of different length, so
    // neither list is read past its end.
    return std::equal(p.begin(), p.end(), q.begin(), q.end(), [](auto &x, auto &y) {
      return x.Alpha == y.Alpha && x.Lift == y.Lift && x.Drag == y.Drag;
    });
  };
  return a->Name == b->Name && std::equal(a->Polars.begin(), a->Polars.end(), b->Polars.begin(),
                                          b->Polars.end(), [&](auto &x, auto &y) {
                                            return x.Reynolds == y.Reynolds &&
                                                   samePoints(x.Points, y.Points);
                                          });
}

} // namespace

// Qt::Window makes this a window of its own even when it has a parent; without the flag it would
// be drawn inside the parent.
RotorWindow::RotorWindow(QWidget *parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("RotorWindow"));
  setWindowTitle(QStringLiteral("Rotor analizi (BEM)"));
  BuildControls();
  // As large as it was made, within the screen's free area (less a title bar).
  QSize size(1000, 760);
  // On a free area of 1024 × 768 the size becomes 1000 × 736: the width already fits, and the
  // height is cut to 768 − 32.
  if (const QScreen *place = screen())
    size = size.boundedTo(place->availableGeometry().size() - QSize(0, 32));
  resize(size);
  // Comes after BuildControls because it writes to the labels and pages made there. With false, a
  // failure is written in the message line and opens no error box.
  Recompute(false);
  NameRotorWindow(this);
  AddGuideKey(this, GuideTopic::RotorWindow);
}

RotorWindow::~RotorWindow() = default;

QString RotorWindow::Text(double value, int digits) {
  return QString::fromStdString(FormatGeneral(value, 1, digits));
}

// Empty without a study, and also when the study itself gave no mean value. WriteGamma relies on
// this to send nothing in either case.
std::optional<double> RotorWindow::MeanAxialFactorAtDesign() const {
  if (!m_result)
    return std::nullopt;
  return m_result->MeanAxialFactorAtDesign;
}

// Makes the controls and pages and connects them. Widgets made here without a parent get one from
// the layout, tab widget or scroll area they are put in, and are deleted with it.
void RotorWindow::BuildControls() {
  // The controls scroll inside the window where it is smaller than they
  // are, so that the window fits a small screen (a 1024 × 768 projector).
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  auto *scroller = new QScrollArea(this);
  scroller->setObjectName(QStringLiteral("RotorScroller"));
  scroller->setFrameShape(QFrame::NoFrame);
  // Lets the content grow with the window; it scrolls only once the window is smaller than the
  // content's least size.
  scroller->setWidgetResizable(true);
  scroller->setFocusPolicy(Qt::NoFocus);
  outer->addWidget(scroller);
  auto *content = new QWidget;
  content->setObjectName(QStringLiteral("RotorContent"));
  auto *layout = new QVBoxLayout(content);
  m_message = new QLabel;
  m_message->setObjectName(QStringLiteral("RotorMessage"));
  m_message->setTextFormat(Qt::PlainText);
  m_message->setWordWrap(true);
  QFont bold = m_message->font();
  bold.setBold(true);
  m_message->setFont(bold);
  layout->addWidget(m_message);

  auto *fields = new QGridLayout;
  // The starting texts are written with the separator in force, for instance "0,5" with a comma,
  // because they are read back as numbers in the same way as typed ones.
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
    // Checked before the signal is connected. In the other order each switch would start Recompute
    // while the pages and labels it fills do not exist yet.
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
  layout->addLayout(switches);

  auto *compare = new QHBoxLayout;
  m_compare = new QPushButton(QStringLiteral("Karşılaştır (compare)…"));
  m_compare->setObjectName(QStringLiteral("CompareButton"));
  m_compare->setToolTip(QStringLiteral(
      "Bir tasarım dosyasının eğrilerini bu pencerenin ayarlarıyla ekle, en çok üç (add a design "
      "file's curves under this window's settings, at most three)"));
  m_comparedList = new QComboBox;
  m_comparedList->setObjectName(QStringLiteral("ComparedList"));
  m_comparedList->setMinimumContentsLength(16);
  m_comparedList->setToolTip(QStringLiteral("Karşılaştırılan tasarımlar (the compared designs)"));
  m_comparedList->setAccessibleName(QStringLiteral("Karşılaştırılan tasarımlar"));
  m_comparedList->setAccessibleDescription(
      QStringLiteral("the design files compared with the current design"));
  m_comparedList->view()->setAccessibleName(QStringLiteral("Karşılaştırılan tasarımlar"));
  m_comparedList->view()->setAccessibleDescription(
      QStringLiteral("the list of the compared design files"));
  m_removeCompared = new QPushButton(QStringLiteral("Kaldır (remove)"));
  m_removeCompared->setObjectName(QStringLiteral("RemoveComparedButton"));
  // Nothing is compared yet. AddComparedFile enables the button, and RemoveComparedDesign disables
  // it again with the last design.
  m_removeCompared->setEnabled(false);
  compare->addWidget(m_compare);
  compare->addWidget(m_comparedList);
  compare->addWidget(m_removeCompared);
  compare->addStretch();
  // The saving buttons here, beside the compared designs, so that the row of
  // switches above is not wider than a small screen.
  compare->addWidget(m_saveCurves);
  compare->addWidget(m_saveChart);
  layout->addLayout(compare);
  connect(m_compare, &QPushButton::clicked, this, &RotorWindow::AddComparedDesign);
  connect(m_removeCompared, &QPushButton::clicked, this,
          [this] { RemoveComparedDesign(m_comparedList->currentIndex()); });
  connect(m_recalculate, &QPushButton::clicked, this, [this] { Recompute(true); });
  connect(m_saveCurves, &QPushButton::clicked, this, &RotorWindow::SaveCurves);
  connect(m_saveChart, &QPushButton::clicked, this, &RotorWindow::SaveChart);
  // Typing alone computes nothing; Enter in one of these fields does, as the button does. All the
  // fields are read together then, whichever one was left with Enter.
  for (QLineEdit *field : {m_windSpeed, m_lambdaFrom, m_lambdaTo, m_hubRadius, m_pitch, m_density})
    connect(field, &QLineEdit::returnPressed, this, [this] { Recompute(true); });

  auto *picker = new QHBoxLayout;
  m_lambdaSlider = new QSlider(Qt::Horizontal);
  m_lambdaSlider->setObjectName(QStringLiteral("LambdaSlider"));
  m_lambdaSlider->setRange(0, kSliderSteps);
  // A page step is 50 of the 1000 steps, a twentieth of the λ range: 0.475 for a range from 0.5 to
  // 10.
  m_lambdaSlider->setPageStep(kSliderSteps / 20);
  m_lambdaLabel = new QLabel;
  m_lambdaLabel->setObjectName(QStringLiteral("LambdaLabel"));
  m_lambdaLabel->setTextFormat(Qt::PlainText);
  m_lambdaLabel->setMinimumWidth(260);
  picker->addWidget(new QLabel(QStringLiteral("Seçilen λ (picked):")));
  picker->addWidget(m_lambdaSlider, 1);
  picker->addWidget(m_lambdaLabel);
  layout->addLayout(picker);
  connect(m_lambdaSlider, &QSlider::valueChanged, this, &RotorWindow::SliderMoved);

  auto *gamma = new QHBoxLayout;
  m_gammaLabel = new QLabel;
  m_gammaLabel->setObjectName(QStringLiteral("GammaLabel"));
  m_gammaLabel->setTextFormat(Qt::PlainText);
  m_meanAxialLabel = new QLabel;
  m_meanAxialLabel->setObjectName(QStringLiteral("MeanAxialLabel"));
  m_meanAxialLabel->setTextFormat(Qt::PlainText);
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
  m_cpPage = new CpPage;
  m_ctPage = new CtPage;
  m_powerPage = new PowerPage;
  m_bladePage = new BladePage;
  m_trianglePage = new TrianglePage;
  m_energyPage = new EnergyPage;
  m_turbinePage = new TurbinePage;
  m_tabs->addTab(m_cpPage, QStringLiteral("Cp–λ"));
  m_tabs->addTab(m_ctPage, QStringLiteral("Ct–λ"));
  m_tabs->addTab(m_powerPage, QStringLiteral("Güç ve tork"));
  m_tabs->addTab(m_bladePage, QStringLiteral("Kanat boyunca"));
  m_tabs->addTab(m_trianglePage, QStringLiteral("Hız üçgeni"));
  m_tabs->addTab(m_energyPage, QStringLiteral("Yıllık enerji"));
  m_tabs->addTab(m_turbinePage, QStringLiteral("Türbin (turbine)"));
  // Both charts have λ along the x axis, so a click's x is the λ to pick; its height is ignored.
  for (RotorChartView *view :
       {static_cast<RotorChartView *>(m_cpPage), static_cast<RotorChartView *>(m_ctPage)})
    connect(view, &RotorChartView::Clicked, this, [this](QPointF v) { PickTipSpeedRatio(v.x()); });

  EnergyPage &e = *m_energyPage;
  connect(e.Compute, &QPushButton::clicked, this, [this] { RunEnergy(true); });
  // One button of each pair is enough, since it toggles both when it is chosen and when the other
  // one is. Connecting both would run the energy twice for one choice.
  for (QRadioButton *choice : {e.Weibull, e.FixedSpeed})
    connect(choice, &QRadioButton::toggled, this, [this] { RunEnergy(true); });
  for (QLineEdit *field : {e.MeanSpeed, e.WeibullK, e.WeibullC, e.CutIn, e.CutOut, e.EnergyLambda,
                           e.EnergyRpm, e.RatedPower})
    connect(field, &QLineEdit::returnPressed, this, [this] { RunEnergy(true); });

  TurbinePage &t = *m_turbinePage;
  connect(t.Compute, &QPushButton::clicked, this, [this] { RunTurbine(true); });
  connect(t.SaveCurve, &QPushButton::clicked, this, &RotorWindow::SaveTurbineCurve);
  connect(t.UseMatch, &QPushButton::clicked, this, &RotorWindow::UseMatchedVoltageConstant);
  // A choice runs the page at once, once: when its button comes on.
  for (QRadioButton *choice : {t.Battery, t.Resistance, t.IdealDrive, t.Rayleigh, t.Weibull})
    connect(choice, &QRadioButton::toggled, this, [this](bool on) {
      if (on)
        RunTurbine(true);
    });
  for (QLineEdit *field : {t.VoltageConstant, t.PhaseResistance, t.RectifierDrop, t.Efficiency,
                           t.BatteryVoltage, t.LoadResistance, t.DriveLambda, t.RatedPower,
                           t.CutOut, t.MeanSpeed, t.WeibullK, t.MatchingWind})
    connect(field, &QLineEdit::returnPressed, this, [this] { RunTurbine(true); });
  // Set last, when the content has its layout: QScrollArea needs the layout in place before it
  // takes the widget. From here on the scroller owns the content.
  scroller->setWidget(content);
}

// The one way in for a changed source; the three setters below also end here. `restored` holds a
// saved design's settings, or is null when the design merely changed.
void RotorWindow::Follow(const Source &source, const RotorWindowSettings *restored) {
  // Must be worked out before m_source is overwritten. It holds only if the Gamma text differs and
  // all else is equal; the BEM result does not depend on Gamma, so it can stay. A call that
  // changes nothing at all takes the full way through Recompute.
  const bool gammaOnly =
      restored == nullptr && m_result.has_value() && source.GammaText != m_source.GammaText &&
      SameDesign(source.Design, m_source.Design) &&
      source.DesignedModel == m_source.DesignedModel &&
      source.ChosenModel == m_source.ChosenModel && SameAirfoil(source.Own, m_source.Own);
  m_source = source;
  if (gammaOnly) {
    RecomputeSimpleModel();
    return;
  }
  const BladeDesign &design = source.Design;
  if (restored) {
    // The saved settings belong to this design: none of them is replaced by
    // a default that follows the design, and the λ is picked anew.
    ShowSettings(*restored);
    // Noting the restored design's λ and radius as the last ones makes the two comparisons below
    // find no change, which is what keeps the saved texts in the fields.
    m_lastDesignLambda = design.TipSpeedRatio;
    m_lastDesignRadius = design.Radius;
    m_energyDefaultsPending = false;
    m_pickedLambda = -1;
  }
  // Defaults that follow the design: the λ range up to twice the design λ,
  // the energy's λ and rotor speed at the best point, the hub radius at its
  // share of R and the λ picked at the design λ. Values typed for the same
  // design stay.
  if (design.TipSpeedRatio != m_lastDesignLambda) {
    m_lastDesignLambda = design.TipSpeedRatio;
    const double upper = 2 * design.TipSpeedRatio;
    // A design λ of 6 gives an upper end of 12. A design λ of 0.2 gives 0.4, which is not above
    // the range's default start of 0.5, so 10 is written instead; a λ of zero ends there too.
    m_lambdaTo->setText(Text(upper > 0.5 ? upper : 10.0));
    // The best point is known only after a study, so the energy's defaults wait for the next
    // Recompute that succeeds.
    m_energyDefaultsPending = true;
    // −1 stands for "none picked". The study then chooses the λ, and ShowPicked writes that choice
    // back here.
    m_pickedLambda = -1;
  }
  if (design.Radius != m_lastDesignRadius) {
    m_lastDesignRadius = design.Radius;
    // A radius of zero leaves the hub field as it is, as a hub of zero width would follow from it.
    if (design.Radius > 0)
      m_hubRadius->setText(Text(kHubShare * design.Radius));
    m_pickedLambda = -1;
  }
  Recompute(false);
}

// Changes a copy and not m_source itself, because Follow has to compare the new source with the
// old one.
void RotorWindow::SetDesign(const BladeDesign &design, int designedModel, int chosenModel) {
  Source source = m_source;
  source.Design = design;
  source.DesignedModel = designedModel;
  source.ChosenModel = chosenModel;
  Follow(source);
}

// Only the Gamma text differs from the held source, so with a result at hand Follow takes its
// short way and the BEM study is not run again.
void RotorWindow::SetGammaText(const QString &gammaText) {
  Source source = m_source;
  source.GammaText = gammaText;
  Follow(source);
}

// Null removes the own airfoil. The airfoil is copied, so the caller's object need not outlive the
// call.
void RotorWindow::SetOwnAirfoil(const OwnAirfoil *airfoil) {
  Source source = m_source;
  if (airfoil)
    source.Own = *airfoil;
  else
    source.Own.reset();
  Follow(source);
}

// The user's own name for the airfoil is added only for the own-airfoil model and only if it is
// not empty. Both texts are filled in by one call of arg, so a "%1" inside a name is not replaced.
QString RotorWindow::AirfoilName(int model) const {
  if (model == kOwnDesign && m_source.Own && !m_source.Own->Name.empty())
    return QStringLiteral("%1 (%2)").arg(ModelCaption(model),
                                         QString::fromStdString(m_source.Own->Name));
  return ModelCaption(model);
}

// Fields are taken as typed and not checked, so a text that is no number is kept too; it is parsed
// only when a study reads the settings. A false Rayleigh means Weibull, and a false constant λ
// means fixed speed.
RotorWindowSettings RotorWindow::Settings() const {
  const auto text = [](const QLineEdit *field) { return field->text().toStdString(); };
  const EnergyPage &e = *m_energyPage;
  RotorWindowSettings s;
  s.WindSpeedMps = text(m_windSpeed);
  s.TipSpeedRatioFrom = text(m_lambdaFrom);
  s.TipSpeedRatioTo = text(m_lambdaTo);
  s.HubRadiusM = text(m_hubRadius);
  s.PitchDegrees = text(m_pitch);
  s.AirDensityKgPerM3 = text(m_density);
  s.TipLoss = m_tipLoss->isChecked();
  s.HubLoss = m_hubLoss->isChecked();
  s.WakeRotation = m_wakeRotation->isChecked();
  s.HighInductionCorrection = m_buhl->isChecked();
  s.Rayleigh = e.Rayleigh->isChecked();
  s.MeanSpeedMps = text(e.MeanSpeed);
  s.WeibullK = text(e.WeibullK);
  s.WeibullCMps = text(e.WeibullC);
  s.CutInSpeedMps = text(e.CutIn);
  s.CutOutSpeedMps = text(e.CutOut);
  s.ConstantTipSpeedRatio = e.ConstantLambda->isChecked();
  s.EnergyTipSpeedRatio = text(e.EnergyLambda);
  s.FixedSpeedRpm = text(e.EnergyRpm);
  s.RatedPowerW = text(e.RatedPower);
  s.Turbine = m_turbinePage->Settings();
  return s;
}

// The counterpart of Settings. A value that is absent leaves its control as it stands, so settings
// holding only some of the values can be shown.
void RotorWindow::ShowSettings(const RotorWindowSettings &s) {
  // The controls keep quiet meanwhile: a switch set here is no click of the
  // user's, and the window recomputes once the whole design is in place.
  const auto text = [](QLineEdit *field, const std::optional<std::string> &value) {
    if (value) {
      const QSignalBlocker quiet(field);
      field->setText(QString::fromStdString(*value));
    }
  };
  const auto check = [](QAbstractButton *button, QAbstractButton *other,
                        const std::optional<bool> &value) {
    if (!value)
      return;
    // Both buttons are kept quiet because turning one on turns the other off, and each of them
    // would report it. For false the other button is checked instead of unchecking this one: an
    // exclusive group does not let its checked button be switched off directly.
    const QSignalBlocker quiet(button);
    const QSignalBlocker quietOther(other);
    (*value ? button : other)->setChecked(true);
  };
  const auto box = [](QCheckBox *button, const std::optional<bool> &value) {
    if (value) {
      const QSignalBlocker quiet(button);
      button->setChecked(*value);
    }
  };
  EnergyPage &e = *m_energyPage;
  text(m_windSpeed, s.WindSpeedMps);
  text(m_lambdaFrom, s.TipSpeedRatioFrom);
  text(m_lambdaTo, s.TipSpeedRatioTo);
  text(m_hubRadius, s.HubRadiusM);
  text(m_pitch, s.PitchDegrees);
  text(m_density, s.AirDensityKgPerM3);
  box(m_tipLoss, s.TipLoss);
  box(m_hubLoss, s.HubLoss);
  box(m_wakeRotation, s.WakeRotation);
  box(m_buhl, s.HighInductionCorrection);
  check(e.Rayleigh, e.Weibull, s.Rayleigh);
  text(e.MeanSpeed, s.MeanSpeedMps);
  text(e.WeibullK, s.WeibullK);
  text(e.WeibullC, s.WeibullCMps);
  text(e.CutIn, s.CutInSpeedMps);
  text(e.CutOut, s.CutOutSpeedMps);
  check(e.ConstantLambda, e.FixedSpeed, s.ConstantTipSpeedRatio);
  text(e.EnergyLambda, s.EnergyTipSpeedRatio);
  text(e.EnergyRpm, s.FixedSpeedRpm);
  text(e.RatedPower, s.RatedPowerW);
  m_turbinePage->ShowSettings(s.Turbine);
}

// Returns whether the work was completed. For a user's action onFailure is not called at all, so
// whatever it would clear stays in the window beside the error box.
bool RotorWindow::Attempt(bool byUser, const std::function<void()> &work,
                          const std::function<void(const QString &)> &onFailure) {
  // A user's action fails as every command of the program does: through the
  // one command runner and its error box. A failure while following the
  // main window is written in this window, so no box interrupts the design.
  return RunCommand(this,
                    {.Command = work,
                     .MessageLine = byUser ? std::function<void(const QString &)>() : onFailure});
}

// Called inside Recompute's command, so that an error from reading the fields is reported there. A
// Gamma text that is no number is no failure here: Gamma stays empty and the BEM study runs
// without it.
RotorStudyInputs RotorWindow::ReadInputs() const {
  RotorStudyInputs in;
  in.Design = m_source.Design;
  in.DesignedModel = m_source.DesignedModel;
  in.ChosenModel = m_source.ChosenModel;
  in.Own = m_source.Own;
  if (const auto gamma = NumberOrNothing(m_source.GammaText.toStdString()))
    in.Gamma = gamma->ToDouble();
  ReadAnalysisSettings(Settings(), in);
  return in;
}

// Inputs and result go together, and the turbine's go with them because they were computed from
// them. The list of compared designs stays and is drawn again after the next successful study.
void RotorWindow::ClearResults() {
  m_inputs.reset();
  m_result.reset();
  m_cpPage->Clear();
  m_ctPage->Clear();
  m_powerPage->Clear();
  m_bladePage->Clear();
  m_trianglePage->Clear();
  m_energyPage->Clear();
  m_turbineInputs.reset();
  m_turbine.reset();
  m_turbinePage->Clear();
  m_meanAxialLabel->setText(QString());
  m_lambdaLabel->setText(QString());
  m_gammaButton->setEnabled(false);
}

// Has to run before fields are read, since they are parsed with the separator now in force.
// Recompute, RunEnergy and RunTurbine therefore begin with it.
void RotorWindow::FollowSeparator() {
  const char separator = DecimalSeparator();
  if (separator == m_separator)
    return;
  // The regional settings changed: every field that reads as a number with
  // the old separator is written anew with the new one, so that the values
  // typed stay and still read.
  for (QLineEdit *field : findChildren<QLineEdit *>()) {
    // Read with the old separator and written with the new one: going from point to comma, "0.5"
    // becomes "0,5". A text that is no number is left alone. Setting the text does not count as
    // pressing Enter, so no study starts.
    if (const auto value = NumberOrNothing(field->text().toStdString(), m_separator))
      field->setText(QString::fromStdString(NumberText(*value)));
  }
  // Changed only after the loop, which still needs the old separator to read the fields.
  m_separator = separator;
}

// Runs the whole chain anew. A refused design empties the window whoever asked; a failed study
// empties it only when the window was following the design, while after a user's action the
// earlier results stay.
void RotorWindow::Recompute(bool byUser) {
  FollowSeparator();
  // The separator may have changed since the charts were made.
  for (RotorChartView *view : findChildren<RotorChartView *>())
    view->chart()->setLocale(ChartLocale());
  m_gammaLabel->setText(QStringLiteral("Gamma (ana pencere): %1").arg(m_source.GammaText));
  // Called on each way out, also after a refusal or a failure, so that a listener hears of every
  // run that has ended.
  const auto finish = [this] { emit Recomputed(); };
  // Holds only the design and the airfoil. The refusal is thus asked for before the fields are
  // parsed, and a design that cannot be studied is named as the reason even if a field is wrong
  // too.
  RotorStudyInputs probe;
  probe.Design = m_source.Design;
  probe.DesignedModel = m_source.DesignedModel;
  probe.ChosenModel = m_source.ChosenModel;
  probe.Own = m_source.Own;
  if (const std::string refusal = RotorStudyRefusal(probe); !refusal.empty()) {
    ClearResults();
    m_message->setText(QString::fromStdString(refusal));
    finish();
    return;
  }
  std::optional<RotorStudyInputs> inputs;
  std::optional<RotorStudyResult> result;
  const auto analyse = [&] {
    inputs = ReadInputs();
    // The λ picked before is handed on with the new inputs; ShowPicked afterwards takes over the λ
    // that the result holds.
    result = StudyRotor(*inputs, m_pickedLambda);
    if (!inputs->Gamma)
      // The Gamma text is no number: the simple model says why, in the
      // program's words for that text.
      try {
        ParseNumber(m_source.GammaText.toStdString());
      } catch (const Error &e) {
        result->SimpleModelFailure = e.Text();
      }
  };
  if (!Attempt(byUser, analyse, [this](const QString &text) {
        ClearResults();
        m_message->setText(text);
      })) {
    finish();
    return;
  }
  // Everything is computed: only now does the window change.
  m_inputs = std::move(inputs);
  m_result = std::move(result);

  QString message =
      QStringLiteral("Kanat profili (airfoil): %1").arg(AirfoilName(m_source.ChosenModel));
  if (m_result->UsedPolar.ByReynolds) {
    QStringList reynolds;
    for (const ReynoldsPolar &polar : m_source.Own->Polars)
      reynolds.append(QString::number(std::llround(polar.Reynolds)));
    message += QStringLiteral(" — polarlar Re = %1; her istasyonda kendi Reynolds sayısına göre "
                              "aradeğer (interpolated by each station's Reynolds number)")
                   .arg(reynolds.join(QStringLiteral("; ")));
  }
  if (m_source.ChosenModel != m_source.DesignedModel)
    message += QStringLiteral(" — Dikkat: listedeki seçim tasarımdan sonra değişti; kanat %1 "
                              "için biçimlendirildi (the blade was shaped for another airfoil).")
                   .arg(AirfoilName(m_source.DesignedModel));
  m_message->setText(message);
  ShowCurves();
  ShowPicked();
  if (m_energyDefaultsPending) {
    // A variable-speed rotor is run at its best λ, and a fixed-speed one at
    // the speed of that λ in the window's wind: the defaults of the energy.
    m_energyDefaultsPending = false;
    // Has to come before RunEnergy, which reads these two fields. Without a best point they keep
    // their texts, and the defaults are not tried again until the design λ changes.
    if (const auto best = BestPointOf(*m_inputs, *m_result)) {
      m_energyPage->EnergyLambda->setText(Text(best->TipSpeedRatio));
      m_energyPage->EnergyRpm->setText(Text(best->RotorSpeedRpm));
    }
  }
  // False sends a failure to the energy page itself. This call also draws the compared designs
  // under the new inputs, since RunEnergy ends in ShowCompared.
  RunEnergy(false);
  RunTurbine(false);
  finish();
}

// The short way for a changed Gamma: only the simple model's part of the held result is replaced,
// and the energy and turbine are left as they are.
void RotorWindow::RecomputeSimpleModel() {
  m_gammaLabel->setText(QStringLiteral("Gamma (ana pencere): %1").arg(m_source.GammaText));
  if (!m_inputs || !m_result)
    return;
  // Both are emptied first, so that an old curve cannot stay beside a new failure text, nor an old
  // text beside a new curve.
  m_result->SimplePowerCoefficient.clear();
  m_result->SimpleModelFailure.clear();
  // The simple model is computed at the BEM curve's own λ values, so that a point of the one
  // belongs to the point of the other at the same place; the saved table puts them in one row.
  std::vector<double> lambdas;
  for (const CoefficientPoint &p : m_result->Curve)
    lambdas.push_back(p.TipSpeedRatio);
  try {
    const double gamma = ParseNumber(m_source.GammaText.toStdString()).ToDouble();
    m_inputs->Gamma = gamma;
    m_result->SimplePowerCoefficient = SimpleModelPowerCoefficients(*m_inputs, gamma, lambdas);
  } catch (const Error &e) {
    // Reached when the text is no number and also when the model fails for a number. In both cases
    // the inputs hold no Gamma, and the page gets the reason instead of a curve.
    m_inputs->Gamma.reset();
    m_result->SimpleModelFailure = e.Text();
  }
  ShowCurves();
  m_cpPage->ShowPicked(m_pickedLambda);
}

void RotorWindow::ShowCurves() {
  if (!m_inputs || !m_result)
    return;
  m_cpPage->Show(*m_inputs, *m_result, m_source.GammaText);
  m_ctPage->Show(*m_inputs, *m_result);
  m_powerPage->Show(*m_result);
  // The mean is optional in the result. Its label and the button that writes it into Gamma go on
  // and off together, so the button is never enabled without a value to send.
  if (m_result->MeanAxialFactorAtDesign) {
    m_meanAxialLabel->setText(
        QStringLiteral("BEM, tasarım λ = %1: alanla ağırlıklı ortalama 1 − a = %2")
            .arg(Text(m_inputs->Design.TipSpeedRatio), Text(*m_result->MeanAxialFactorAtDesign)));
    m_gammaButton->setEnabled(true);
  } else {
    m_meanAxialLabel->setText(QString());
    m_gammaButton->setEnabled(false);
  }
}

// Chart clicks and the slider both end here. The member hides the free function of the same name,
// hence the namespace in the call below, which updates the held result in place.
void RotorWindow::PickTipSpeedRatio(double lambda) {
  if (!m_inputs || !m_result)
    return;
  // Treated as no user's command, so a failure goes to the message line; while the slider is
  // dragged, an error box could otherwise open at step after step.
  if (!Attempt(
          false, [&] { esintar::PickTipSpeedRatio(*m_inputs, *m_result, lambda); },
          [this](const QString &text) { m_message->setText(text); }))
    return;
  ShowPicked();
}

// Needs inputs and a result; both callers make sure of them. It brings the slider, the λ label,
// the markers and the pages that depend on the picked λ into step with the result.
void RotorWindow::ShowPicked() {
  const RotorStudyInputs &in = *m_inputs;
  const RotorStudyResult &r = *m_result;
  m_pickedLambda = r.PickedTipSpeedRatio;
  // The λ's share of the range in slider steps, rounded: in a range from 0.5 to 10, a λ of 5.25
  // gives 4.75 / 9.5 × 1000 = 500.
  const int position =
      static_cast<int>(std::lround((m_pickedLambda - in.TipSpeedRatioFrom) /
                                   (in.TipSpeedRatioTo - in.TipSpeedRatioFrom) * kSliderSteps));
  {
    // Without the blocker the slider would call SliderMoved and pick its own rounded λ. In a range
    // from 0.5 to 10, a λ of 7 lies at step 684, which reads back as 6.998.
    const QSignalBlocker block(m_lambdaSlider);
    m_lambdaSlider->setValue(position);
  }
  m_lambdaLabel->setText(QStringLiteral("λ = %1   Cp = %2   Ct = %3")
                             .arg(Text(m_pickedLambda), Text(r.Picked.PowerCoefficient),
                                  Text(r.Picked.ThrustCoefficient)));
  m_cpPage->ShowPicked(m_pickedLambda);
  m_ctPage->ShowPicked(m_pickedLambda);
  m_bladePage->Show(r);
  m_trianglePage->Show(in, r);
}

// The reverse of the position worked out in ShowPicked: step 500 in a range from 0.5 to 10 gives
// 5.25. The range is that of the last study, not the texts now in the fields, so it fits the
// curves on show.
void RotorWindow::SliderMoved(int position) {
  if (!m_inputs)
    return;
  const RotorStudyInputs &in = *m_inputs;
  PickTipSpeedRatio(in.TipSpeedRatioFrom +
                    (in.TipSpeedRatioTo - in.TipSpeedRatioFrom) * position / kSliderSteps);
}

// Computes the yearly energy from the held BEM result, without running that study again. Without a
// result there is nothing to compute from and the page is emptied.
void RotorWindow::RunEnergy(bool byUser) {
  FollowSeparator();
  if (!m_inputs || !m_result) {
    m_energyPage->Clear();
    return;
  }
  std::optional<EnergyResult> energy;
  // A copy, so that a field that fails to read leaves the held inputs as they were; only the
  // energy part is taken over after success.
  RotorStudyInputs inputs = *m_inputs;
  const auto compute = [&] {
    ReadEnergySettings(Settings(), inputs);
    energy = StudyEnergy(inputs, *m_result);
  };
  // This failure step runs only when the window acts by itself. After a user's bad entry the
  // earlier energy stays in the result and on the page.
  if (!Attempt(byUser, compute, [this](const QString &text) {
        m_result->Energy.reset();
        m_energyPage->Clear(text);
      })) {
    // Drawn after a failure too, because the compared designs' Cp and power curves also have to
    // follow a new BEM study.
    ShowCompared();
    return;
  }
  // Stored before ShowCompared, which computes the other designs from m_inputs and would otherwise
  // use the earlier energy settings.
  m_inputs->Energy = inputs.Energy;
  m_result->Energy = std::move(energy);
  m_energyPage->Show(*m_result->Energy, m_inputs->Energy);
  ShowCompared();
}

// Computes the turbine from the held rotor result and the turbine page's own fields. A rotor that
// the turbine study refuses empties the page and shows the reason there, even when the user asked
// for the run.
void RotorWindow::RunTurbine(bool byUser) {
  FollowSeparator();
  const auto clear = [this](const QString &text) {
    m_turbineInputs.reset();
    m_turbine.reset();
    m_turbinePage->Clear(text);
  };
  if (!m_inputs || !m_result) {
    clear(QString());
    return;
  }
  if (const std::string refusal = TurbineStudyRefusal(*m_result); !refusal.empty()) {
    clear(QString::fromStdString(refusal));
    return;
  }
  std::optional<TurbineInputs> inputs;
  std::optional<TurbineStudyResult> turbine;
  const auto compute = [&] {
    inputs = ReadTurbineSettings(m_turbinePage->Settings());
    turbine = StudyTurbine(*m_inputs, *m_result, *inputs);
  };
  // A user's bad field is shown in the error box and the page stays as it was.
  if (!Attempt(byUser, compute, clear))
    return;
  // Inputs and result are replaced together, so that the page and the saved curve belong to the
  // same run.
  m_turbineInputs = std::move(inputs);
  m_turbine = std::move(turbine);
  m_turbinePage->Show(*m_turbine, *m_turbineInputs);
}

// An empty text means that there is no matched value to take. Setting the field's text starts
// nothing by itself, so the turbine is run here explicitly.
void RotorWindow::UseMatchedVoltageConstant() {
  const QString matched = m_turbinePage->MatchedVoltageConstantText();
  if (matched.isEmpty())
    return;
  m_turbinePage->VoltageConstant->setText(matched);
  RunTurbine(true);
}

// Works out every compared design afresh under the current inputs, so that all curves share the
// same wind, range and settings. Without inputs the pages get an empty list, which empties their
// compared curves.
void RotorWindow::ShowCompared() {
  m_comparedCurves.clear();
  if (m_inputs)
    for (const ComparedDesign &design : m_compared)
      m_comparedCurves.push_back(StudyCompared(*m_inputs, design));
  m_cpPage->ShowCompared(m_comparedCurves);
  m_powerPage->ShowCompared(m_comparedCurves);
  m_energyPage->ShowCompared(m_comparedCurves);
}

void RotorWindow::AddComparedDesign() {
  const QString path = AskFileName(this, FileQuestion::OpenDesign, StartFolder(false));
  if (!path.isEmpty())
    AddComparedFile(path);
}

// Returns false after a failure, which the command runner has then reported, and leaves the list
// as it was: the design is added only once it has been read in full.
bool RotorWindow::AddComparedFile(const QString &path) {
  std::optional<ComparedDesign> design;
  const bool read = RunCommand(
      this, {.Command = [&] {
        // The added one stands for the current design, which counts towards the limit. With the
        // four of the message, two compared designs give 3 and a further one is let in; three give
        // 4 and it is refused.
        if (static_cast<int>(m_compared.size()) + 1 >= kMostComparedDesigns)
          throw Error(
              "En çok dört tasarım karşılaştırılır: önce birini kaldırın (at most four designs "
              "are compared: remove one first)");
        const DesignDocument document = OpenDesignDocument(path);
        // The model that the blade was shaped for is preferred; the file's chosen model is used
        // only if none was recorded.
        design = ComparedDesign{QFileInfo(path).fileName().toStdString(), document.Design,
                                document.DesignedModel != kNoModel ? document.DesignedModel
                                                                   : document.Model,
                                document.Airfoil};
      }});
  if (!read)
    return false;
  RememberFolderOf(path);
  // The vector and the list box must keep the same order, because the box's index is used to
  // remove from both. The design has been moved from here on, so its name is read from the vector.
  m_compared.push_back(std::move(*design));
  m_comparedList->addItem(QString::fromStdString(m_compared.back().Name));
  // Selects the new entry, so that the remove button acts on the design added last until another
  // is chosen.
  m_comparedList->setCurrentIndex(m_comparedList->count() - 1);
  m_removeCompared->setEnabled(true);
  ShowCompared();
  return true;
}

// An empty list box gives the index −1, which is turned away here along with any index past the
// end.
void RotorWindow::RemoveComparedDesign(int index) {
  if (index < 0 || index >= static_cast<int>(m_compared.size()))
    return;
  m_compared.erase(m_compared.begin() + index);
  m_comparedList->removeItem(index);
  m_removeCompared->setEnabled(!m_compared.empty());
  ShowCompared();
}

// Only asks for the change: m_source keeps its Gamma until a new text comes in through
// SetGammaText or Follow.
void RotorWindow::WriteGamma() {
  if (const auto mean = MeanAxialFactorAtDesign())
    emit GammaRequested(Text(*mean));
}

void RotorWindow::SaveCurves() {
  RunCommand(this, {.Command = [this] {
               // Checked before the dialog, so that nobody is asked for a file name when there is
               // nothing to write. Leaving the dialog without a name ends the command without an
               // error.
               if (!m_result || m_result->Curve.empty())
                 throw Error("Henüz kaydedilecek rotor eğrisi yok: önce bir kanat tasarlayın ve "
                             "çözümlenebilen bir kanat profili seçin (nothing to save yet)");
               const QString path = AskFileName(
                   this, FileQuestion::RotorCurvesCsv,
                   QDir(QDir::homePath()).filePath(QStringLiteral("rotor-egrileri.csv")));
               if (path.isEmpty())
                 return;
               // One λ a row: the simple model is computed at the BEM's λ, and
               // the rotor speeds are those of the same λ in the window's wind.
               SaveTextFile(path, RotorCurvesCsv(*m_result, DecimalSeparator()));
             }});
}

void RotorWindow::SaveTurbineCurve() {
  RunCommand(this, {.Command = [this] {
               // Saves the last turbine run that succeeded; values typed since then are not in it
               // until the turbine is computed again.
               if (!m_turbine || m_turbine->Curve.Bins.empty())
                 throw Error("Henüz kaydedilecek türbin eğrisi yok: önce \"Türbin (turbine)\" "
                             "sayfasında türbini hesaplayın (no turbine curve to save yet)");
               const QString path = AskFileName(
                   this, FileQuestion::TurbineCurveCsv,
                   QDir(QDir::homePath()).filePath(QStringLiteral("turbin-guc-egrisi.csv")));
               if (path.isEmpty())
                 return;
               SaveTextFile(path, TurbineCurveCsv(m_turbine->Curve, DecimalSeparator()));
             }});
}

// Saves the whole page of the current tab, with its labels and fields, and not a single chart of
// it.
void RotorWindow::SaveChart() {
  const QString path =
      AskFileName(this, FileQuestion::RotorChartImage,
                  QDir(QDir::homePath()).filePath(QStringLiteral("rotor-grafigi.png")));
  if (path.isEmpty())
    return;
  RunCommand(this, {.Command = [&] {
               QWidget *shown = m_tabs->currentWidget();
               // Takes the part after the last dot in lower case, so "rotor.v2.PNG" is saved as
               // PNG. A name with no ending, or with another one, is refused with an error instead
               // of getting a guessed format.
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
