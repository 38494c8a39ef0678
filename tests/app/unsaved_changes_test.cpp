// A design's changes are never lost without a word: the title marks them,
// and everything that replaces or closes the design (Ctrl+O, a drop, a
// recent file, "Yeni", "Çıkış", Ctrl+Q, the window's close box) asks first
// and does as answered. Ctrl+S saves to the design's own file; "Farklı
// kaydet…" asks for a name; file questions start where the user last was.

#include "shell/common/file_dialogs.h"
#include "shell/main/form1.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <map>

using namespace esintar;
using namespace esintar::test;

namespace {

/// Answers the file questions and the question about unsaved changes while
/// it lives, and counts what was asked.
class Answers {
public:
  // Both sources capture this, so they are valid just while the object stays where it was made. A
  // question with no entry in Names gets an empty QString, because operator[] inserts one; a test
  // that sets no name thus gives no file name.
  Answers() {
    SetFileNameSource([this](FileQuestion question, const QString &suggested) {
      ++Asked[question];
      Suggested[question] = suggested;
      return Names[question];
    });
    SetUnsavedAnswerSource([this](const QString &fileName) {
      ++AskedAboutChanges;
      AskedFor = fileName;
      return Unsaved;
    });
  }
  // Empty functions take the sources out again. Left in place, they would call into a destroyed
  // object at the next question, perhaps in a later test.
  ~Answers() {
    SetFileNameSource({});
    SetUnsavedAnswerSource({});
  }
  std::map<FileQuestion, QString> Names;
  // Counts by kind of question. Reading a kind that was never asked inserts and gives 0, so tests
  // can compare with 0 directly.
  std::map<FileQuestion, int> Asked;
  std::map<FileQuestion, QString> Suggested;
  UnsavedAnswer Unsaved = UnsavedAnswer::Cancel;
  int AskedAboutChanges = 0;
  // The file name handed over with the last question about changes; empty for a design that has no
  // file yet.
  QString AskedFor;
};

// Sends the enter and drop events straight to the window, without a real drag. sendEvent returns
// after the window has handled the event, so the data on the stack outlives both.
void Drop(TForm1 &form, const QString &path) {
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&form, &enter);
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&form, &drop);
}

/// Makes the window the active one, for its shortcuts.
void Activate(TForm1 &form) {
  // Shortcuts reach the active window, so the key tests call this before they press anything. A
  // window that does not become active gives a warning here, and the test goes on.
  form.activateWindow();
  if (!QTest::qWaitForWindowActive(&form))
    qWarning("the window did not become active");
}

QAction *RecentItem(TForm1 &form, int index) {
  QMenu *recent = Child<QMenu>(form, "SonDosyalar1");
  // Emitted by hand, as opening the menu would do, so that the window can bring the entries up to
  // date before they are read. An index past the last entry gives null.
  emit recent->aboutToShow();
  return index < recent->actions().size() ? recent->actions()[index] : nullptr;
}

/// The actions that replace or close the design.
struct Replacing {
  const char *name;
  // True where going on must hide the window. These actions skip the run on an unchanged design
  // and are judged by isVisible.
  bool closes;
  // Takes the window to act on and the path of another design. The drop uses that path; Ctrl+O
  // gets its file from Answers::Names and the recent file comes from the menu.
  std::function<void(TForm1 &, const QString &other)> act;
};

// The position in this table is the "action" value of the test rows, and the name becomes part of
// the row's name. A new way to replace or close the design is covered with each answer once it has
// an entry here.
const Replacing kReplacing[] = {
    {"Ctrl+O", false,
     [](TForm1 &form, const QString &) {
       Activate(form);
       QTest::keySequence(&form, QKeySequence::Open);
     }},
    {"drop", false, [](TForm1 &form, const QString &other) { Drop(form, other); }},
    {"recent file", false, [](TForm1 &form, const QString &) { RecentItem(form, 0)->trigger(); }},
    {"Yeni", false,
     [](TForm1 &form, const QString &) { Child<QAction>(form, "Yeni1")->trigger(); }},
    {"Çıkış", true, [](TForm1 &form, const QString &) { Child<QAction>(form, "k1")->trigger(); }},
    {"Ctrl+Q", true,
     [](TForm1 &form, const QString &) {
       Activate(form);
       QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
     }},
    {"close box", true, [](TForm1 &form, const QString &) { form.close(); }},
};

} // namespace

// Each test drives real windows through their fields, menus and keys, with the questions answered
// by Answers in place of dialogs. An ErrorBoxWatcher stands by in each test, which ends by
// checking that no error box came up.
class UnsavedChangesTest : public QObject {
  Q_OBJECT

private slots:
  // Runs before each test and each data row. The comma scope is set before a window exists, so
  // that texts such as "2,5" read as numbers. The stored settings are cleared so that nothing an
  // earlier row left there is found by the next.
  void init() {
    m_settings = std::make_unique<RegionalSettingsScope>(',');
    m_folder = std::make_unique<QTemporaryDir>();
    QSettings(QStringLiteral("esintar"), QStringLiteral("esintar")).clear();
  }
  // Runs also after a failed row. Letting the folder go deletes the files the row saved.
  void cleanup() {
    m_folder.reset();
    m_settings.reset();
  }

  void TheTitleMarksUnsavedChanges();
  void EveryReplacingActionAsksFirst_data();
  void EveryReplacingActionAsksFirst();
  void CtrlSSavesToTheDesignsFile();
  void NewGivesTheWindowAsItStarts();
  void QuestionsStartInTheFolderLastUsed();

private:
  // Gives a path in the row's own folder and creates nothing. It is valid between init and
  // cleanup, while m_folder is set.
  QString Path(const char *name) const { return m_folder->filePath(QString::fromUtf8(name)); }
  std::unique_ptr<RegionalSettingsScope> m_settings;
  std::unique_ptr<QTemporaryDir> m_folder;
};

void UnsavedChangesTest::TheTitleMarksUnsavedChanges() {
  ErrorBoxWatcher boxes;
  const auto form = ShownWindow();
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar"));
  QVERIFY(!form->IsModified());
  QLineEdit *edit1 = Child<QLineEdit>(*form, "Edit1");
  // "5" is what the field starts with, so "6" is a change and "5" typed again, further down, is
  // none: the mark follows the contents, not the act of typing.
  edit1->setText(QStringLiteral("6"));
  QCOMPARE(form->windowTitle(), QStringLiteral("*Esintar"));
  // Typed back as it was, nothing is lost.
  edit1->setText(QStringLiteral("5"));
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar"));

  edit1->setText(QStringLiteral("6"));
  // Saving gives the title the file's name and takes the mark away.
  QVERIFY(form->SaveDesignFile(Path("ödev.esintar")));
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — ödev.esintar"));
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kE387);
  QCOMPARE(form->windowTitle(), QStringLiteral("*Esintar — ödev.esintar"));
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QVERIFY(form->SaveDesignFile(Path("ödev.esintar")));
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — ödev.esintar"));
  // A table cell typed into.
  Child<QTableWidget>(*form, "StringGrid1")->item(5, 1)->setText(QStringLiteral("12"));
  // Waits for the title, which need not have changed yet when setText returns.
  QTRY_COMPARE(form->windowTitle(), QStringLiteral("*Esintar — ödev.esintar"));

  // Opened, the design is as its file: unmarked, also with the rotor window open.
  const auto second = ShownWindow();
  // The file holds the design as last saved, before the cell was set to 12 in the first window.
  QVERIFY(second->OpenDesignFile(Path("ödev.esintar")));
  QCOMPARE(second->windowTitle(), QStringLiteral("Esintar — ödev.esintar"));
  // Opening the rotor window must not count as a change by itself.
  Child<QAction>(*second, "RotorAnalizi1")->trigger();
  QVERIFY(!second->IsModified());
  QVERIFY(boxes.Boxes().empty());
}

void UnsavedChangesTest::EveryReplacingActionAsksFirst_data() {
  QTest::addColumn<int>("action");
  QTest::addColumn<int>("answer");
  // Seven actions with three answers each give 21 rows, such as "drop, save" with action 1. The
  // enum travels as an int to match the column's type.
  for (int i = 0; i < int(std::size(kReplacing)); ++i)
    for (const auto &[answer, name] :
         {std::pair{UnsavedAnswer::Cancel, "cancel"}, std::pair{UnsavedAnswer::Discard, "discard"},
          std::pair{UnsavedAnswer::Save, "save"}})
      QTest::addRow("%s, %s", kReplacing[i].name, name) << i << int(answer);
}

void UnsavedChangesTest::EveryReplacingActionAsksFirst() {
  QFETCH(int, action);
  QFETCH(int, answer);
  const Replacing &replacing = kReplacing[action];
  ErrorBoxWatcher boxes;
  Answers answers;
  answers.Unsaved = UnsavedAnswer(answer);
  {
    // This window is gone before the tested ones open. Its saved file is what the actions open,
    // and it gives the recent-file action an entry to trigger.
    const auto other = ShownWindow();
    Child<QComboBox>(*other, "ComboBox1")->setCurrentIndex(kSD2030);
    QVERIFY(other->SaveDesignFile(Path("öteki.esintar")));
  }
  // The first name answers Ctrl+O, the second the question that follows when an unnamed design is
  // to be saved.
  answers.Names[FileQuestion::OpenDesign] = Path("öteki.esintar");
  answers.Names[FileQuestion::SaveDesign] = Path("kayıt.esintar");

  const auto form = ShownWindow();
  // Unchanged, nothing is asked.
  if (!replacing.closes) {
    replacing.act(*form, Path("öteki.esintar"));
    QCOMPARE(answers.AskedAboutChanges, 0);
  }
  const auto fresh = ShownWindow();
  Child<QLineEdit>(*fresh, "Edit2")->setText(QStringLiteral("2,5"));
  // Starts the counts afresh: with Ctrl+O the unchanged window above has already asked for a file
  // once, which would spoil the check for 0 after a cancel.
  answers.AskedAboutChanges = 0;
  answers.Asked.clear();
  replacing.act(*fresh, Path("öteki.esintar"));
  QCOMPARE(answers.AskedAboutChanges, 1);
  QCOMPARE(answers.AskedFor, QString());
  const bool wentOn = answers.Unsaved != UnsavedAnswer::Cancel;
  // The window goes just when the answer was not Cancel and the action closes. "Çıkış, save" hides
  // it; "Çıkış, cancel" and "Yeni, save" leave it visible.
  QCOMPARE(fresh->isVisible(), !(wentOn && replacing.closes));
  if (!wentOn) {
    QCOMPARE(Child<QLineEdit>(*fresh, "Edit2")->text(), QStringLiteral("2,5"));
    QCOMPARE(fresh->windowTitle(), QStringLiteral("*Esintar"));
    // The question about changes comes before the one for a file, so after a cancel Ctrl+O must
    // not have reached its file question.
    QCOMPARE(answers.Asked[FileQuestion::OpenDesign], 0);
  } else if (!replacing.closes) {
    // Holds after Discard and after Save alike: the design now in the window is a new or newly
    // opened one.
    QVERIFY(!fresh->IsModified());
  }
  // Saved first when told: the design had no file, so a name was asked.
  QCOMPARE(QFile::exists(Path("kayıt.esintar")), answers.Unsaved == UnsavedAnswer::Save);
  QCOMPARE(answers.Asked[FileQuestion::SaveDesign], answers.Unsaved == UnsavedAnswer::Save ? 1 : 0);
  QVERIFY(boxes.Boxes().empty());
}

void UnsavedChangesTest::CtrlSSavesToTheDesignsFile() {
  ErrorBoxWatcher boxes;
  Answers answers;
  answers.Names[FileQuestion::SaveDesign] = Path("ilk.esintar");
  const auto form = ShownWindow();
  Activate(*form);
  Child<QLineEdit>(*form, "Edit1")->setText(QStringLiteral("7"));
  QTest::keySequence(form.get(), QKeySequence::Save);
  QCOMPARE(answers.Asked[FileQuestion::SaveDesign], 1);
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — ilk.esintar"));

  // Again: to the same file, without a question.
  Child<QLineEdit>(*form, "Edit1")->setText(QStringLiteral("8"));
  QTest::keySequence(form.get(), QKeySequence::Save);
  // The count stays at 1, which shows that the second save asked nothing.
  QCOMPARE(answers.Asked[FileQuestion::SaveDesign], 1);
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — ilk.esintar"));
  QVERIFY(QFile(Path("ilk.esintar")).open(QIODevice::ReadOnly));

  // "Farklı kaydet…" (Ctrl+Shift+S) asks, suggesting the file's own name.
  answers.Names[FileQuestion::SaveDesign] = Path("ikinci");
  // The answer "ikinci" has no extension; the title below shows that .esintar was added to it.
  QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(answers.Asked[FileQuestion::SaveDesign], 2);
  QCOMPARE(answers.Suggested[FileQuestion::SaveDesign], Path("ilk.esintar"));
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar — ikinci.esintar"));

  // Both are among the recent files, the newest first.
  QCOMPARE(RecentItem(*form, 0)->text(), QStringLiteral("1  ikinci.esintar"));
  QCOMPARE(RecentItem(*form, 1)->text(), QStringLiteral("2  ilk.esintar"));
  QVERIFY(boxes.Boxes().empty());
}

void UnsavedChangesTest::NewGivesTheWindowAsItStarts() {
  ErrorBoxWatcher boxes;
  Answers answers;
  answers.Unsaved = UnsavedAnswer::Discard;
  const auto form = ShownWindow();
  Child<QComboBox>(*form, "ComboBox1")->setCurrentIndex(kSD2030);
  QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
  Child<QAction>(*form, "RotorAnalizi1")->trigger();
  QVERIFY(form->SaveDesignFile(Path("eski.esintar")));
  // Edited after the save, so that the design has a file and also an unsaved change. Without this
  // edit Ctrl+N would have nothing to ask about.
  Child<QLineEdit>(*form, "Edit3")->setText(QStringLiteral("9"));
  Activate(*form);
  QTest::keyClick(form.get(), Qt::Key_N, Qt::ControlModifier);
  QCOMPARE(answers.AskedAboutChanges, 1);

  // An untouched window serves as the measure, so the fields and pictures are compared with it and
  // not with values written here.
  const auto fresh = ShownWindow();
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar"));
  for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit13"})
    QCOMPARE(Child<QLineEdit>(*form, name)->text(), Child<QLineEdit>(*fresh, name)->text());
  // -1 means that no airfoil is chosen, as in a combo box without a selection.
  QCOMPARE(Child<QComboBox>(*form, "ComboBox1")->currentIndex(), -1);
  QVERIFY(!Child<QWidget>(*form, "TabSheet2")->isEnabled());
  QVERIFY(!Child<QWidget>(*form, "TabSheet5")->isEnabled());
  for (const char *image : {"Image1", "Image2", "Image3", "Image4", "Image5"})
    QVERIFY2(ShownPixels(Child<ImageControl>(*form, image)) ==
                 ShownPixels(Child<ImageControl>(*fresh, image)),
             image);
  // The rotor window opened earlier must be gone from the form's children, not just hidden.
  QCOMPARE(form->findChild<QWidget *>(QStringLiteral("RotorWindow")), nullptr);
  QVERIFY(!form->IsModified());
  QVERIFY(boxes.Boxes().empty());
}

void UnsavedChangesTest::QuestionsStartInTheFolderLastUsed() {
  ErrorBoxWatcher boxes;
  Answers answers;
  const auto form = ShownWindow();
  // Nothing used yet: the documents folder, or home without one.
  Child<QAction>(*form, "KanatTablosuCsv1")->trigger();
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name a documents folder that does not exist; then the home folder is expected.
  const QString start = QFileInfo(documents).isDir() ? documents : QDir::homePath();
  QCOMPARE(answers.Suggested[FileQuestion::BladeTableCsv],
           QDir(start).filePath(QStringLiteral("kanat-tablosu.csv")));

  // A folder of its own, so that the suggestion checked below cannot be mistaken for the starting
  // folder.
  QDir(m_folder->path()).mkdir(QStringLiteral("dersler"));
  answers.Names[FileQuestion::BladeTableCsv] = Path("dersler/tablo.csv");
  Child<QAction>(*form, "KanatTablosuCsv1")->trigger();
  // A fresh window, with no design file, starts where the user last was.
  const auto fresh = ShownWindow();
  Child<QAction>(*fresh, "asarmkaydet1")->trigger();
  // The folder came from saving a table as CSV in another window, and it is now suggested for a
  // design: the last folder is shared between windows and kinds of question.
  QCOMPARE(answers.Suggested[FileQuestion::SaveDesign], Path("dersler/tasarım.esintar"));
  QVERIFY(boxes.Boxes().empty());
}

QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
