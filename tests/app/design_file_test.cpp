// The file items of "Dosya" through the real window: a design saved and
// opened in a fresh window comes back field for field, bit for bit, cell for
// cell and pixel for pixel; bad files leave the window as it was; the
// exports write what the window holds; a dropped file opens. The file
// dialogs are replaced by answers the test gives.

#include "design/design.h"
#include "document/design_document.h"
#include "export/csv.h"
#include "export/images.h"
#include "shell/common/file_dialogs.h"
#include "shell/common/image_control.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <bit>
#include <cstdint>
#include <map>
#include <memory>

using namespace esintar;
using namespace esintar::test;

namespace {

// Object names, looked up with Child. ShownBy() reads them in this order, so entry i here belongs
// to Shown::Fields[i].
const char *const kFieldNames[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5",
                                   "Edit6", "Edit7", "Edit8", "Edit9", "Edit13"};
const char *const kCheckBoxNames[] = {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox5",
                                      "CheckBox6"};
// The order matters in two places: Images[3] and Images[4] of Shown are Image4 and Image5, and the
// export test pairs these names by index with kChartFileNames.
const char *const kImageNames[] = {"Image1", "Image2", "Image3", "Image4", "Image5"};

/// Answers the file questions in the dialogs' place while it lives, and
/// counts what was asked.
class FileAnswers {
public:
  // Both functions capture `this`, so the object must stay where it was made for as long as they
  // are installed.
  FileAnswers() {
    SetFileNameSource([this](FileQuestion question, const QString &) {
      ++Asked[question];
      // operator[] adds an empty text for a question with no answer set, and an empty name stands
      // for a cancelled dialog. A test therefore fills in just the answers it needs.
      return Answers[question];
    });
    SetUnsavedAnswerSource([this](const QString &) {
      ++AskedAboutChanges;
      return Unsaved;
    });
  }
  // Takes the functions out again; left installed, they would reach into a destroyed object at the
  // next file question.
  ~FileAnswers() {
    SetFileNameSource({});
    SetUnsavedAnswerSource({});
  }
  std::map<FileQuestion, QString> Answers;
  std::map<FileQuestion, int> Asked;
  /// What to do with unsaved changes, and how often that was asked.
  UnsavedAnswer Unsaved = UnsavedAnswer::Discard;
  int AskedAboutChanges = 0;
};

// Types through key events and does not call setText(), because QLineEdit emits textEdited just
// for the user's own editing. The field ends up as if a person had replaced its text.
void SetText(TForm1 &form, const char *name, const QString &text) {
  QLineEdit *field = Child<QLineEdit>(form, name);
  field->selectAll();
  field->setFocus();
  // Deletes the selected old text in one stroke. This also makes an empty `text` work, since
  // keyClicks would then type nothing over the selection.
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClicks(field, text);
}

/// Everything the window shows of a design, in comparable form.
struct Shown {
  QStringList Fields;
  int Model = 0;
  QList<bool> Checks;
  bool Reynolds = false;
  // Stored row by row, so the cell at row r and column c of the three-column table is entry r * 3
  // + c.
  QStringList Cells;
  QString Label36;
  QList<QImage> Images;
  bool AnalysisEnabled = false;
  QString Title;
  // Compares every member, so whatever is added to Shown is also covered by the checks that a
  // window stayed as it was.
  bool operator==(const Shown &) const = default;
};

// Reads the widgets and not the design record, so two equal results mean that a user would see the
// same. The record itself is compared by ExpectSameRecord().
Shown ShownBy(const TForm1 &form) {
  Shown shown;
  for (const char *name : kFieldNames)
    shown.Fields << Child<QLineEdit>(form, name)->text();
  shown.Model = Child<QComboBox>(form, "ComboBox1")->currentIndex();
  for (const char *name : kCheckBoxNames)
    shown.Checks << Child<QCheckBox>(form, name)->isChecked();
  shown.Reynolds = Child<QRadioButton>(form, "RadioGroup1Item1")->isChecked();
  const QTableWidget *grid = Child<QTableWidget>(form, "StringGrid1");
  // Every cell must hold an item, the headings in row 0 included, because item() returns null for
  // a cell that has none.
  for (int row = 0; row < grid->rowCount(); ++row)
    for (int column = 0; column < grid->columnCount(); ++column)
      shown.Cells << grid->item(row, column)->text();
  shown.Label36 = Child<QLabel>(form, "Label36")->text();
  for (const char *name : kImageNames)
    shown.Images << ShownPixels(Child<ImageControl>(form, name));
  // True only when both pages are enabled, so a window with just one of them open counts as not
  // ready.
  shown.AnalysisEnabled = Child<QWidget>(form, "TabSheet2")->isEnabled() &&
                          Child<QWidget>(form, "TabSheet5")->isEnabled();
  shown.Title = form.windowTitle();
  return shown;
}

// A failed QCOMPARE in here returns from this helper alone. The failure is recorded, but the
// calling test runs on to its next line.
void ExpectSameRecord(const BladeDesign &a, const BladeDesign &b) {
  // QCOMPARE treats nearly equal doubles as equal. Comparing the bits demands the very same value,
  // tells 0.0 from -0.0 and lets a NaN match itself, which a design that stopped halfway may need.
  const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
  QCOMPARE(bits(a.Radius), bits(b.Radius));
  QCOMPARE(bits(a.TipSpeedRatio), bits(b.TipSpeedRatio));
  QCOMPARE(a.BladeCount, b.BladeCount);
  QCOMPARE(bits(a.DesignAlpha), bits(b.DesignAlpha));
  QCOMPARE(bits(a.DesignLift), bits(b.DesignLift));
  // The bound is inclusive: the stations run from 0 to kStations, so each array has kStations + 1
  // entries.
  for (std::size_t k = 0; k <= kStations; ++k) {
    QCOMPARE(bits(a.StationRadius[k]), bits(b.StationRadius[k]));
    QCOMPARE(bits(a.Chord[k]), bits(b.Chord[k]));
    QCOMPARE(bits(a.Twist[k]), bits(b.Twist[k]));
  }
}

/// The texts of the boxes shown so far, for a failure's message.
QByteArray BoxTexts(const ErrorBoxWatcher &boxes) {
  QStringList texts;
  for (const ShownBox &box : boxes.Boxes())
    texts << box.Text;
  return texts.join(QStringLiteral(" | ")).toUtf8();
}

// A file that cannot be opened gives the same empty result as an empty file. Two missing files
// would thus compare equal, so callers also check something about the contents.
QByteArray Contents(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// A design of SD 2030 with edited fields and an angle taken from the table,
/// redrawn from the record by a run that computes nothing, and swept.
void MakeDesign(TForm1 &form) {
  // The texts below use a decimal comma, so the caller must have that separator in force or the
  // commands will not read them.
  Child<QComboBox>(form, "ComboBox1")->setCurrentIndex(kSD2030);
  SetText(form, "Edit1", QStringLiteral("6,5"));
  SetText(form, "Edit2", QStringLiteral("1,25"));
  SetText(form, "Edit4", QStringLiteral("3"));
  // This first run fills the table. It must come before the cells are edited, since the edits
  // change single values of a finished design.
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  QTableWidget *grid = Child<QTableWidget>(form, "StringGrid1");
  // Row 7 is station 7, as row 0 holds the headings. Column 1 is the angle, which later tests
  // expect as 44.5 in Twist[7], and column 2 is the width.
  grid->item(7, 1)->setText(QStringLiteral("44,5"));
  grid->item(7, 2)->setText(QStringLiteral("0,125"));
  // Takes the edited table into the design record; until then the new texts exist in the cells
  // alone.
  QTest::mouseClick(Child<QPushButton>(form, "Button4"), Qt::LeftButton);
  // Both boxes are clicked before Button1 is pressed again, because that second run has to leave
  // the record alone: the 44.5 from the table must still be there for the tests that check it.
  QTest::mouseClick(Child<QCheckBox>(form, "CheckBox5"), Qt::LeftButton);
  QTest::mouseClick(Child<QCheckBox>(form, "CheckBox6"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  QTest::mouseClick(Child<QCheckBox>(form, "CheckBox3"), Qt::LeftButton);
  Child<QRadioButton>(form, "RadioGroup1Item1")->setChecked(true);
  // The highest speed of the sweep. Its 100 points lie 12 apart, so the exported power curve runs
  // from 12 to 1200.
  SetText(form, "Edit8", QStringLiteral("1200"));
  QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
}

} // namespace

class DesignFileTest : public QObject {
  Q_OBJECT

private slots:
  // Each test and each data row gets an empty folder of its own, and the assignment removes the
  // previous one. CancelledDialogsDoNothing() relies on this when it counts the files.
  void init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
  }

  void SavedDesignOpensWholeInAFreshWindow();
  void OpeningUnderTheOtherSeparatorRewritesTheNumbers();
  void RotorWindowFieldsTravelWithTheDesign();
  void AnOutlineWithoutPolarsIsKept();
  void BadFilesLeaveTheWindowAsItWas_data();
  void BadFilesLeaveTheWindowAsItWas();
  void DesignThatNeverFinishedOpensAsSaved();
  void FailedSaveKeepsTheEarlierFile();
  void CancelledDialogsDoNothing();
  void ExportsWriteWhatTheWindowHolds();
  void PowerCurveBeforeAnySweepSaysSo();
  void DroppedFileOpens();

private:
  // Names are decoded from UTF-8 because several of them hold Turkish letters, which tests such
  // file names along the way.
  QString Path(const char *name) const { return m_folder->filePath(QString::fromUtf8(name)); }
  std::unique_ptr<QTemporaryDir> m_folder;
};

void DesignFileTest::SavedDesignOpensWholeInAFreshWindow() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  const QString path = Path("ödev.esintar");
  // The name is answered without its extension and the file is expected as "ödev.esintar", so
  // saving has to add it.
  answers.Answers[FileQuestion::SaveDesign] = Path("ödev");
  answers.Answers[FileQuestion::OpenDesign] = path;

  const auto first = ShownWindow();
  MakeDesign(*first);
  // Another airfoil chosen but not designed: the charts still show SD 2030.
  Child<QComboBox>(*first, "ComboBox1")->setCurrentIndex(kFX63137);
  QVERIFY(boxes.Boxes().empty());
  // Shortcuts go to the active window, so the window has to be activated before the keys are sent.
  // The same holds for the second window below.
  first->activateWindow();
  QTest::keySequence(first.get(), QKeySequence::Save);
  QCOMPARE(answers.Asked[FileQuestion::SaveDesign], 1);
  QVERIFY(QFile::exists(path));
  QCOMPARE(first->windowTitle(), QStringLiteral("Esintar — ödev.esintar"));

  const auto second = ShownWindow();
  // Its own sweep and click go when the design opens.
  Child<QComboBox>(*second, "ComboBox1")->setCurrentIndex(kE387);
  QTest::mouseClick(Child<QPushButton>(*second, "Button1"), Qt::LeftButton);
  QTest::mouseClick(Child<ImageControl>(*second, "Image4"), Qt::LeftButton, {}, QPoint(250, 100));
  second->activateWindow();
  QTest::keySequence(second.get(), QKeySequence::Open);
  QCOMPARE(answers.Asked[FileQuestion::OpenDesign], 1);
  QVERIFY(boxes.Boxes().empty());

  Shown expected = ShownBy(*first);
  // A file holds no sweep result, so Image4 and Image5 of the opened window are expected as bare
  // frames, although the first window shows curves there. The remaining pictures must match as
  // they are.
  expected.Images[3] = Pixels(FramedSurface(505, 225));
  expected.Images[4] = Pixels(FramedSurface(505, 201));
  const Shown opened = ShownBy(*second);
  QCOMPARE(opened.Fields, expected.Fields);
  // The airfoil chosen in the box and the one last designed are separate. The file must bring back
  // FX 63-137 as chosen here and SD 2030 as designed, which is checked further down.
  QCOMPARE(opened.Model, kFX63137);
  QCOMPARE(opened.Checks, expected.Checks);
  QCOMPARE(opened.Reynolds, true);
  QCOMPARE(opened.Cells, expected.Cells);
  // Row 7 of three columns, column 1: entry 22, the angle typed in MakeDesign().
  QCOMPARE(opened.Cells[7 * 3 + 1], QStringLiteral("44,5"));
  QCOMPARE(opened.Label36, expected.Label36);
  // Compared one at a time so that a failure names the picture that differs.
  for (int i = 0; i < 5; ++i)
    QVERIFY2(opened.Images[i] == expected.Images[i], kImageNames[i]);
  QVERIFY(opened.AnalysisEnabled);
  QCOMPARE(opened.Title, QStringLiteral("Esintar — ödev.esintar"));
  ExpectSameRecord(second->Design(), first->Design());
  QCOMPARE(second->Design().Twist[7], 44.5);
  QCOMPARE(second->DesignedModel(), kSD2030);

  // The opened design goes on as the saved one would: the same sweep, to
  // the last digit of every power and torque.
  QTest::mouseClick(Child<QPushButton>(*first, "Button2"), Qt::LeftButton);
  // Both windows run the sweep anew, because the opened one has none. Equal CSV files then show
  // that the record and the input fields behind the sweep came back unchanged.
  QTest::mouseClick(Child<QPushButton>(*second, "Button2"), Qt::LeftButton);
  answers.Answers[FileQuestion::PowerCurveCsv] = Path("first.csv");
  Child<QAction>(*first, "GucEgrisiCsv1")->trigger();
  answers.Answers[FileQuestion::PowerCurveCsv] = Path("second.csv");
  Child<QAction>(*second, "GucEgrisiCsv1")->trigger();
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(Contents(Path("second.csv")), Contents(Path("first.csv")));
  // One heading and 100 points. Without this check the comparison above would also pass if neither
  // file had been written.
  QCOMPARE(Contents(Path("first.csv")).count('\n'), 101);
}

void DesignFileTest::OpeningUnderTheOtherSeparatorRewritesTheNumbers() {
  ErrorBoxWatcher boxes;
  // Not const, unlike in most tests here, because the separator is switched between saving and
  // opening.
  RegionalSettingsScope settings(',');
  const auto first = ShownWindow();
  MakeDesign(*first);
  QVERIFY2(first->SaveDesignFile(Path("virgül.esintar")), BoxTexts(boxes).constData());

  settings.Use('.');
  const auto second = ShownWindow();
  QVERIFY2(second->OpenDesignFile(Path("virgül.esintar")), BoxTexts(boxes).constData());
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(Child<QLineEdit>(*second, "Edit1")->text(), QStringLiteral("6.5"));
  QCOMPARE(Child<QLineEdit>(*second, "Edit2")->text(), QStringLiteral("1.25"));
  // MakeDesign() never types into Edit13, so this shows that a field left at its starting value is
  // rewritten too.
  QCOMPARE(Child<QLineEdit>(*second, "Edit13")->text(), QStringLiteral("0.25"));
  const QTableWidget *grid = Child<QTableWidget>(*second, "StringGrid1");
  QCOMPARE(grid->item(7, 1)->text(), QStringLiteral("44.5"));
  // A heading is a word and no number, so rewriting the cells must pass it by.
  QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("genişlik"));
  // The rewritten texts read under the separator now in force.
  QTest::mouseClick(Child<QPushButton>(*second, "Button4"), Qt::LeftButton);
  // These two commands read the table and the fields back as numbers. A comma left in any text
  // they use would bring up an error box, which the next line would catch.
  QTest::mouseClick(Child<QPushButton>(*second, "Button2"), Qt::LeftButton);
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(second->Design().Twist[7], 44.5);
}

// An outline waiting for its polars is no airfoil to compute with, but
// saving the design again must not lose it.
void DesignFileTest::AnOutlineWithoutPolarsIsKept() {
  RegionalSettingsScope settings(',');
  ErrorBoxWatcher boxes;
  DesignDocument document = DefaultDesignDocument(',');
  OwnAirfoil outline;
  outline.Name = "yalnız kesit";
  // A closed outline: from the trailing edge at 1 over the upper side to the nose at 0, and back
  // along the lower side to the starting point.
  outline.Coordinates = {{1.0, 0.0}, {0.5, 0.06}, {0.0, 0.0}, {0.5, -0.02}, {1.0, 0.0}};
  document.Airfoil = outline;
  // Written straight through the document functions, so the file's contents do not depend on what
  // a window can produce.
  SaveDesignDocument(document, Path("kesit.esintar"));
  const auto window = ShownWindow();
  QVERIFY2(window->OpenDesignFile(Path("kesit.esintar")), BoxTexts(boxes).constData());
  // The window reports no airfoil to compute with, so the outline has to be kept somewhere else
  // until the next save. That is why the saved file is read back below.
  QVERIFY(window->LoadedAirfoil() == nullptr);
  QVERIFY2(window->SaveDesignFile(Path("yine.esintar")), BoxTexts(boxes).constData());
  const DesignDocument again = OpenDesignDocument(Path("yine.esintar"));
  QVERIFY(again.Airfoil.has_value());
  QCOMPARE(again.Airfoil->Name, outline.Name);
  QCOMPARE(again.Airfoil->Coordinates.size(), outline.Coordinates.size());
  QCOMPARE(again.Airfoil->Coordinates[1].Y, 0.06);
  QVERIFY(again.Airfoil->Polars.empty());
}

void DesignFileTest::RotorWindowFieldsTravelWithTheDesign() {
  RegionalSettingsScope settings(',');
  ErrorBoxWatcher boxes;
  const auto first = ShownWindow();
  MakeDesign(*first);
  Child<QAction>(*first, "RotorAnalizi1")->trigger();
  // The rotor window is found as a child of its main window, and not until the menu item has
  // opened it.
  QWidget *rotor = Child<QWidget>(*first, "RotorWindow");
  Child<QLineEdit>(*rotor, "WindSpeedEdit")->setText(QStringLiteral("9,5"));
  Child<QLineEdit>(*rotor, "PitchEdit")->setText(QStringLiteral("2,25"));
  Child<QCheckBox>(*rotor, "TipLossCheck")->setChecked(false);
  Child<QRadioButton>(*rotor, "WeibullRadio")->setChecked(true);
  QVERIFY2(first->SaveDesignFile(Path("rotor.esintar")), BoxTexts(boxes).constData());
  const DesignDocument saved = OpenDesignDocument(Path("rotor.esintar"));
  QVERIFY(saved.RotorWindow.has_value());
  // The field is saved as the text typed, comma included. The optional tells a saved field from
  // one that the file does not hold.
  QCOMPARE(saved.RotorWindow->WindSpeedMps, std::optional<std::string>("9,5"));
  QCOMPARE(saved.RotorWindow->TipLoss, std::optional(false));
  // The two radio buttons share one flag, so choosing Weibull is stored as Rayleigh being false.
  QCOMPARE(saved.RotorWindow->Rayleigh, std::optional(false));

  // Opened under the other separator, before the window is opened: the
  // window shows the saved fields when it opens.
  settings.Use('.');
  const auto second = ShownWindow();
  QVERIFY2(second->OpenDesignFile(Path("rotor.esintar")), BoxTexts(boxes).constData());
  // The file was opened before this window existed, so the main window has to hold the fields
  // until now and hand them over.
  Child<QAction>(*second, "RotorAnalizi1")->trigger();
  QWidget *opened = Child<QWidget>(*second, "RotorWindow");
  QCOMPARE(Child<QLineEdit>(*opened, "WindSpeedEdit")->text(), QStringLiteral("9.5"));
  QCOMPARE(Child<QLineEdit>(*opened, "PitchEdit")->text(), QStringLiteral("2.25"));
  QVERIFY(!Child<QCheckBox>(*opened, "TipLossCheck")->isChecked());
  QVERIFY(Child<QRadioButton>(*opened, "WeibullRadio")->isChecked());
  // Saved again without touching the window, the fields stay.
  QVERIFY2(second->SaveDesignFile(Path("again.esintar")), BoxTexts(boxes).constData());
  // The second file holds "9.5" where the first held "9,5": the text is saved in the form it was
  // given under the new separator.
  QCOMPARE(OpenDesignDocument(Path("again.esintar")).RotorWindow->WindSpeedMps,
           std::optional<std::string>("9.5"));
  QVERIFY(boxes.Boxes().empty());
}

void DesignFileTest::BadFilesLeaveTheWindowAsItWas_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<QString>("problem");
  // Starts from a valid document and spoils one thing per row, so each refusal can have just one
  // cause.
  std::string valid = DesignDocumentText(DefaultDesignDocument(','));
  QTest::newRow("not JSON") << QByteArray("Esintar\n")
                            << QStringLiteral(
                                   "JSON değil (satır 1, sütun 1: beklenmeyen karakter)");
  std::string newer = valid;
  // The 12 characters are exactly the text searched for. If the program's version number moves on,
  // find() fails and replace() throws, so this row must then be updated together with the message.
  newer.replace(newer.find("\"version\": 3"), 12, "\"version\": 7");
  QTest::newRow("newer version") << QByteArray::fromStdString(newer)
                                 << QStringLiteral(
                                        "sürüm 7 bu programın okuyabildiğinden yeni (en çok 3)");
  std::string shortArray = valid;
  // Removes the first element, the "0, " behind the bracket, and leaves an array that is still
  // valid JSON but has 99 elements instead of 100.
  shortArray.replace(shortArray.find("\"chord\": [0, "), 13, "\"chord\": [");
  QTest::newRow("short array") << QByteArray::fromStdString(shortArray)
                               << QStringLiteral("\"design.chord\" 100 öğe içermeli, 99 öğe var");
}

void DesignFileTest::BadFilesLeaveTheWindowAsItWas() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, problem);
  const RegionalSettingsScope turkish(',');
  const QString path = Path("bozuk.esintar");
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(contents);
  file.close();

  const auto form = ShownWindow();
  // Gives the window contents of its own. With the starting values still in place, a file that was
  // read halfway could go unnoticed.
  MakeDesign(*form);
  const Shown before = ShownBy(*form);
  const BladeDesign record = form->Design();
  // Made after the design, so the count below belongs to the opening alone.
  ErrorBoxWatcher boxes;
  QVERIFY(!form->OpenDesignFile(path));
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Critical);
  // The full stop is added unless the text already ends with a bracket. The first two problems end
  // with ")" and stay as they are, while "99 öğe var" becomes "99 öğe var.".
  QCOMPARE(boxes.Boxes()[0].Text,
           QStringLiteral("Tasarım dosyası \"%1\" açılamadı: %2").arg(path, problem) +
               (problem.endsWith(QLatin1Char(')')) ? QString() : QStringLiteral(".")));
  // Covers fields, table, pictures and title at once. The record is compared separately, as it may
  // differ without anything on the screen showing it.
  QVERIFY(ShownBy(*form) == before);
  ExpectSameRecord(form->Design(), record);
}

void DesignFileTest::DesignThatNeverFinishedOpensAsSaved() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  // A design of E387 that stops at its first station on a zero radius: the
  // record cannot be drawn whole, and the file opens to the same charts.
  const auto first = ShownWindow();
  Child<QComboBox>(*first, "ComboBox1")->setCurrentIndex(kE387);
  SetText(*first, "Edit2", QStringLiteral("0"));
  QTest::mouseClick(Child<QPushButton>(*first, "Button1"), Qt::LeftButton);
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  // The box from the stopped design was expected. It is cleared so that the later check for no
  // boxes speaks of saving and opening alone.
  boxes.Clear();
  QVERIFY2(first->SaveDesignFile(Path("yarım.esintar")), BoxTexts(boxes).constData());
  const auto second = ShownWindow();
  QVERIFY2(second->OpenDesignFile(Path("yarım.esintar")), BoxTexts(boxes).constData());
  QVERIFY(boxes.Boxes().empty());
  const Shown saved = ShownBy(*first);
  const Shown opened = ShownBy(*second);
  // Only the three pictures drawn from the design are compared; the two of the sweep are not part
  // of what a file brings back.
  for (int i = 0; i < 3; ++i)
    QVERIFY2(opened.Images[i] == saved.Images[i], kImageNames[i]);
  QCOMPARE(opened.Fields, saved.Fields);
  ExpectSameRecord(second->Design(), first->Design());

  // So does the window as it starts.
  const auto fresh = ShownWindow();
  QVERIFY2(fresh->SaveDesignFile(Path("boş.esintar")), BoxTexts(boxes).constData());
  const auto third = ShownWindow();
  QVERIFY2(third->OpenDesignFile(Path("boş.esintar")), BoxTexts(boxes).constData());
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(ShownBy(*third).Cells, ShownBy(*fresh).Cells);
  // Opening a file must not by itself enable the analysis pages: nothing was designed in the
  // window that saved this one.
  QVERIFY(!ShownBy(*third).AnalysisEnabled);
}

void DesignFileTest::FailedSaveKeepsTheEarlierFile() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  const auto form = ShownWindow();
  // The folder "yok" does not exist in the new temporary folder, so the file cannot be created
  // there.
  const QString nowhere = Path("yok/ödev.esintar");
  QVERIFY(!form->SaveDesignFile(nowhere));
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  // Only the beginning is compared, because the reason that follows comes from the failed write
  // and may differ between systems.
  QVERIFY(boxes.Boxes()[0].Text.startsWith(
      QStringLiteral("Tasarım dosyası \"%1\" kaydedilemedi: ").arg(nowhere)));
  // The title takes on a file's name after a successful save, so here it must still be the bare
  // program name.
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar"));
  QVERIFY(!QFile::exists(nowhere));
}

void DesignFileTest::CancelledDialogsDoNothing() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers; // every answer empty: each dialog cancelled
  const auto form = ShownWindow();
  const Shown before = ShownBy(*form);
  for (const char *item :
       {"asarmoku1", "asarmkaydet1", "KanatTablosuCsv1", "GrafiklerPng1", "KaliplariYazdir1"})
    Child<QAction>(*form, item)->trigger();
  QVERIFY(boxes.Boxes().empty());
  QVERIFY(ShownBy(*form) == before);
  // Folders are counted as well as files, so an export that creates a directory before asking
  // would also be caught.
  QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot).size(),
           0);
  // Printing templates asks two questions, the stations first and the file second. Cancelling the
  // first must keep the second from being asked; a question never asked reads as 0 from the map.
  QCOMPARE(answers.Asked[FileQuestion::TemplateStations], 1);
  QCOMPARE(answers.Asked[FileQuestion::TemplatesPdf], 0);
}

void DesignFileTest::ExportsWriteWhatTheWindowHolds() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  // Answered without an extension, as is the PDF below, and both are expected on disk with it
  // added. "güç.csv" already has one and must not get a second.
  answers.Answers[FileQuestion::BladeTableCsv] = Path("kanat");
  answers.Answers[FileQuestion::PowerCurveCsv] = Path("güç.csv");
  answers.Answers[FileQuestion::ChartsFolder] = m_folder->path();
  // Mixes a single station with a range, so both ways of writing the choice are read.
  answers.Answers[FileQuestion::TemplateStations] = QStringLiteral("1, 50-51");
  answers.Answers[FileQuestion::TemplatesPdf] = Path("kalıplar");
  const auto form = ShownWindow();
  MakeDesign(*form);
  for (const char *item :
       {"KanatTablosuCsv1", "GucEgrisiCsv1", "GrafiklerPng1", "KaliplariYazdir1"})
    Child<QAction>(*form, item)->trigger();
  QVERIFY(boxes.Boxes().empty());

  // The expected text is built from the window's own record, with the comma in force passed as the
  // separator.
  QCOMPARE(Contents(Path("kanat.csv")),
           QByteArray::fromStdString(BladeTableCsv(form->Design(), ',')));
  const QList<QByteArray> power = Contents(Path("güç.csv")).split('\n');
  // Splitting at every newline gives the heading, 100 points and one empty piece after the last
  // newline. The lines end in CR LF, so each piece before the last keeps its "\r".
  QCOMPARE(power.size(), 102);
  QCOMPARE(power[0], QByteArray("devir (/dakika);rotor gücü (W);bir kanadın torku (Nm)\r"));
  QVERIFY(power[1].startsWith("12;"));
  QVERIFY(power[100].startsWith("1200;"));
  for (std::size_t i = 0; i < kChartFileNames.size(); ++i) {
    const QImage png(QDir(m_folder->path()).filePath(QString::fromUtf8(kChartFileNames[i].data())));
    // QImage compares formats as well as pixels, and a PNG may load in another format than the one
    // it was written from. It is converted first so that the pixels alone decide.
    QCOMPARE(png.convertToFormat(QImage::Format_ARGB32),
             ShownPixels(Child<ImageControl>(*form, kImageNames[i])));
  }
  // Checks just the signature at the start of the file, which shows that a PDF was written but not
  // what is drawn in it.
  QVERIFY(Contents(Path("kalıplar.pdf")).startsWith("%PDF-"));
}

void DesignFileTest::PowerCurveBeforeAnySweepSaysSo() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  FileAnswers answers;
  answers.Answers[FileQuestion::PowerCurveCsv] = Path("güç.csv");
  const auto form = ShownWindow();
  Child<QAction>(*form, "GucEgrisiCsv1")->trigger();
  QCOMPARE(boxes.Boxes().size(), std::size_t{1});
  // A notice and not an error: nothing failed, the user just has to run the sweep first.
  QCOMPARE(boxes.Boxes()[0].Icon, QMessageBox::Information);
  QCOMPARE(boxes.Boxes()[0].Text,
           QStringLiteral("Henüz dışa aktarılacak bir güç eğrisi yok: önce \"Devir-Güç "
                          "eğrileri\" sayfasında \"Hesapla!\" düğmesine basın."));
  // The refusal comes before the file question, so the user is not asked for a name that would go
  // unused. The answer set above would have produced a file otherwise.
  QCOMPARE(answers.Asked[FileQuestion::PowerCurveCsv], 0);
  QVERIFY(!QFile::exists(Path("güç.csv")));
}

void DesignFileTest::DroppedFileOpens() {
  const RegionalSettingsScope turkish(',');
  ErrorBoxWatcher boxes;
  {
    // Lives in a block of its own, so this window is gone before the next one opens and the design
    // can reach it through the file alone.
    const auto saved = ShownWindow();
    MakeDesign(*saved);
    QVERIFY2(saved->SaveDesignFile(Path("bırakılan.esintar")), BoxTexts(boxes).constData());
  }
  const auto form = ShownWindow();
  // Both events below keep a pointer to this object and do not copy it, so it must outlive them.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(Path("bırakılan.esintar"))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(form.get(), &enter);
  // Qt delivers a drop only to a widget that accepted the drag on entering. The events are sent by
  // hand here, so that condition has to be checked explicitly.
  QVERIFY(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(form.get(), &drop);
  QVERIFY(boxes.Boxes().empty());
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — bırakılan.esintar"));
  // The file name in the title is not proof enough; the airfoil shows that the contents were taken
  // over too.
  QCOMPARE(Child<QComboBox>(*form, "ComboBox1")->currentIndex(), kSD2030);
}

// Creates the QApplication that the windows need. The include after it brings in the meta-object
// code, which must follow the class because the class is defined in this source file.
QTEST_MAIN(DesignFileTest)
#include "design_file_test.moc"
