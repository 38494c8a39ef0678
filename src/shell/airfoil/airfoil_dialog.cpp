/*
 * Lets the user put together an airfoil of their own: one section outline and a set of polars, one
 * per Reynolds number. An outline comes from a coordinate file or from NACA digits and enters
 * through SetOutline; polars come from an XFoil run, from a file or from the airfoil passed in,
 * and enter through AddPolar. The polars and the texts of their origin are parallel vectors in
 * ascending order of Reynolds number, and must be changed together. Refresh rebuilds the list and
 * the enabled state of the buttons from this state, and Airfoil() hands out the result.
 */
#include "shell/airfoil/airfoil_dialog.h"

#include "files/files.h"
#include "numbers/error.h"
#include "numbers/numbers.h"
#include "shell/airfoil/airfoil_accessibility.h"
#include "shell/common/command_runner.h"
#include "shell/common/file_dialogs.h"
#include "shell/help/guide_window.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace esintar {

/// The outline drawn to scale across the widget's width, chord horizontal.
class SectionPreview : public QWidget {
public:
  explicit SectionPreview(QWidget *parent) : QWidget(parent) {
    // Also the size to reckon with in paintEvent: at 260 by 90 pixels, 240 are left for the chord
    // and 80 for the thickness.
    setMinimumSize(260, 90);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  }
  void SetPoints(std::vector<AirfoilPoint> points) {
    // Fewer than two points are accepted and give a plain white field. update() asks for a repaint
    // later and does not paint at once.
    m_points = std::move(points);
    update();
  }

protected:
  void paintEvent(QPaintEvent *) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (m_points.size() < 2)
      return;
    painter.setRenderHint(QPainter::Antialiasing);
    // The whole outline in view, true to scale: the chord across the width
    // unless the thickness needs a smaller scale.
    double lowest = 0.0, highest = 0.0;
    // Both limits start at 0, so the chord line is always within the range, also for a section
    // that lies wholly above it.
    for (const AirfoilPoint &point : m_points) {
      lowest = std::min(lowest, point.Y);
      highest = std::max(highest, point.Y);
    }
    // Coordinates are in units of the chord, which is why the width is divided by 1. At 260 by 90
    // pixels a thickness of 0.12 allows 80 / 0.12 = 667, so the width decides with 240; a
    // thickness of 0.5 allows 160, and the chord becomes 160 pixels long. The lower bound of 1e-3
    // keeps a flat outline from dividing by zero.
    const double scale =
        std::min((width() - 20) / 1.0, (height() - 10) / std::max(highest - lowest, 1e-3));
    // The pixel row of the chord line, placed so that the outline is centred, not the chord. With
    // heights from -0.02 to 0.10 and a scale of 240 in 90 pixels it is 45 + 0.04 * 240 = 54.6; the
    // outline then runs from 30.6 to 59.4, centred on 45.
    const double middle = height() / 2.0 + (highest + lowest) / 2.0 * scale;
    QPainterPath path;
    for (std::size_t i = 0; i < m_points.size(); ++i) {
      // Pixel rows count downwards and Y upwards, hence the minus sign. The 10 pixels at the left
      // are half of the 20 kept free in the scale.
      const QPointF p(10 + m_points[i].X * scale, middle - m_points[i].Y * scale);
      if (i == 0)
        path.moveTo(p);
      else
        path.lineTo(p);
    }
    painter.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    painter.drawLine(QPointF(0, middle), QPointF(width(), middle));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawPath(path);
  }

private:
  std::vector<AirfoilPoint> m_points;
};

namespace {

/// A number for the user, with the program's decimal separator.
QString UserNumber(double value) {
  return QString::fromStdString(FormatGeneral(value, 0, kUserNumberDigits));
}

// Its callers, Compute and ImportPolar, use it inside a command given to Run, where the other
// input errors of this dialog are thrown too.
double FieldNumber(const QLineEdit *field) {
  return static_cast<double>(ParseNumber(field->text().toStdString()).Value());
}

QLineEdit *Field(const QString &objectName, const QString &text, int width, QWidget *parent) {
  auto *field = new QLineEdit(text, parent);
  field->setObjectName(objectName);
  field->setMaximumWidth(width);
  return field;
}

QPushButton *Button(const QString &objectName, const QString &caption, QWidget *parent) {
  auto *button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
  // then press one of them, for instance start a file dialog.
  button->setAutoDefault(false);
  return button;
}

} // namespace

// Builds the controls first, connects them next and only then takes over the current airfoil,
// because SetOutline, AddPolar and Refresh write to nearly all of these widgets. The Reynolds
// numbers passed in are just the first text of the field. A null current means a fresh start.
AirfoilDialog::AirfoilDialog(const std::vector<double> &defaultReynolds, const OwnAirfoil *current,
                             QWidget *parent)
    : QDialog(parent) {
  setObjectName(QStringLiteral("AirfoilDialog"));
  setWindowTitle(QStringLiteral("Kanat profili (airfoil)"));

  auto *outlineBox = new QGroupBox(QStringLiteral("Kesit (section)"), this);
  auto *outlineLayout = new QGridLayout(outlineBox);
  outlineLayout->addWidget(
      new QLabel(QStringLiteral("Koordinat dosyası (.dat, Selig / Lednicer):"), outlineBox), 0, 0);
  m_fileButton =
      Button(QStringLiteral("coordinateFileButton"), QStringLiteral("Dosya seç…"), outlineBox);
  outlineLayout->addWidget(m_fileButton, 0, 1);
  outlineLayout->addWidget(
      new QLabel(QStringLiteral("ya da NACA 4 rakam (or NACA 4-digit):"), outlineBox), 1, 0);
  auto *nacaRow = new QHBoxLayout;
  // A suggestion in the field and no more: there is no outline until it is made with the button or
  // with Enter.
  m_nacaDigits = Field(QStringLiteral("nacaDigits"), QStringLiteral("4412"), 70, outlineBox);
  nacaRow->addWidget(m_nacaDigits);
  m_nacaButton = Button(QStringLiteral("nacaButton"), QStringLiteral("Üret (make)"), outlineBox);
  nacaRow->addWidget(m_nacaButton);
  outlineLayout->addLayout(nacaRow, 1, 1);
  m_outlineLabel = new QLabel(QStringLiteral("Kesit yok (no section yet)"), outlineBox);
  m_outlineLabel->setObjectName(QStringLiteral("outlineLabel"));
  // The outline's name, the errors and XFoil's progress quote files: shown
  // as written, never as rich text.
  m_outlineLabel->setTextFormat(Qt::PlainText);
  outlineLayout->addWidget(m_outlineLabel, 2, 0, 1, 2);
  m_preview = new SectionPreview(outlineBox);
  m_preview->setObjectName(QStringLiteral("sectionPreview"));
  outlineLayout->addWidget(m_preview, 3, 0, 1, 2);

  auto *polarBox = new QGroupBox(QStringLiteral("Polarlar (polars)"), this);
  auto *polarLayout = new QGridLayout(polarBox);
  QStringList reynoldsTexts;
  for (const double re : defaultReynolds)
    reynoldsTexts << UserNumber(re);
  polarLayout->addWidget(new QLabel(QStringLiteral("Reynolds sayıları (; ile):"), polarBox), 0, 0);
  m_reynolds = Field(QStringLiteral("reynoldsNumbers"), reynoldsTexts.join(QStringLiteral("; ")),
                     400, polarBox);
  polarLayout->addWidget(m_reynolds, 0, 1, 1, 3);
  polarLayout->addWidget(new QLabel(QStringLiteral("α en az / en çok / adım (derece):"), polarBox),
                         1, 0);
  auto *alphaRow = new QHBoxLayout;
  // The α and panel fields start from the defaults in m_settings. Compute reads the fields back
  // into a copy, so m_settings itself keeps the defaults.
  m_alphaLowest =
      Field(QStringLiteral("alphaLowest"), UserNumber(m_settings.AlphaLowest), 60, polarBox);
  m_alphaHighest =
      Field(QStringLiteral("alphaHighest"), UserNumber(m_settings.AlphaHighest), 60, polarBox);
  m_alphaStep = Field(QStringLiteral("alphaStep"), UserNumber(m_settings.AlphaStep), 60, polarBox);
  alphaRow->addWidget(m_alphaLowest);
  alphaRow->addWidget(m_alphaHighest);
  alphaRow->addWidget(m_alphaStep);
  alphaRow->addWidget(new QLabel(QStringLiteral("panel:"), polarBox));
  m_panels = Field(QStringLiteral("panels"), QString::number(m_settings.Panels), 60, polarBox);
  alphaRow->addWidget(m_panels);
  alphaRow->addStretch();
  polarLayout->addLayout(alphaRow, 1, 1, 1, 3);

  auto *actions = new QHBoxLayout;
  m_computeButton = Button(QStringLiteral("computeButton"),
                           QStringLiteral("XFoil ile hesapla (compute)"), polarBox);
  m_importButton = Button(QStringLiteral("importButton"),
                          QStringLiteral("Polar dosyası ekle… (import)"), polarBox);
  actions->addWidget(m_computeButton);
  actions->addWidget(m_importButton);
  actions->addWidget(new QLabel(QStringLiteral("CSV için Re:"), polarBox));
  m_csvReynolds = Field(QStringLiteral("csvReynolds"), UserNumber(100000), 90, polarBox);
  actions->addWidget(m_csvReynolds);
  actions->addStretch();
  polarLayout->addLayout(actions, 2, 0, 1, 4);

  m_polarList = new QListWidget(polarBox);
  m_polarList->setObjectName(QStringLiteral("polarList"));
  m_polarList->setMaximumHeight(90);
  polarLayout->addWidget(m_polarList, 3, 0, 1, 3);
  m_removeButton =
      Button(QStringLiteral("removePolarButton"), QStringLiteral("Kaldır (remove)"), polarBox);
  polarLayout->addWidget(m_removeButton, 3, 3, Qt::AlignTop);

  auto *progressRow = new QHBoxLayout;
  m_progress = new QProgressBar(polarBox);
  m_progress->setObjectName(QStringLiteral("progressBar"));
  // A range of 0 to 0 would make Qt show a busy bar; 0 to 1 at value 0 shows an idle, empty one.
  m_progress->setRange(0, 1);
  m_progress->setValue(0);
  progressRow->addWidget(m_progress);
  m_cancelButton =
      Button(QStringLiteral("cancelButton"), QStringLiteral("İptal (cancel)"), polarBox);
  progressRow->addWidget(m_cancelButton);
  polarLayout->addLayout(progressRow, 4, 0, 1, 4);
  m_status = new QLabel(polarBox);
  m_status->setObjectName(QStringLiteral("statusLabel"));
  m_status->setTextFormat(Qt::PlainText);
  polarLayout->addWidget(m_status, 5, 0, 1, 4);
  m_notes = new QPlainTextEdit(polarBox);
  m_notes->setObjectName(QStringLiteral("notes"));
  m_notes->setReadOnly(true);
  m_notes->setMaximumHeight(70);
  polarLayout->addWidget(m_notes, 6, 0, 1, 4);

  m_error = new QLabel(this);
  m_error->setObjectName(QStringLiteral("errorLabel"));
  m_error->setTextFormat(Qt::PlainText);
  m_error->setWordWrap(true);
  m_error->setStyleSheet(QStringLiteral("color: #b00000"));
  m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  m_buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
  m_buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(outlineBox);
  layout->addWidget(polarBox);
  layout->addWidget(m_error);
  layout->addWidget(m_buttons);

  connect(m_fileButton, &QPushButton::clicked, this, &AirfoilDialog::ChooseCoordinateFile);
  connect(m_nacaButton, &QPushButton::clicked, this, &AirfoilDialog::MakeNaca);
  // Enter in the digits field does the same as the button beside it.
  connect(m_nacaDigits, &QLineEdit::returnPressed, this, &AirfoilDialog::MakeNaca);
  connect(m_computeButton, &QPushButton::clicked, this, &AirfoilDialog::Compute);
  connect(m_importButton, &QPushButton::clicked, this, &AirfoilDialog::ImportPolar);
  connect(m_removeButton, &QPushButton::clicked, this, &AirfoilDialog::RemovePolar);
  connect(m_cancelButton, &QPushButton::clicked, this, &AirfoilDialog::CancelRun);
  // The remove button depends on the chosen row, so a new choice has to refresh the buttons.
  // Refresh blocks this signal while it rebuilds the list.
  connect(m_polarList, &QListWidget::currentRowChanged, this, &AirfoilDialog::Refresh);
  connect(&m_runner, &XfoilRunner::Progress, this, &AirfoilDialog::RunProgress);
  connect(&m_runner, &XfoilRunner::Finished, this, &AirfoilDialog::RunFinished);
  connect(&m_runner, &XfoilRunner::Failed, this, &AirfoilDialog::RunFailed);
  connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  // Goes to this class's reject, not to QDialog's, so that leaving the dialog also ends a run.
  connect(m_buttons, &QDialogButtonBox::rejected, this, &AirfoilDialog::reject);

  if (current != nullptr) {
    // SetOutline cannot drop anything here, as no outline is set yet. The name of an airfoil
    // without coordinates is not taken over.
    if (!current->Coordinates.empty())
      SetOutline({current->Name, current->Coordinates});
    // Kept polars go through the same check as new ones; one with a fault is left out and its
    // fault shown in the error line.
    for (const ReynoldsPolar &polar : current->Polars)
      AddPolar(polar, QStringLiteral("önceki (kept)"));
  }
  // AddPolar leaves the list alone, so it is filled here once the kept polars are in.
  Refresh();
  NameAirfoilDialog(this);
  AddGuideKey(this, GuideTopic::AirfoilDialog);
}

AirfoilDialog::~AirfoilDialog() = default;

// Returns copies, with the polars in ascending order of Reynolds number. Without an outline the
// name and coordinates stay empty; the OK button is enabled only with an outline and at least one
// polar.
OwnAirfoil AirfoilDialog::Airfoil() const {
  OwnAirfoil airfoil;
  if (m_outline) {
    airfoil.Name = m_outline->Name;
    airfoil.Coordinates = m_outline->Points;
  }
  airfoil.Polars = m_polars;
  return airfoil;
}

void AirfoilDialog::reject() {
  // The run is stopped before the dialog closes. Escape ends up here as well, since QDialog
  // handles that key through reject.
  m_runner.Cancel();
  QDialog::reject();
}

// Throws Error when the file cannot be read, so it is to be called within Run. Messages give the
// file name without its folder.
QByteArray AirfoilDialog::ReadFile(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  FileBytes read = ReadRegularFile(path, static_cast<qint64>(kMaximumAirfoilFileSize));
  // A file over the size limit has a wording of its own and is sorted out first; the test below
  // covers the remaining faults with one common text.
  if (read.Fault == ReadFault::TooLarge)
    throw Error(AirfoilFileTooLargeText(name.toStdString()));
  if (!read)
    throw Error(
        (name + QStringLiteral(": açılamadı (cannot open): ") + ReadFaultText(read)).toStdString());
  // Bytes is a member of a local object, which return would copy without the explicit move.
  return std::move(read.Bytes);
}

// The one way in which input is acted on here: the command throws Error on bad input, and the
// message line is the dialog's own error label. Compute goes on only if true comes back.
bool AirfoilDialog::Run(const std::function<void()> &command) {
  return RunCommand(
      this, {.Command = command, .MessageLine = [this](const QString &text) { ShowError(text); }});
}

void AirfoilDialog::ChooseCoordinateFile() {
  // The file dialogs' one seam answers for tests here too.
  const QString path = AskFileName(this, FileQuestion::AirfoilOutline, QString());
  // An empty path means that no file was chosen; outline, polars and messages stay as they are.
  if (path.isEmpty())
    return;
  Run([&] {
    // The text handed to the reader is a view into these bytes, so contents must live until the
    // reading is done. If reading throws, SetOutline is not reached and the former outline
    // remains.
    const QByteArray contents = ReadFile(path);
    SetOutline(ReadCoordinateFile(
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())),
        QFileInfo(path).fileName().toStdString()));
  });
}

// The button is disabled during a run, but the digits field is not, and Enter in it comes here
// too. That is why the run is checked again.
void AirfoilDialog::MakeNaca() {
  // A run computes polars for the outline it started with.
  if (m_runner.IsRunning())
    return;
  Run([&] { SetOutline(NacaFourDigit(m_nacaDigits->text().toStdString())); });
}

void AirfoilDialog::SetOutline(AirfoilOutline outline) {
  m_error->clear();
  // Polars belong to the outline they were made for: another outline drops
  // them, so that no design pairs a section with another section's polars.
  const auto samePoints = [](const std::vector<AirfoilPoint> &a,
                             const std::vector<AirfoilPoint> &b) {
    // This form of equal takes both ends and so also tells outlines of different length apart.
    // Coordinates are compared exactly: making NACA 4412 twice keeps its polars, and so does a
    // file with the same points under another name.
    return std::equal(
        a.begin(), a.end(), b.begin(), b.end(),
        [](const AirfoilPoint &p, const AirfoilPoint &q) { return p.X == q.X && p.Y == q.Y; });
  };
  // Polars imported before there was any outline are kept when the first one arrives, since there
  // is no former section they could belong to.
  if (m_outline && !samePoints(m_outline->Points, outline.Points) && !m_polars.empty()) {
    m_polars.clear();
    // The sources go with the polars; Refresh reads both with one index.
    m_sources.clear();
    ShowNotes({QStringLiteral("Yeni kesit: önceki kesitin polarları kaldırıldı (new section: the "
                              "previous section's polars were removed)")});
  }
  m_outlineLabel->setText(QStringLiteral("%1: %2 nokta (points)")
                              .arg(QString::fromStdString(outline.Name))
                              .arg(outline.Points.size()));
  m_preview->SetPoints(outline.Points);
  // The move comes last, after the label and the preview have read the outline, and before
  // Refresh, which enables the compute button by m_outline.
  m_outline = std::move(outline);
  Refresh();
}

// Reads and checks all fields into local variables first. A mistake in any of them leaves polars
// and notes untouched and starts no run.
void AirfoilDialog::Compute() {
  std::vector<double> reynolds;
  XfoilSettings settings = m_settings;
  const bool read = Run([&] {
    if (!m_outline)
      throw Error("Önce bir kesit seçin (choose a section first)");
    // Semicolons and white space both separate, in any number, and empty parts are dropped:
    // "100000; 200000" gives two numbers. A number can therefore not be written with blanks
    // inside.
    const QStringList texts =
        m_reynolds->text().split(QRegularExpression(QStringLiteral("[;\\s]+")), Qt::SkipEmptyParts);
    for (const QString &text : texts) {
      const double re = static_cast<double>(ParseNumber(text.toStdString()).Value());
      // Written as a negated comparison so that NaN, for which every comparison is false, is
      // refused along with zero and negative numbers.
      if (!(re > 0.0))
        throw Error((QStringLiteral("Reynolds sayıları pozitif olmalı (Reynolds numbers must "
                                    "be positive): ") +
                     text)
                        .toStdString());
      reynolds.push_back(re);
    }
    settings.AlphaLowest = FieldNumber(m_alphaLowest);
    settings.AlphaHighest = FieldNumber(m_alphaHighest);
    settings.AlphaStep = FieldNumber(m_alphaStep);
    const double panels = FieldNumber(m_panels);
    // Converting a double that does not fit into an int is undefined, so NaN, infinity and values
    // of a million or more become 0 instead. A fraction is cut off: 160.7 gives 160.
    settings.Panels =
        std::isfinite(panels) && std::fabs(panels) < 1e6 ? static_cast<int>(panels) : 0;
    if (reynolds.empty() || reynolds.size() > 12)
      throw Error("1 ile 12 arası Reynolds sayısı yazın (type 1 to 12 Reynolds numbers)");
  });
  if (!read)
    return;
  // Cleared only now that the input has passed, so that the old notes survive a refused one.
  m_error->clear();
  m_notes->clear();
  // The command above has made sure that there is an outline, so it can be used here without
  // another test.
  m_runner.Start(m_outline->Name, m_outline->Points, reynolds, settings);
  Refresh();
}

void AirfoilDialog::RunProgress(int done, int total, const QString &text) {
  // The same reason as in the constructor: a total of 0 would turn the bar into a busy indicator.
  m_progress->setRange(0, std::max(total, 1));
  m_progress->setValue(done);
  m_status->setText(text);
}

// Adds the polars of the run to those already there; at an equal Reynolds number the new one takes
// the place of the old. A canceled run comes through here as well and its finished polars are
// kept.
void AirfoilDialog::RunFinished(const XfoilOutcome &outcome) {
  for (const ReynoldsPolar &polar : outcome.Polars)
    AddPolar(polar, QStringLiteral("XFoil"));
  QStringList notes = outcome.Notes;
  if (outcome.Canceled)
    notes << QStringLiteral("İptal edildi; bitmiş polarlar kaldı (canceled; finished polars kept)");
  ShowNotes(notes);
  m_status->setText(outcome.Canceled ? QStringLiteral("XFoil: iptal edildi (canceled)")
                                     : QStringLiteral("XFoil: bitti (done)"));
  // Needed after the loop, because AddPolar does not update the list, and to ask the runner afresh
  // whether it is running.
  Refresh();
}

void AirfoilDialog::RunFailed(const QString &message) {
  ReportFailure(
      this, [this](const QString &text) { ShowError(text); }, message.toStdString());
  m_status->setText(QStringLiteral("XFoil: sonuç yok (no result)"));
  // Back to empty, so that a half-filled bar does not look like a run still going on. Polars from
  // earlier runs and files stay.
  m_progress->setValue(0);
  Refresh();
}

// Changes neither polars nor widgets; RunFinished deals with an outcome marked as canceled.
void AirfoilDialog::CancelRun() { m_runner.Cancel(); }

void AirfoilDialog::ImportPolar() {
  const QString path = AskFileName(this, FileQuestion::AirfoilPolarFile, QString());
  if (path.isEmpty())
    return;
  Run([&] {
    const QByteArray contents = ReadFile(path);
    // A view, not a copy: contents must stay alive and unchanged while the text is read.
    const std::string_view text(contents.constData(), static_cast<std::size_t>(contents.size()));
    const std::string name = QFileInfo(path).fileName().toStdString();
    // XFoil's files have their line of dashes under the heading; anything
    // else is read as CSV at the Reynolds number typed for it.
    if (text.find("------") != std::string_view::npos &&
        !path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) {
      // Both conditions count: a file with the dashes but named .csv is read as CSV. The Reynolds
      // number comes from the file here, and the field for CSV files is not even looked at.
      AddPolar(ReadXfoilPolarFile(text, name), QFileInfo(path).fileName());
    } else {
      // Read only on this path, so a mistake in the field does not get in the way of importing an
      // XFoil file.
      const double reynolds = FieldNumber(m_csvReynolds);
      AddPolar(ReadCsvPolarFile(text, name, reynolds), QFileInfo(path).fileName());
    }
    m_error->clear();
  });
  // Outside the command, so the list and buttons are brought up to date whether or not the import
  // succeeded.
  Refresh();
}

// Keeps m_polars and m_sources in step and in ascending order of Reynolds number. It does not
// update the list: the caller calls Refresh after its last polar.
void AirfoilDialog::AddPolar(ReynoldsPolar polar, const QString &source) {
  // Every polar enters here, from a file, from XFoil or kept from before, and
  // is checked as the files and the design file check theirs.
  if (const auto fault = FindPolarFault(polar)) {
    ShowError(source + QStringLiteral(": ") + QString::fromStdString(fault->Text));
    return;
  }
  // One polar per Reynolds number: a new one replaces the old.
  const auto same = std::find_if(m_polars.begin(), m_polars.end(), [&](const ReynoldsPolar &p) {
    // Compared exactly: 100000 replaces 100000, while 100000.5 would stand beside it as a polar of
    // its own.
    return p.Reynolds == polar.Reynolds;
  });
  if (same != m_polars.end()) {
    // The source goes first, because its index is worked out from the iterator, which erasing the
    // polar invalidates.
    m_sources.erase(m_sources.begin() + (same - m_polars.begin()));
    m_polars.erase(same);
  }
  // The first polar with a larger Reynolds number, or the end. With 100000 and 300000 present,
  // 200000 goes to index 1, between them.
  const auto place =
      std::upper_bound(m_polars.begin(), m_polars.end(), polar.Reynolds,
                       [](double re, const ReynoldsPolar &p) { return re < p.Reynolds; });
  // Again the source before the polar: inserting into m_polars may move its storage and make place
  // invalid.
  m_sources.insert(m_sources.begin() + (place - m_polars.begin()), source);
  m_polars.insert(place, std::move(polar));
}

void AirfoilDialog::RemovePolar() {
  const int row = m_polarList->currentRow();
  // The row is -1 when nothing is chosen. Otherwise it serves directly as index into both vectors,
  // as Refresh lists the polars in their order.
  if (row < 0 || row >= static_cast<int>(m_polars.size()))
    return;
  m_polars.erase(m_polars.begin() + row);
  m_sources.erase(m_sources.begin() + row);
  Refresh();
}

void AirfoilDialog::ShowError(const QString &message) {
  m_error->setText(message);
  Refresh();
}

void AirfoilDialog::ShowNotes(const QStringList &notes) {
  // Replaces the former notes rather than adding to them, so notes that belong together must come
  // in one call.
  m_notes->setPlainText(notes.join(QLatin1Char('\n')));
}

// Derives the list and the buttons from m_polars, m_sources, m_outline and the runner. Call it
// after a change to any of them.
void AirfoilDialog::Refresh() {
  const bool running = m_runner.IsRunning();
  // Remembered before clear() takes the choice away.
  const int current = m_polarList->currentRow();
  // Clearing the list and setting the row both change the current row, and that signal is
  // connected to this very method; unblocked, it would call itself in the middle of the rebuild.
  m_polarList->blockSignals(true);
  m_polarList->clear();
  for (std::size_t i = 0; i < m_polars.size(); ++i) {
    const ReynoldsPolar &polar = m_polars[i];
    // Taken from the first and the last point; a polar without points gets no range, as front()
    // and back() need at least one.
    const QString range = polar.Points.empty() ? QString()
                                               : QStringLiteral(", α %1..%2°")
                                                     .arg(UserNumber(polar.Points.front().Alpha),
                                                          UserNumber(polar.Points.back().Alpha));
    // The last two texts are filled in by one call, which does not look for place markers in what
    // it inserts; a file name with a % in it is thus shown as it is.
    m_polarList->addItem(QStringLiteral("Re %1: %2 nokta%3 (%4)")
                             .arg(UserNumber(polar.Reynolds))
                             .arg(polar.Points.size())
                             .arg(range, m_sources[i]));
  }
  // Keeps the chosen row or moves up to the last one: when row 2 of three is removed, min(2, 1)
  // chooses row 1. An empty list gives -1, which means no choice.
  m_polarList->setCurrentRow(std::min(current, m_polarList->count() - 1));
  m_polarList->blockSignals(false);
  // Computing needs an outline, importing a polar does not. During a run, whatever could change
  // the outline or the polars is disabled, and cancel alone is enabled.
  m_computeButton->setEnabled(!running && m_outline.has_value());
  m_fileButton->setEnabled(!running);
  m_nacaButton->setEnabled(!running);
  m_importButton->setEnabled(!running);
  m_removeButton->setEnabled(!running && m_polarList->currentRow() >= 0);
  m_cancelButton->setEnabled(running);
  // The result is complete only with a section and at least one polar, and not while a run may
  // still add to it.
  m_buttons->button(QDialogButtonBox::Ok)->setEnabled(!running && m_outline && !m_polars.empty());
}

} // namespace esintar
