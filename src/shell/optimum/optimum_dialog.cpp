/*
 * Compares the current blade with an optimum one, searches for a better one for a wind site, and
 * writes the chosen blade back to the main window. Compute() reads the fields into Conditions,
 * fills the table and keeps the conditions; StartOptimiser() runs Compute() first, then searches
 * on a worker thread from the optimum blade. The worker reaches the widgets only through calls
 * queued to the dialog's thread, and StopWorker() must join it before the dialog closes or is
 * destroyed. m_blades holds the blade behind each table row, so that what is written is what was
 * compared.
 */
#include "shell/optimum/optimum_dialog.h"

#include "airfoil/own_polar.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "shell/common/accessibility.h"
#include "shell/common/command_runner.h"
#include "shell/main/form1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace esintar {

namespace {

// In the order of the dialog's row numbers, since the row number is the index: the texts head the
// table's rows and name the written blade in WriteToTable().
const char *const kRowNames[OptimumDialog::RowCount] = {
    "Şimdiki kanat (current blade)",
    "Şimdiki, kolay yapım (current, simple to build)",
    "En iyi kanat (optimum rotor)",
    "En iyi, kolay yapım (optimum, simple to build)",
    "Sahaya göre eniyilenmiş (optimised for the site)",
};

// The captions are UTF-8 literals; read as Latin-1, a letter such as ş would become two wrong
// characters.
QString Text(const char *utf8) { return QString::fromUtf8(utf8); }

/// A built-in model's name as the list shows it.
QString Name(AirfoilModel model) {
  // A string_view need not end in a null character, so its length goes along with the pointer.
  const std::string_view name = ModelName(model);
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

/// Names a control for screen readers: its Turkish caption, and the English
/// gloss as its description.
void Name(QWidget *control, const char *caption, const char *gloss) {
  control->setAccessibleName(Text(caption));
  control->setAccessibleDescription(Text(gloss));
}

QLineEdit *Field(QWidget *parent, const char *name, const QString &text, const char *caption,
                 const char *gloss) {
  auto *field = new QLineEdit(text, parent);
  field->setObjectName(QString::fromLatin1(name));
  Name(field, caption, gloss);
  return field;
}

/// A number shown in the user's separator: three significant digits.
QString Figure(double value) {
  return QString::fromStdString(FormatGeneral(Extended(value), 1, 3));
}

/// A field's number, as the program reads every field.
double Number(const QLineEdit *field) { return Store(ParseNumber(field->text().toStdString())); }

/// The default text of a field, in the user's separator.
QString DefaultText(const char *pointText) {
  // With a comma as separator "5.64" becomes "5,64", the form in which the user types numbers and
  // Number() reads them back.
  QString text = QString::fromLatin1(pointText);
  text.replace(QLatin1Char('.'), QLatin1Char(DecimalSeparator()));
  return text;
}

} // namespace

// Builds the boxes from top to bottom; the widgets are children of the dialog or of their box and
// are deleted with it. The signals are connected last, when the controls that the handlers use
// exist.
OptimumDialog::OptimumDialog(TForm1 *form1) : QDialog(form1), m_form1(form1) {
  setObjectName(QStringLiteral("OptimumDialog"));
  setWindowTitle(Text("En iyi kanat (optimum rotor)"));
  auto *layout = new QVBoxLayout(this);

  m_designLine = new QLabel(this);
  m_designLine->setObjectName(QStringLiteral("designLine"));
  // The line can show the name of a loaded airfoil, which may hold any characters; as plain text,
  // a "<" in it is not taken for markup.
  m_designLine->setTextFormat(Qt::PlainText);
  layout->addWidget(m_designLine);

  auto *optimumBox = new QGroupBox(Text("En iyi kanat (optimum rotor, Glauert + Prandtl)"), this);
  auto *optimumLayout = new QGridLayout(optimumBox);
  optimumLayout->addWidget(new QLabel(Text("Hücum açısı (angle of attack, °):"), optimumBox), 0, 0);
  // Starts empty, which ReadConditions() passes on as no angle rather than as 0.
  m_attack = Field(optimumBox, "attackEdit", QString(), "Hücum açısı",
                   "angle of attack in degrees; empty for that of best lift to drag");
  m_attack->setToolTip(Text("Her istasyonda aynı hücum açısı; boş bırakılırsa en iyi CL/CD açısı "
                            "(the same angle at every station; empty: that of best CL/CD)"));
  optimumLayout->addWidget(m_attack, 0, 1);
  m_bestLabel = new QLabel(optimumBox);
  m_bestLabel->setObjectName(QStringLiteral("bestLabel"));
  m_bestLabel->setTextFormat(Qt::PlainText);
  optimumLayout->addWidget(m_bestLabel, 0, 2);
  m_tipLoss = new QCheckBox(Text("Prandtl uç kaybı (tip loss)"), optimumBox);
  m_tipLoss->setObjectName(QStringLiteral("tipLossCheck"));
  m_tipLoss->setChecked(true);
  m_tipLoss->setToolTip(Text("Genişlikleri uç kaybı çarpanı F ile düzelt (chords times Prandtl's "
                             "tip-loss factor F)"));
  optimumLayout->addWidget(m_tipLoss, 1, 0, 1, 3);
  layout->addWidget(optimumBox);

  auto *siteBox =
      new QGroupBox(Text("Karşılaştırma (comparison): saha ve göbek (site and hub)"), this);
  auto *siteLayout = new QGridLayout(siteBox);
  siteLayout->addWidget(new QLabel(Text("Göbek yarıçapı (hub radius, m):"), siteBox), 0, 0);
  m_hub = Field(siteBox, "hubEdit", DefaultText("0.1"), "Göbek yarıçapı", "hub radius in metres");
  m_hub->setToolTip(Text("Göbeğin içindeki istasyonlar yük taşımaz (stations inside the hub carry "
                         "no load)"));
  siteLayout->addWidget(m_hub, 0, 1);
  // The two radio buttons exclude each other because they share siteBox as parent; a button moved
  // to another parent would no longer switch the other off.
  m_rayleigh = new QRadioButton(Text("Rayleigh, ortalama (mean, m/s):"), siteBox);
  m_rayleigh->setObjectName(QStringLiteral("rayleighRadio"));
  m_rayleigh->setChecked(true);
  siteLayout->addWidget(m_rayleigh, 1, 0);
  m_mean = Field(siteBox, "meanEdit", DefaultText("5"), "Rayleigh ortalaması",
                 "mean wind speed of the Rayleigh site, m/s");
  siteLayout->addWidget(m_mean, 1, 1);
  m_weibull = new QRadioButton(Text("Weibull k, c (m/s):"), siteBox);
  m_weibull->setObjectName(QStringLiteral("weibullRadio"));
  siteLayout->addWidget(m_weibull, 2, 0);
  m_shape = Field(siteBox, "shapeEdit", DefaultText("2"), "Weibull k", "Weibull shape k");
  // The defaults describe one and the same site: a Rayleigh distribution is a Weibull one with k =
  // 2 and c = 2 / √π times the mean, and 1.128 x 5 gives 5.64.
  m_scale = Field(siteBox, "scaleEdit", DefaultText("5.64"), "Weibull c", "Weibull scale c, m/s");
  auto *weibullRow = new QHBoxLayout;
  weibullRow->addWidget(m_shape);
  weibullRow->addWidget(m_scale);
  siteLayout->addLayout(weibullRow, 2, 1);
  siteLayout->addWidget(new QLabel(Text("Rotor tasarım λ'sında döner; rüzgâr 3–25 m/s (the rotor "
                                        "runs at the design λ; wind 3–25 m/s)"),
                                   siteBox),
                        3, 0, 1, 2);
  layout->addWidget(siteBox);

  m_table = new QTableWidget(RowCount, 2, this);
  m_table->setObjectName(QStringLiteral("bladesTable"));
  Name(m_table, "Kanatlar",
       "the blades compared by Cp at the design tip speed ratio and by yearly energy");
  m_table->setHorizontalHeaderLabels(
      {Text("Cp (tasarım λ, design λ)"), Text("Yıllık enerji (yearly energy, kWh)")});
  QStringList rows;
  for (const char *name : kRowNames)
    rows.append(Text(name));
  m_table->setVerticalHeaderLabels(rows);
  // The cells are results and not input. One whole row at a time can be selected, as the write
  // button takes a single blade by its row.
  m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
  m_table->setSelectionMode(QAbstractItemView::SingleSelection);
  m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  m_table->setMinimumHeight(190);
  layout->addWidget(m_table);

  auto *optimiserBox = new QGroupBox(Text("Sahaya göre eniyileme (optimise for a site, NLopt "
                                          "BOBYQA)"),
                                     this);
  auto *optimiserLayout = new QGridLayout(optimiserBox);
  optimiserLayout->addWidget(new QLabel(Text("Amaç (goal):"), optimiserBox), 0, 0);
  // The order of the two items matters: index 0 is read as yearly energy and any other as Cp, in
  // the settings, the optimiser's inputs and the texts of its progress and result.
  m_goal = new QComboBox(optimiserBox);
  m_goal->setObjectName(QStringLiteral("goalCombo"));
  Name(m_goal, "Amaç", "what the optimiser makes as large as it can");
  m_goal->addItems({Text("Yıllık enerji (yearly energy)"), Text("Cp (tasarım λ, design λ)")});
  optimiserLayout->addWidget(m_goal, 0, 1);
  optimiserLayout->addWidget(new QLabel(Text("Kontrol noktası (control points):"), optimiserBox), 0,
                             2);
  m_points = new QSpinBox(optimiserBox);
  m_points->setObjectName(QStringLiteral("pointsSpin"));
  Name(m_points, "Kontrol noktası", "control points along the blade");
  // ShowSettings() checks restored values against this range, so a change here also changes which
  // saved numbers are accepted.
  m_points->setRange(2, 20);
  m_points->setValue(8);
  optimiserLayout->addWidget(m_points, 0, 3);
  optimiserLayout->addWidget(
      new QLabel(Text("Genişlik en az / en çok (chord smallest / largest, m):"), optimiserBox), 1,
      0);
  m_smallestChord = Field(optimiserBox, "smallestChordEdit", QString(), "Genişlik en az",
                          "smallest chord in metres; empty for 0");
  m_largestChord = Field(optimiserBox, "largestChordEdit", QString(), "Genişlik en çok",
                         "largest chord in metres; empty for the optimum's largest");
  m_smallestChord->setToolTip(Text("Boş: 0 (empty: 0)"));
  m_largestChord->setToolTip(
      Text("Boş: en iyi kanadın en büyük genişliği (empty: the optimum's largest chord)"));
  optimiserLayout->addWidget(m_smallestChord, 1, 1);
  optimiserLayout->addWidget(m_largestChord, 1, 2);
  optimiserLayout->addWidget(new QLabel(Text("Kök genişliği (root chord, m; boş = serbest, empty "
                                             "= free):"),
                                        optimiserBox),
                             2, 0);
  m_rootChord = Field(optimiserBox, "rootChordEdit", QString(), "Kök genişliği",
                      "root chord in metres; empty leaves it free");
  optimiserLayout->addWidget(m_rootChord, 2, 1);
  m_straight = new QCheckBox(Text("Düz çizgiler (straight lines)"), optimiserBox);
  m_straight->setObjectName(QStringLiteral("straightCheck"));
  optimiserLayout->addWidget(m_straight, 2, 2, 1, 2);
  m_start = new QPushButton(Text("Başlat (start)"), optimiserBox);
  m_start->setObjectName(QStringLiteral("startButton"));
  m_cancelButton = new QPushButton(Text("İptal (cancel)"), optimiserBox);
  m_cancelButton->setObjectName(QStringLiteral("cancelButton"));
  // Enabled only while a search runs: StartOptimiser() turns it on and StopWorker() off again.
  m_cancelButton->setEnabled(false);
  m_progress = new QProgressBar(optimiserBox);
  m_progress->setObjectName(QStringLiteral("optimiserProgress"));
  Name(m_progress, "İlerleme", "the optimiser's progress");
  m_progress->setValue(0);
  auto *runRow = new QHBoxLayout;
  runRow->addWidget(m_start);
  runRow->addWidget(m_cancelButton);
  runRow->addWidget(m_progress, 1);
  optimiserLayout->addLayout(runRow, 3, 0, 1, 4);
  m_climb = new QLabel(optimiserBox);
  m_climb->setObjectName(QStringLiteral("climbLabel"));
  m_climb->setTextFormat(Qt::PlainText);
  optimiserLayout->addWidget(m_climb, 4, 0, 1, 4);
  layout->addWidget(optimiserBox);

  m_message = new QLabel(this);
  m_message->setObjectName(QStringLiteral("messageLabel"));
  m_message->setTextFormat(Qt::PlainText);
  m_message->setWordWrap(true);
  layout->addWidget(m_message);

  auto *buttons = new QHBoxLayout;
  m_compute = new QPushButton(Text("Hesapla (compute)"), this);
  m_compute->setObjectName(QStringLiteral("computeButton"));
  m_write =
      new QPushButton(Text("Seçileni tabloya yaz (write the chosen blade to the table)"), this);
  m_write->setObjectName(QStringLiteral("writeButton"));
  auto *close = new QPushButton(Text("Kapat (close)"), this);
  close->setObjectName(QStringLiteral("closeButton"));
  buttons->addWidget(m_compute);
  buttons->addWidget(m_write);
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);

  connect(m_compute, &QPushButton::clicked, this, [this] { Compute(); });
  connect(m_start, &QPushButton::clicked, this, [this] { StartOptimiser(); });
  connect(m_cancelButton, &QPushButton::clicked, this, &OptimumDialog::CancelOptimiser);
  // With no current row the optimum blade is meant. Before the first Compute() that row has no
  // blade either, and WriteToTable() answers with its message.
  connect(m_write, &QPushButton::clicked, this, [this] {
    const int row = m_table->currentRow();
    WriteToTable(row < 0 ? Optimum : row);
  });
  // Closing goes through closeEvent(), which stops a running search.
  connect(close, &QPushButton::clicked, this, &QDialog::close);
  // The controls without a name of their own read their captions.
  NameGrowingWindow(this, {});
}

// The worker uses this object and m_stop, and a std::thread destroyed while still joinable ends
// the program, so it is joined before the members go.
OptimumDialog::~OptimumDialog() { StopWorker(); }

namespace {

// Settings() writes these two words and ShowSettings() accepts no others for a check box.
const char *const kTrue = "true";
const char *const kFalse = "false";

} // namespace

// The fields are given as typed, without being parsed, so an empty or half-typed field comes back
// as it was. Choices are stored as words and not as captions, which leaves the captions free to
// change. The keys must match those in ShowSettings().
OptimumDialog::SettingTexts OptimumDialog::Settings() const {
  const auto text = [](const QLineEdit *field) { return field->text().toStdString(); };
  return {{"attackDegrees", text(m_attack)},
          {"tipLoss", m_tipLoss->isChecked() ? kTrue : kFalse},
          {"hubRadius", text(m_hub)},
          {"site", m_rayleigh->isChecked() ? "rayleigh" : "weibull"},
          {"meanSpeed", text(m_mean)},
          {"weibullK", text(m_shape)},
          {"weibullC", text(m_scale)},
          {"goal", m_goal->currentIndex() == 0 ? "energy" : "cp"},
          {"controlPoints", std::to_string(m_points->value())},
          {"smallestChord", text(m_smallestChord)},
          {"largestChord", text(m_largestChord)},
          {"rootChord", text(m_rootChord)},
          {"straightLines", m_straight->isChecked() ? kTrue : kFalse}};
}

// Takes each setting by itself: a missing key, or a word or number of points that is not accepted,
// leaves its control as it is. Texts go into the fields unchecked, since they are parsed only when
// Compute() or StartOptimiser() reads them.
void OptimumDialog::ShowSettings(const SettingTexts &settings) {
  const auto found = [&](const char *name) -> const std::string * {
    const auto it = settings.find(name);
    return it == settings.end() ? nullptr : &it->second;
  };
  const std::pair<const char *, QLineEdit *> fields[] = {{"attackDegrees", m_attack},
                                                         {"hubRadius", m_hub},
                                                         {"meanSpeed", m_mean},
                                                         {"weibullK", m_shape},
                                                         {"weibullC", m_scale},
                                                         {"smallestChord", m_smallestChord},
                                                         {"largestChord", m_largestChord},
                                                         {"rootChord", m_rootChord}};
  for (const auto &[name, field] : fields)
    if (const std::string *text = found(name))
      field->setText(QString::fromStdString(*text));
  const std::pair<const char *, QCheckBox *> switches[] = {{"tipLoss", m_tipLoss},
                                                           {"straightLines", m_straight}};
  for (const auto &[name, box] : switches)
    if (const std::string *text = found(name); text && (*text == kTrue || *text == kFalse))
      box->setChecked(*text == kTrue);
  // Checking one radio button unchecks the other, so only the chosen one is set.
  if (const std::string *site = found("site"); site && (*site == "rayleigh" || *site == "weibull"))
    (*site == "rayleigh" ? m_rayleigh : m_weibull)->setChecked(true);
  if (const std::string *goal = found("goal"); goal && (*goal == "energy" || *goal == "cp"))
    m_goal->setCurrentIndex(*goal == "energy" ? 0 : 1);
  if (const std::string *points = found("controlPoints")) {
    bool ok = false;
    const int value = QString::fromStdString(*points).toInt(&ok);
    // setValue would pull a number outside the range to its nearest end: "25" would become 20. The
    // test leaves the present value instead.
    if (ok && value >= m_points->minimum() && value <= m_points->maximum())
      m_points->setValue(value);
  }
}

// The main window's design may have changed while the dialog was hidden, so the line is read
// afresh at each show.
void OptimumDialog::showEvent(QShowEvent *event) {
  ShowDesignLine();
  QDialog::showEvent(event);
}

void OptimumDialog::closeEvent(QCloseEvent *event) {
  // A closed window computes nothing: the search stops and is not shown.
  StopWorker();
  QDialog::closeEvent(event);
}

void OptimumDialog::SetMessage(const QString &text) { m_message->setText(text); }

void OptimumDialog::ShowDesignLine() {
  const DesignFields fields = m_form1->CurrentDesignFields();
  const int model = fields.Model;
  QString airfoil;
  // The built-in models are taken as one unbroken range of numbers from kFlatPlate to kSD2030. An
  // own design has a name only while an airfoil is loaded; everything else counts as no airfoil.
  if (model >= kFlatPlate && model <= kSD2030)
    airfoil = Name(model);
  else if (model == kOwnDesign && m_form1->LoadedAirfoil())
    airfoil = QString::fromStdString(m_form1->LoadedAirfoil()->Name);
  else
    airfoil = Text("kanat profili yok (no airfoil)");
  // All four texts go in with one arg call: in a chain of calls, a "%1" inside an airfoil's name
  // would be taken as a place to fill.
  m_designLine->setText(Text("Ana pencere (main window): λ %1 · R %2 m · B %3 · %4")
                            .arg(QString::fromStdString(fields.TipSpeedRatio),
                                 QString::fromStdString(fields.Radius),
                                 QString::fromStdString(fields.BladeCount), airfoil));
}

// Reads the main window's design and this dialog's fields into one set of inputs, and throws Error
// on a wind distribution that cannot be used. Compute() therefore calls it inside RunCommand. It
// changes no member, so a failure leaves the earlier conditions in place.
OptimumDialog::Conditions OptimumDialog::ReadConditions() const {
  const DesignFields fields = m_form1->CurrentDesignFields();
  Conditions conditions;
  conditions.Polars = BladePolarsOf(fields);
  const int model = fields.Model;
  conditions.AirfoilName =
      model == kOwnDesign ? QString::fromStdString(fields.Own->Name) : Name(model);
  std::optional<double> attack;
  // A field of blanks counts as empty, so the angle stays unset instead of being parsed.
  if (!m_attack->text().trimmed().isEmpty())
    attack = Number(m_attack);
  conditions.Optimum = OptimumInputsOf(fields, conditions.Polars, attack, m_tipLoss->isChecked());
  const OptimumInputs &optimum = conditions.Optimum;

  ComparisonInputs &comparison = conditions.Comparison;
  comparison.TipSpeedRatio = optimum.TipSpeedRatio;
  comparison.HubRadius = Number(m_hub);
  comparison.Point.WindSpeed = Store(ParseNumber(fields.WindSpeed));
  if (m_rayleigh->isChecked()) {
    const double mean = Number(m_mean);
    // Written as !(mean > 0.0) because a NaN fails every comparison: mean <= 0.0 would let it
    // through. Infinity passes the first test and is caught by the second.
    if (!(mean > 0.0) || !std::isfinite(mean))
      throw Error(
          "Ortalama rüzgâr hızı sıfırdan büyük olmalı (the mean wind speed must be above 0)");
    comparison.Energy.Distribution = RayleighOf(mean);
  } else {
    comparison.Energy.Distribution = {Number(m_shape), Number(m_scale)};
    if (!(comparison.Energy.Distribution.Shape > 0.0) ||
        !(comparison.Energy.Distribution.Scale > 0.0) ||
        !std::isfinite(comparison.Energy.Distribution.Shape) ||
        !std::isfinite(comparison.Energy.Distribution.Scale))
      throw Error("Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)");
  }
  // The yearly energy is worked out at the same design tip speed ratio as Cp, as the label under
  // the wind fields says, so both columns describe the same way of running.
  comparison.Energy.ConstantTipSpeedRatio = true;
  comparison.Energy.TipSpeedRatio = optimum.TipSpeedRatio;
  return conditions;
}

// Works from the conditions that Compute() kept and not from the fields behind them, so the search
// and the table share the same design and site. Only the optimiser's own fields are read here.
OptimiserInputs OptimumDialog::ReadOptimiserInputs(const Conditions &conditions) const {
  OptimiserInputs inputs;
  // The search sets out from the optimum rotor, not from the main window's current blade.
  inputs.Start = OptimumBlade(conditions.Optimum);
  inputs.Polars = conditions.Polars;
  inputs.Conditions = conditions.Comparison;
  inputs.Goal =
      m_goal->currentIndex() == 0 ? OptimiserGoal::YearlyEnergy : OptimiserGoal::PowerCoefficient;
  inputs.ControlPoints = m_points->value();
  inputs.StraightLines = m_straight->isChecked();
  // The stations count from 1 to kStations. The widest chord of the starting blade serves as the
  // upper limit when that field is empty: if the optimum is 0.21 m at its widest, no more than
  // 0.21 m is asked for.
  double largest = 0.0;
  for (std::size_t i = 1; i <= kStations; ++i)
    largest = std::max(largest, inputs.Start.Chord[i]);
  inputs.SmallestChord =
      m_smallestChord->text().trimmed().isEmpty() ? 0.0 : Number(m_smallestChord);
  inputs.LargestChord =
      m_largestChord->text().trimmed().isEmpty() ? largest : Number(m_largestChord);
  // Left unset when the field is empty, which differs from a root chord of 0.
  if (!m_rootChord->text().trimmed().isEmpty())
    inputs.RootChord = Number(m_rootChord);
  // Checked here, on the dialog's thread and within the caller's RunCommand, before any worker is
  // started.
  CheckOptimiserInputs(inputs);
  return inputs;
}

// Stores the blade together with its figures, so that WriteToTable() hands over exactly the blade
// the row shows. The table owns the new items and deletes those they replace.
void OptimumDialog::ShowRow(int row, const BladeDesign &blade, const BladeFigures &figures) {
  m_blades[static_cast<std::size_t>(row)] = blade;
  auto *cp = new QTableWidgetItem(Figure(figures.PowerCoefficient));
  // Energy is rounded to whole kWh: 1234.6 counts as 1235.
  auto *energy = new QTableWidgetItem(
      QString::fromStdString(IntegerText(std::llround(figures.EnergyPerYear))));
  cp->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  energy->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  m_table->setItem(row, 0, cp);
  m_table->setItem(row, 1, energy);
}

// Computes into local variables first and touches the table only when RunCommand reports success,
// so after a failure the earlier rows, blades and conditions still belong together. Refused while
// a search runs, because OptimiserFinished() still needs m_conditions.
bool OptimumDialog::Compute() {
  if (OptimiserRunning())
    return false;
  ShowDesignLine();
  std::optional<Conditions> conditions;
  std::array<std::optional<BladeDesign>, RowCount> blades;
  std::array<BladeFigures, RowCount> figures{};
  const bool finished =
      RunCommand(this, {.Command = [&] {
                   conditions = ReadConditions();
                   const BladeDesign optimum = OptimumBlade(conditions->Optimum);
                   blades[Optimum] = optimum;
                   blades[OptimumSimplified] = SimplifiedBlade(optimum);
                   // The current blade, as the main window's record holds it, when there is one.
                   const BladeDesign &current = m_form1->Design();
                   // Without a designed model or a radius above 0 there is no current blade; its
                   // two rows then stay empty and cannot be written.
                   if (m_form1->DesignedModel() != kNoModel && current.Radius > 0.0) {
                     blades[Current] = current;
                     blades[CurrentSimplified] = SimplifiedBlade(current);
                   }
                   // Stops before the Optimised row, which only a finished search fills.
                   for (int row = 0; row < Optimised; ++row)
                     if (blades[static_cast<std::size_t>(row)])
                       figures[static_cast<std::size_t>(row)] =
                           FiguresOf(*blades[static_cast<std::size_t>(row)], conditions->Polars,
                                     conditions->Comparison);
                 }});
  if (!finished)
    return false;
  // Everything is computed: only now does the window change.
  m_conditions = conditions;
  // The headings stay, but every row is emptied, Optimised included: a blade found for earlier
  // conditions must not stand beside figures for new ones. Write it to the table before computing
  // again to keep it.
  m_table->clearContents();
  m_blades = {};
  for (int row = 0; row < Optimised; ++row)
    if (blades[static_cast<std::size_t>(row)])
      ShowRow(row, *blades[static_cast<std::size_t>(row)], figures[static_cast<std::size_t>(row)]);
  const OptimumInputs &optimum = conditions->Optimum;
  m_bestLabel->setText(
      Text("α %1°, CL %2, %3")
          .arg(Figure(optimum.AttackDegrees), Figure(optimum.Lift), conditions->AirfoilName));
  // Makes the optimum blade the one that the write button takes unless the user picks another row.
  m_table->selectRow(Optimum);
  SetMessage(
      Text("En iyi kanat hesaplandı (the optimum rotor is computed); bir satır seçip tabloya "
           "yazın (choose a row and write it to the table)."));
  return true;
}

bool OptimumDialog::StartOptimiser() {
  if (OptimiserRunning())
    return false;
  // Computing first brings m_conditions up to date with the fields, and gives the four other rows
  // to compare the result with.
  if (!Compute())
    return false;
  std::optional<OptimiserInputs> inputs;
  if (!RunCommand(this, {.Command = [&] { inputs = ReadOptimiserInputs(*m_conditions); }}))
    return false;
  // StopWorker() and CancelOptimiser() leave the flag set, and a new search would see it at once;
  // it must be cleared before the thread starts.
  m_stop = false;
  m_progress->setRange(0, inputs->MaxEvaluations);
  m_progress->setValue(0);
  m_start->setEnabled(false);
  m_compute->setEnabled(false);
  m_write->setEnabled(false);
  m_cancelButton->setEnabled(true);
  m_climb->setText(Text("Eniyileme sürüyor… (optimising…)"));
  // The worker gets its own copy of the inputs, so edits in the fields during the run do not reach
  // it. It shares only m_stop with the dialog.
  m_worker = std::thread([this, inputs = *inputs] {
    OptimiserResult result;
    QString failure;
    try {
      // This callback runs on the worker thread, where widgets must not be touched; the queued
      // call carries the numbers by value to the dialog's thread.
      result = OptimiseBlade(inputs, &m_stop, [this](int evaluations, int most, double best) {
        QMetaObject::invokeMethod(
            this, [this, evaluations, most, best] { OptimiserProgressed(evaluations, most, best); },
            Qt::QueuedConnection);
      });
    } catch (const Error &e) {
      failure = QString::fromStdString(e.Text());
    }
    // Posted after every progress report and to the same object, so it is also delivered after
    // them. Both outcomes go through StopWorker(), which joins the thread and gives the buttons
    // back.
    QMetaObject::invokeMethod(
        this,
        [this, result, failure] {
          if (!failure.isEmpty()) {
            StopWorker();
            SetMessage(failure);
            m_climb->clear();
            return;
          }
          OptimiserFinished(result);
        },
        Qt::QueuedConnection);
  });
  return true;
}

void OptimumDialog::OptimiserProgressed(int evaluations, int most, double best) {
  // A report may still be waiting in the event queue when the search has been stopped; it must not
  // write over the final text.
  if (!OptimiserRunning())
    return;
  m_progress->setRange(0, most);
  m_progress->setValue(evaluations);
  const QString value = m_goal->currentIndex() == 0
                            ? QString::fromStdString(IntegerText(std::llround(best))) + " kWh"
                            : "Cp " + Figure(best);
  // The first arg fills both places marked %1, the Turkish and the English one; the second then
  // fills %2.
  m_climb->setText(Text("%1 değerlendirme, en iyisi %2 (%1 evaluations, best so far)")
                       .arg(evaluations)
                       .arg(value));
}

void OptimumDialog::OptimiserFinished(const OptimiserResult &result) {
  // Joined first, so that no search counts as running when the row is filled and OptimiserEnded is
  // emitted. Setting m_stop at this point cannot alter the result, which has already been copied.
  StopWorker();
  // A search may end before it has used all its evaluations, so the bar is filled by hand.
  m_progress->setValue(m_progress->maximum());
  if (result.Cancelled) {
    m_climb->setText(Text("İptal edildi: tablo değişmedi (cancelled: nothing changed)"));
    emit OptimiserEnded();
    return;
  }
  BladeFigures figures;
  // Figured with the conditions kept from Compute(), like the other rows, so the numbers can be
  // compared even if the fields have been edited since.
  if (RunCommand(this, {.Command = [&] {
                   figures =
                       FiguresOf(result.Blade, m_conditions->Polars, m_conditions->Comparison);
                 }})) {
    ShowRow(Optimised, result.Blade, figures);
    m_table->selectRow(Optimised);
  }
  const bool energy = m_goal->currentIndex() == 0;
  const auto shown = [&](double value) {
    return energy ? QString::fromStdString(IntegerText(std::llround(value))) + " kWh"
                  : "Cp " + Figure(value);
  };
  // The first call fills %1 and %2 with the values at the start and at the end, the second fills
  // the remaining %3 with the number of evaluations.
  m_climb->setText(Text("%1 → %2, %3 değerlendirme (evaluations); tabloya yazmak için "
                        "\"Seçileni tabloya yaz\" (to keep it, write it to the table)")
                       .arg(shown(result.StartValue), shown(result.Value))
                       .arg(result.Evaluations));
  emit OptimiserEnded();
}

// Only asks the search to stop and returns at once. The buttons change back when the worker's last
// queued call arrives.
void OptimumDialog::CancelOptimiser() { m_stop = true; }

// Stops and joins the worker if there is one, and puts the buttons back in either case, so it may
// be called repeatedly. It blocks the dialog's thread until the search has returned.
void OptimumDialog::StopWorker() {
  if (m_worker.joinable()) {
    // Set before the join, which would otherwise wait for the search to run to its own end. The
    // join is needed even for a thread that has finished: it stays joinable, and assigning a new
    // thread to m_worker would then end the program.
    m_stop = true;
    m_worker.join();
  }
  m_start->setEnabled(true);
  m_compute->setEnabled(true);
  m_write->setEnabled(true);
  m_cancelButton->setEnabled(false);
}

bool OptimumDialog::WriteToTable(int row) {
  // The range is tested before the row is used as an index. A row in range can still lack a blade,
  // as Optimised does until a search has succeeded.
  if (OptimiserRunning() || row < 0 || row >= RowCount ||
      !m_blades[static_cast<std::size_t>(row)]) {
    SetMessage(Text("Önce \"Hesapla\" ile kanatları hesaplayın ve bir satır seçin (compute the "
                    "blades first and choose a row)."));
    return false;
  }
  // When the main window does not take the blade, the message is left unchanged and the caller
  // gets false.
  if (!m_form1->TakeBlade(*m_blades[static_cast<std::size_t>(row)]))
    return false;
  SetMessage(Text("%1 tabloya ve tasarıma yazıldı; \"açıları hesapla\" ve \"genişlikleri "
                  "hesapla\" kaldırıldı (written to the table and the design; the two boxes are "
                  "unticked, so that the next design keeps it).")
                 .arg(Text(kRowNames[row])));
  return true;
}

} // namespace esintar
