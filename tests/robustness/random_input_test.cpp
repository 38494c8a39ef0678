// The real main window under thousands of random user actions: texts of every
// kind typed into every field and table cell, every button, check box, scroll
// bar (with and without follow mode), model choice, radio button, tab and
// menu item, the rotor analysis window and its controls, clicks anywhere on
// the charts with any button, changes of the regional settings, the About
// dialog with and without its sound file or with a FIFO, a link to /dev/zero,
// a huge sparse file or a sound of too low a rate in its place, and restarts
// of the window, in a random order from a seed that is printed.
//
// Every failure must be the program's error box with one of the program's
// texts, the window must stay usable, and afterwards the worked example must
// come out as before. ESINTAR_ROBUSTNESS_SEED and ESINTAR_ROBUSTNESS_EVENTS
// replay or lengthen a run.

#include "canvas/surface.h"
#include "export/csv.h"
#include "numbers/numbers.h"
#include "shell/about/form2.h"
#include "shell/about/media_player.h"
#include "shell/about/wave_file.h"
#include "shell/common/error_box.h"
#include "shell/common/file_dialogs.h"
#include "shell/common/image_control.h"
#include "shell/common/regional_settings.h"
#include "shell/main/form1.h"
#include "shell/rotor/rotor_window.h"
#include "support/error_boxes.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QAbstractButton>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

using namespace esintar;
using namespace esintar::test;

namespace {

const QString kGeneratedSound = QStringLiteral(ESINTAR_SOUND_FILE);

// Under the sanitizers every command runs many times slower; the default
// run there is shorter so that the whole test command stays within minutes.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kDefaultEvents = 6000;
#else
constexpr int kDefaultEvents = 10000;
#endif

/// The length of the run: ESINTAR_ROBUSTNESS_EVENTS, else the default.
int PlannedEvents() {
  return qEnvironmentVariableIsSet("ESINTAR_ROBUSTNESS_EVENTS")
             ? qEnvironmentVariableIntValue("ESINTAR_ROBUSTNESS_EVENTS")
             : kDefaultEvents;
}

/// How long Qt Test lets one test function run, in milliseconds, for a run
/// of `events` actions: 50 ms an action (about ten times what one takes in
/// the release build, room for the sanitizers), and never less than Qt
/// Test's own 300 s, so that a long run asked for finishes.
qint64 FunctionTimeout(int events) { return std::max<qint64>(300'000, qint64{50} * events); }

/// Texts that stress the number reader and the arithmetic behind it.
const char *const kSpecialTexts[] = {
    "",         " ",        "   ",    "abc",     "beş",     "on",
    "x",        "-",        "+",      ",",       ".",       ",,",
    "..",       "E",        "e5",     "1E",      "1E+",     "1,,2",
    "1.2.3",    "1,2,3",    "1 2",    " 8 ",     "  6",     "5  ",
    "0x10",     "inf",      "-INF",   "NaN",     "1e5",     "1E400",
    "1E5000",   "-1E400",   "1E-400", "1E-5000", "1E18",    "-1E18",
    "9E18",     "1E19",     "1E308",  "1E309",   "1,7E308", "1.7E308",
    "-1,8E308", "4,9E-324", "1E-320", "0",       "-0",      "0,0",
    "0.0",      "00",       "2,5",    "2.5",     "3,5",     "0,5",
    "-0,5",     "1E-18",    "1E4932", "1E4933",  "1E-4951", "999999999999999999999",
    "1500",     "-1500",    "50",     "-45",     "45",      "90",
    "180",      "-90",      "114,25", "114.25",  "1000000", "0,25",
    "0.25",     "8",        "6",      "10",      "1",       "5",
    "İ",        "ı",        "Ğ",      "½",       "٣",       "１",
    "1\u00a02", "+-1",      "--1",    "1-",      "1E--2",   "1E2,5",
    ",5",       "5,",       ".5",     "5.",
};

/// The texts of the inputs that the rotor analysis cannot take.
bool IsRotorText(const QString &text) {
  static const char *const texts[] = {
      "Rüzgâr hızı sıfırdan büyük olmalı (wind speed must be above 0)",
      "Rotor devri sıfırdan büyük olmalı (rotor speed must be above 0)",
      "Hava yoğunluğu sıfırdan büyük olmalı (air density must be above 0)",
      "Kanat sayısı negatif olamaz (blade count must not be negative)",
      "Göbek yarıçapı negatif olamaz (hub radius must not be negative)",
      "Uç yarıçapı göbek yarıçapından büyük olmalı (tip radius must be above the hub radius)",
      "İstasyon yarıçapları artarak sıralanmalı (station radii must increase)",
      "λ aralığı: en az sıfırdan, en çok en azdan büyük olmalı (the λ range must be above 0 and "
      "increasing)",
      "Weibull k ve c sıfırdan büyük olmalı (Weibull k and c must be above 0)",
      "Ortalama rüzgâr hızı sıfırdan büyük olmalı (mean wind speed must be above 0)",
      "Devreye girme hızı sıfırdan büyük olmalı (cut-in speed must be above 0)",
      "Durdurma hızı devreye girme hızından büyük olmalı (cut-out speed must be above the cut-in "
      "speed)",
      "Henüz kaydedilecek rotor eğrisi yok: önce bir kanat tasarlayın ve çözümlenebilen bir kanat "
      "profili seçin (nothing to save yet)",
      // The turbine page's.
      "Gerilim sabiti sıfırdan büyük olmalı (voltage constant must be above 0)",
      "Faz direnci sıfırdan büyük olmalı (phase resistance must be above 0)",
      "Doğrultucu gerilim düşümü negatif olamaz (rectifier drop must not be negative)",
      "Verim sıfırdan büyük ve en çok 1 olmalı (efficiency must be above 0 and at most 1)",
      "Akü gerilimi sıfırdan büyük olmalı (battery voltage must be above 0)",
      "Yük direnci sıfırdan büyük olmalı (load resistance must be above 0)",
      "Sürücünün uç hız oranı sıfırdan büyük olmalı (the drive's tip speed ratio must be above 0)",
      "Anma gücü negatif olamaz (rated power must not be negative)",
      "Durdurma hızı sıfırdan büyük olmalı (cut-out speed must be above 0)",
      "Durdurma hızı en çok 100 m/s olabilir (cut-out speed must be at most 100 m/s)",
      "Weibull k sıfırdan büyük olmalı (Weibull k must be above 0)",
      "Weibull k çok küçük (Weibull k is too small)",
      "Eşleştirme rüzgâr hızı sıfırdan büyük olmalı (the matching wind speed must be above 0)",
      "Eşleştirme rüzgâr hızı durdurma hızını aşıyor (the matching wind speed is above the cut-out "
      "speed)",
      "Rotor hiçbir uç hız oranında güç vermiyor (the rotor gives no power at any tip speed ratio)",
      "Henüz kaydedilecek türbin eğrisi yok: önce \"Türbin (turbine)\" sayfasında türbini "
      "hesaplayın (no turbine curve to save yet)",
  };
  for (const char *t : texts)
    if (text == QString::fromUtf8(t))
      return true;
  static const QRegularExpression station(
      QStringLiteral("^İstasyon (\\d+) kanat genişliği negatif \\(station \\1 has a negative "
                     "chord\\)$"));
  static const QRegularExpression finite(QStringLiteral(
      "^[^()]+ \\([a-z -]+\\) sonlu bir sayı olmalı \\(must be a finite number\\)$"));
  return station.match(text).hasMatch() || finite.match(text).hasMatch();
}

class RandomUser {
public:
  explicit RandomUser(std::uint64_t seed) : m_random(seed) {
    if (!m_here.isValid())
      qFatal("no temporary folder for the sound file");
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(m_here.path());
    PutSoundFile(true);
    // The file dialogs answered with names in a folder of the test's own.
    QDir(m_here.path()).mkdir(QStringLiteral("files"));
    QFile bad(FilePath("bozuk.esintar"));
    if (bad.open(QIODevice::WriteOnly))
      bad.write("{\"format\": \"esintar-design\", \"version\": 1}");
    bad.close();
    SetFileNameSource([this](FileQuestion question, const QString &) { return Answer(question); });
    // Unsaved changes are saved, let go or kept, as a student answers.
    SetUnsavedAnswerSource([this](const QString &) {
      return OneOf({UnsavedAnswer::Save, UnsavedAnswer::Discard, UnsavedAnswer::Discard,
                    UnsavedAnswer::Cancel});
    });
    Restart();
  }
  ~RandomUser() {
    SetFileNameSource({});
    SetUnsavedAnswerSource({});
    m_form.reset();
    QDir::setCurrent(m_previousDirectory);
    SetRegionalSettingsSource({});
  }

  TForm1 &Form() { return *m_form; }
  ErrorBoxWatcher &Boxes() { return m_boxes; }
  const std::deque<std::string> &Trace() const { return m_trace; }

  /// One random action; returns its name.
  std::string Act() {
    struct Kind {
      const char *name;
      int weight;
      void (RandomUser::*act)();
    };
    static const Kind kinds[] = {
        {"type into a field", 30, &RandomUser::TypeIntoField},
        {"type into a table cell", 8, &RandomUser::TypeIntoCell},
        {"press Hesapla ve Göster", 9, &RandomUser::PressDesign},
        {"press Hesapla!", 8, &RandomUser::PressSweep},
        {"press tablodan kullan", 4, &RandomUser::PressTable},
        {"tick a check box", 8, &RandomUser::TickCheckBox},
        {"move a scroll bar", 10, &RandomUser::MoveScrollBar},
        {"choose a model", 6, &RandomUser::ChooseModel},
        {"click a chart", 10, &RandomUser::ClickChart},
        {"choose in Göster", 2, &RandomUser::ChooseRadio},
        {"open a tab", 5, &RandomUser::OpenTab},
        {"change the regional settings", 2, &RandomUser::ChangeSeparator},
        {"use the About dialog", 2, &RandomUser::UseAbout},
        {"remove or restore the sound file", 1, &RandomUser::ToggleSoundFile},
        {"choose Esintar Hakkında with an odd sound file", 1, &RandomUser::AboutWithAnOddSound},
        {"choose a Dosya item", 1, &RandomUser::ChooseFileMenuItem},
        {"use the rotor analysis", 4, &RandomUser::UseRotorWindow},
        {"use a file action", 3, &RandomUser::UseFileAction},
    };
    int total = 0;
    for (const Kind &kind : kinds)
      total += kind.weight;
    int pick = Uniform(0, total - 1);
    for (const Kind &kind : kinds) {
      if (pick < kind.weight) {
        m_detail.clear();
        (this->*kind.act)();
        QApplication::processEvents();
        Remember(std::string(kind.name) + m_detail);
        return kind.name;
      }
      pick -= kind.weight;
    }
    return {};
  }

  /// The texts that a number error may quote: those of every field and cell.
  std::set<QString> QuotableTexts() const {
    std::set<QString> texts;
    for (QLineEdit *edit : m_form->findChildren<QLineEdit *>())
      texts.insert(edit->text());
    QTableWidget *grid = Child<QTableWidget>(*m_form, "StringGrid1");
    for (int row = 0; row < grid->rowCount(); ++row)
      for (int column = 0; column < grid->columnCount(); ++column)
        texts.insert(grid->item(row, column)->text());
    return texts;
  }

  /// Whether a box is one of the file actions': a design or export file of
  /// the test's folder that cannot be read or written, a bad station list,
  /// templates too large, or the note that there is no sweep to export yet.
  bool IsFileActionBox(const ShownBox &box) const {
    static const QRegularExpression stations(
        QStringLiteral("^'.*' bir istasyon listesi değil: 1 ile 100 arasında sayılar ve aralıklar "
                       "yazın \\(örneğin 1, 10, 20-30\\)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QString folder = QDir(m_here.path()).filePath(QStringLiteral("files"));
    if (box.Icon == QMessageBox::Information)
      return box.Text == WithFullStop(QString::fromUtf8(kNoSweepYetText.data(),
                                                        qsizetype(kNoSweepYetText.size())));
    return box.Text.startsWith(QStringLiteral("Tasarım dosyası \"") + folder + u'/') ||
           box.Text.startsWith(QStringLiteral("Dosya \"") + folder + u'/') ||
           stations.match(box.Text).hasMatch() ||
           box.Text == QStringLiteral("Kalıplar 300 sayfadan fazlasını tutar; kanat bu kadar "
                                      "büyükken kalıp yazdırılamaz.") ||
           IsBladeShapeText(box.Text);
  }

  /// The texts of a blade that cannot be made into a file.
  static bool IsBladeShapeText(const QString &text) {
    static const QRegularExpression station(QStringLiteral(
        "^İstasyon [0-9]+: (kanat genişliği sıfırdan büyük bir sayı değil; kanat "
        "yüzeyi oluşturulamıyor|yarıçaplar dıştaki istasyonlara doğru artmıyor)\\.$"));
    static const QString texts[] = {
        QStringLiteral("Kanat yok: önce \"Hesapla ve Göster\" ile bir kanat tasarlayın."),
        QStringLiteral("Kanat modeli seçilmemiş: kesitlerin profili yok."),
        QStringLiteral("Kökten sonra kanatta en az iki istasyon kalmalı."),
        QStringLiteral("Kanadın bir noktası STL dosyasına yazılamayacak kadar büyük ya da sayı "
                       "değil.")};
    static const QRegularExpression blades(
        QStringLiteral("^Rotor en çok 100 kanatla yazılabilir; bu tasarımda [0-9]+ kanat var\\.$"));
    return station.match(text).hasMatch() || blades.match(text).hasMatch() ||
           std::find(std::begin(texts), std::end(texts), text) != std::end(texts) ||
           text.startsWith(QStringLiteral("Profilin çizgisinden kanat yüzeyi oluşturulamıyor: ")) ||
           text.startsWith(QStringLiteral("Kanat STEP katısına dönüştürülemedi: "));
  }

  /// The texts of a failed open of the sound, as the error box shows them.
  std::set<QString> MediaTexts() const {
    std::set<QString> texts{WithFullStop(QString::fromLatin1(kNoDeviceOpenText)),
                            WithFullStop(QString::fromLatin1(kUnknownErrorText))};
    for (WaveFault fault : {WaveFault::NotFound, WaveFault::Unreadable, WaveFault::NotWave,
                            WaveFault::UnsupportedFormat, WaveFault::NotRegularFile,
                            WaveFault::TooLarge, WaveFault::UnsupportedRate})
      texts.insert(WithFullStop(QString::fromStdString(OpenErrorText(fault, SoundFilePath()))));
    return texts;
  }

  void Restart() {
    m_form.reset();
    m_form2 = std::make_unique<TForm2>();
    m_form = ShownWindow();
    m_form->SetAboutDialog(m_form2.get());
  }

  /// Writes a text into a field as a user does: click, select all, type.
  void Type(QLineEdit *edit, const QString &text) {
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeKeys(edit, text);
  }

  /// One key press per character; letters beyond ASCII come as their text,
  /// as from a Turkish keyboard.
  static void TypeKeys(QWidget *widget, const QString &text) {
    for (const QChar c : text) {
      if (c.unicode() > u' ' && c.unicode() < 0x7f)
        QTest::keyClick(widget, static_cast<char>(c.unicode()));
      else if (c == u' ')
        QTest::keyClick(widget, Qt::Key_Space);
      else
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  void OpenSheet(QWidget *sheet) {
    QTabBar *tabs = Child<QTabWidget>(*m_form, "PageControl1")->tabBar();
    const int index = Child<QTabWidget>(*m_form, "PageControl1")->indexOf(sheet);
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
  }

private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
  template <typename T, std::size_t N> const T &OneOf(const T (&items)[N]) {
    return items[Uniform(0, int(N) - 1)];
  }

  void Remember(std::string what) {
    // Long digit strings would flood the report.
    if (what.size() > 160)
      what = what.substr(0, 150) + "...(" + std::to_string(what.size()) + " characters)";
    m_trace.push_back(std::move(what));
    if (m_trace.size() > 40)
      m_trace.pop_front();
  }

  QString Digits(int count) {
    QString digits;
    for (int i = 0; i < count; ++i)
      digits.append(QChar(u'0' + Uniform(0, 9)));
    return digits;
  }

  QString RandomText() {
    // Numbers on the separator now in use get past the reading into the
    // arithmetic; the others stop at it.
    const QChar current = QChar::fromLatin1(DecimalSeparator());
    const QChar separator = Uniform(0, 3) ? current : (current == u',' ? u'.' : u',');
    const QString sign = QString::fromLatin1(OneOf({"", "", "-", "+"}));
    switch (Uniform(0, 7)) {
    case 0:
    case 1:
      return sign + QString::number(OneOf({0, 1, 2, 5, 6, 8, 10, 45, 50, 90, 1500})) +
             (Uniform(0, 1) ? separator + Digits(Uniform(0, 4)) : QString());
    case 2:
      return sign + QString::number(Uniform(0, 100)) + separator + Digits(Uniform(0, 6));
    case 3:
      return sign + Digits(Uniform(1, 3)) + separator + Digits(Uniform(0, 3)) +
             QChar(Uniform(0, 1) ? u'E' : u'e') + QString::fromLatin1(OneOf({"", "-", "+"})) +
             QString::number(OneOf({0,   1,   2,   5,   17,   18,   19,   38,   300,  307,  308,
                                    309, 320, 324, 400, 4931, 4932, 4933, 4951, 5000, 99999}));
    case 4: {
      // Odd characters in odd places.
      const QString alphabet = QStringLiteral("0123456789,.-+eE xÇğış");
      QString text;
      for (int i = Uniform(0, 12); i > 0; --i)
        text.append(alphabet[Uniform(0, int(alphabet.size()) - 1)]);
      return text;
    }
    case 5:
      // Very long digit strings.
      return sign + Digits(Uniform(20, 400)) + (Uniform(0, 1) ? separator + Digits(30) : QString());
    default:
      return QString::fromUtf8(OneOf(kSpecialTexts));
    }
  }

  void TypeIntoField() {
    // Every field a user can reach; those of the hidden sheet cannot be.
    QLineEdit *fields[] = {Child<QLineEdit>(*m_form, "Edit1"), Child<QLineEdit>(*m_form, "Edit2"),
                           Child<QLineEdit>(*m_form, "Edit3"), Child<QLineEdit>(*m_form, "Edit4"),
                           Child<QLineEdit>(*m_form, "Edit5"), Child<QLineEdit>(*m_form, "Edit6"),
                           Child<QLineEdit>(*m_form, "Edit7"), Child<QLineEdit>(*m_form, "Edit8"),
                           Child<QLineEdit>(*m_form, "Edit9"), Child<QLineEdit>(*m_form, "Edit13")};
    QLineEdit *edit = OneOf(fields);
    const QString text = RandomText();
    m_detail = ": " + edit->objectName().toStdString() + " '" + text.toStdString() + "'";
    if (!edit->isVisible())
      OpenSheet(edit->parentWidget());
    Type(edit, text);
  }

  void TypeIntoCell() {
    OpenSheet(Child<QWidget>(*m_form, "TabSheet5"));
    QTableWidget *grid = Child<QTableWidget>(*m_form, "StringGrid1");
    // Mostly the editable cells; now and then a heading or a radius.
    const int row = Uniform(0, 20) == 0 ? 0 : Uniform(1, 100);
    const int column = Uniform(0, 20) == 0 ? 0 : Uniform(1, 2);
    const QString text = RandomText();
    m_detail = ": row " + std::to_string(row) + " column " + std::to_string(column) + " '" +
               text.toStdString() + "'";
    QTableWidgetItem *cell = grid->item(row, column);
    grid->scrollToItem(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(cell).center());
    QLineEdit *editor = EditCurrentCell(grid);
    if (!editor)
      return; // a disabled sheet or a fixed cell takes no typing
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Backspace);
    TypeKeys(editor, text);
    QTest::keyClick(editor, Uniform(0, 5) ? Qt::Key_Return : Qt::Key_Escape);
  }

  void Press(QPushButton *button) {
    if (!button->isVisible())
      OpenSheet(button->parentWidget());
    QTest::mouseClick(button, Qt::LeftButton);
  }

  void PressDesign() { Press(Child<QPushButton>(*m_form, "Button1")); }
  void PressSweep() { Press(Child<QPushButton>(*m_form, "Button2")); }
  void PressTable() { Press(Child<QPushButton>(*m_form, "Button4")); }

  void TickCheckBox() {
    QCheckBox *boxes[] = {
        Child<QCheckBox>(*m_form, "CheckBox1"), Child<QCheckBox>(*m_form, "CheckBox2"),
        Child<QCheckBox>(*m_form, "CheckBox3"), Child<QCheckBox>(*m_form, "CheckBox5"),
        Child<QCheckBox>(*m_form, "CheckBox6")};
    QCheckBox *box = OneOf(boxes);
    m_detail = ": " + box->objectName().toStdString();
    if (!box->isVisible())
      OpenSheet(box->parentWidget());
    QTest::mouseClick(box, Qt::LeftButton);
  }

  void MoveScrollBar() {
    QScrollBar *bars[] = {Child<QScrollBar>(*m_form, "ScrollBar1"),
                          Child<QScrollBar>(*m_form, "ScrollBar2"),
                          Child<QScrollBar>(*m_form, "ScrollBar3")};
    QScrollBar *bar = OneOf(bars);
    if (!bar->isVisible())
      OpenSheet(bar->parentWidget());
    const int how = Uniform(0, 3);
    m_detail = ": " + bar->objectName().toStdString() + " way " + std::to_string(how);
    switch (how) {
    case 0: // an arrow or the trough, anywhere along the bar
      QTest::mouseClick(bar, Qt::LeftButton, {},
                        QPoint(Uniform(0, bar->width() - 1), bar->height() / 2));
      break;
    case 1:
      QTest::mouseClick(bar, Qt::LeftButton);
      QTest::keyClick(bar, OneOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End,
                                  Qt::Key_PageUp, Qt::Key_PageDown}));
      break;
    case 2: { // a drag of the thumb
      const QPoint from(bar->width() / 2, bar->height() / 2);
      QTest::mousePress(bar, Qt::LeftButton, {}, from);
      QTest::mouseMove(bar, QPoint(Uniform(-40, bar->width() + 40), bar->height() / 2));
      QTest::mouseRelease(bar, Qt::LeftButton, {},
                          QPoint(Uniform(0, bar->width() - 1), bar->height() / 2));
      break;
    }
    default: // the arrow keys up and down
      QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() / 2));
      QTest::keyClick(bar, Uniform(0, 1) ? Qt::Key_Up : Qt::Key_Down);
      break;
    }
  }

  void ChooseModel() {
    if (!Child<QComboBox>(*m_form, "ComboBox1")->isVisible())
      OpenSheet(Child<QWidget>(*m_form, "TabSheet1"));
    QComboBox *list = Child<QComboBox>(*m_form, "ComboBox1");
    QTest::mouseClick(Child<QLineEdit>(*m_form, "Edit5"), Qt::LeftButton);
    // The list takes the focus from the field before it, as with the tab key.
    QTest::keyClick(Child<QLineEdit>(*m_form, "Edit5"), Qt::Key_Tab);
    const Qt::Key key = OneOf({Qt::Key_Down, Qt::Key_Up, Qt::Key_Home, Qt::Key_End});
    for (int i = Uniform(1, 3); i > 0; --i)
      QTest::keyClick(list, key);
    m_detail = ": " + list->currentText().toStdString();
  }

  void ClickChart() {
    ImageControl *images[] = {
        Child<ImageControl>(*m_form, "Image4"), Child<ImageControl>(*m_form, "Image4"),
        Child<ImageControl>(*m_form, "Image4"), Child<ImageControl>(*m_form, "Image5"),
        Child<ImageControl>(*m_form, "Image1"), Child<ImageControl>(*m_form, "Image2"),
        Child<ImageControl>(*m_form, "Image3")};
    ImageControl *image = OneOf(images);
    if (!image->isVisible())
      OpenSheet(image->parentWidget());
    // Inside mostly, and now and then far outside the surface.
    const bool outside = Uniform(0, 5) == 0;
    const QPoint at = outside
                          ? QPoint(Uniform(-2000, 3000), Uniform(-2000, 3000))
                          : QPoint(Uniform(0, image->width() - 1), Uniform(0, image->height() - 1));
    const Qt::MouseButton button =
        OneOf({Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton});
    const Qt::KeyboardModifiers shift =
        OneOf({Qt::KeyboardModifiers{}, Qt::KeyboardModifiers{Qt::ShiftModifier},
               Qt::KeyboardModifiers{Qt::ControlModifier}});
    m_detail = ": " + image->objectName().toStdString() + " at " + std::to_string(at.x()) + "," +
               std::to_string(at.y());
    QTest::mouseClick(image, button, shift, at);
  }

  void ChooseRadio() {
    if (!Child<QGroupBox>(*m_form, "RadioGroup1")->isVisible())
      OpenSheet(Child<QWidget>(*m_form, "TabSheet2"));
    auto items = Child<QGroupBox>(*m_form, "RadioGroup1")->findChildren<QRadioButton *>();
    QTest::mouseClick(items[Uniform(0, int(items.size()) - 1)], Qt::LeftButton);
  }

  void OpenTab() {
    QWidget *sheets[] = {Child<QWidget>(*m_form, "TabSheet1"), Child<QWidget>(*m_form, "TabSheet2"),
                         Child<QWidget>(*m_form, "TabSheet5")};
    OpenSheet(OneOf(sheets));
  }

  void ChangeSeparator() {
    const char separator = Uniform(0, 1) ? ',' : '.';
    m_detail = std::string(": '") + separator + "'";
    const QLocale settings = SettingsWithSeparator(separator);
    SetRegionalSettingsSource([settings] { return settings; });
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
  }

  void UseAbout() {
    if (!m_form2->isVisible() || Uniform(0, 2) == 0) {
      QMenuBar *menu = m_form->menuBar();
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(Child<QAction>(*m_form, "Yardm1")).center());
      m_detail = ": Esintar Hakkında";
    } else if (Uniform(0, 1)) {
      QTest::mouseClick(m_form2->Button1, Qt::LeftButton);
      m_detail = ": tamamdır!";
    } else {
      m_form2->close();
      m_detail = ": close box";
    }
  }

  void PutSoundFile(bool present) {
    const QString here = QDir(m_here.path()).filePath(QString::fromLatin1(kSoundFileName));
    if (present)
      QFile::copy(kGeneratedSound, here);
    else
      QFile::remove(here);
  }

  void ToggleSoundFile() {
    const bool present = QFile::exists(QString::fromLatin1(kSoundFileName));
    PutSoundFile(!present);
    m_detail = present ? ": removed" : ": restored";
  }

  /// A FIFO, a link to /dev/zero, a sound of 10 Hz or a sparse file of
  /// 6 GiB as "pencereden.wav", then "Esintar Hakkında".
  void AboutWithAnOddSound() {
    const QString here = QDir(m_here.path()).filePath(QString::fromLatin1(kSoundFileName));
    const QByteArray name = QFile::encodeName(here);
    QFile::remove(here);
    // 16-bit mono PCM at 10 Hz with four frames.
    const QByteArray tenHertz =
        QByteArray("RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x0a\0\0\0\x14\0\0\0\x02\0\x10\0"
                   "data\x08\0\0\0",
                   44) +
        QByteArray(8, '\0');
    QFile file(here);
    bool made = false;
    switch (Uniform(0, 3)) {
    case 0:
      m_detail = ": FIFO";
      made = ::mkfifo(name.constData(), 0600) == 0;
      break;
    case 1:
      m_detail = ": link to /dev/zero";
      made = ::symlink("/dev/zero", name.constData()) == 0;
      break;
    case 2:
      m_detail = ": 10 Hz";
      made = file.open(QIODevice::WriteOnly) && file.write(tenHertz) == tenHertz.size();
      break;
    default:
      m_detail = ": sparse, 6 GiB";
      made = file.open(QIODevice::WriteOnly) && file.write(tenHertz) == tenHertz.size() &&
             file.resize(qint64{6} << 30);
      break;
    }
    file.close();
    if (!made)
      m_detail += " (not made)";
    QMenuBar *menu = m_form->menuBar();
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(Child<QAction>(*m_form, "Yardm1")).center());
  }

  QString FilePath(const char *name) const {
    return QDir(m_here.path()).filePath(QStringLiteral("files/") + QString::fromUtf8(name));
  }

  /// A name for a file question: mostly good, sometimes missing, bad or cancelled.
  QString Answer(FileQuestion question) {
    if (Uniform(0, 9) == 0)
      return QString();
    switch (question) {
    case FileQuestion::OpenDesign:
      return FilePath(
          OneOf({"a.esintar", "b.esintar", "yok.esintar", "bozuk.esintar", "yok/a.esintar"}));
    case FileQuestion::SaveDesign:
      return FilePath(OneOf({"a.esintar", "b", "yok/a.esintar"}));
    case FileQuestion::BladeTableCsv:
    case FileQuestion::PowerCurveCsv:
      return FilePath(OneOf({"tablo.csv", "güç", "yok/x.csv"}));
    case FileQuestion::ChartsFolder:
      return FilePath(OneOf({"", "yok"}));
    case FileQuestion::TemplatesPdf:
      return FilePath(OneOf({"kalıp.pdf", "yok/kalıp.pdf"}));
    case FileQuestion::RotorCurvesCsv:
      return FilePath(OneOf({"egriler.csv", "egriler", "yok/x.csv"}));
    case FileQuestion::RotorChartImage:
      return FilePath(OneOf({"cp.png", "cp.svg", "cp.jpg", "cp", "yok/cp.png"}));
    case FileQuestion::BladeStl:
    case FileQuestion::RotorStl:
      return FilePath(OneOf({"kanat.stl", "rotor", "yok/kanat.stl"}));
    case FileQuestion::BladeStep:
      return FilePath(OneOf({"kanat.step", "kanat", "yok/kanat.step"}));
    case FileQuestion::CarvingCsv:
      return FilePath(OneOf({"oyma.csv", "oyma", "yok/oyma.csv"}));
    case FileQuestion::TurbineCurveCsv:
      return FilePath(OneOf({"turbin.csv", "turbin", "yok/turbin.csv"}));
    case FileQuestion::AirfoilOutline:
    case FileQuestion::AirfoilPolarFile:
      return FilePath(OneOf({"yok.dat", "a.esintar"}));
    case FileQuestion::TemplateStations:
      return QString::fromUtf8(OneOf({"1, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100", "1", "100",
                                      "5-8", "0", "abc", "1,,2", "101", "1-100"}));
    }
    return QString();
  }

  void UseFileAction() {
    QAction *items[] = {
        Child<QAction>(*m_form, "asarmoku1"),        Child<QAction>(*m_form, "asarmkaydet1"),
        Child<QAction>(*m_form, "KanatTablosuCsv1"), Child<QAction>(*m_form, "GucEgrisiCsv1"),
        Child<QAction>(*m_form, "GrafiklerPng1"),    Child<QAction>(*m_form, "KaliplariYazdir1"),
        Child<QAction>(*m_form, "KanatStl1"),        Child<QAction>(*m_form, "RotorStl1"),
        Child<QAction>(*m_form, "KanatStep1"),       Child<QAction>(*m_form, "OymaTablosuCsv1")};
    QAction *item = OneOf(items);
    m_detail = ": " + item->objectName().toStdString();
    item->trigger();
  }

  void ChooseFileMenuItem() {
    QAction *items[] = {Child<QAction>(*m_form, "asarmoku1"),
                        Child<QAction>(*m_form, "asarmkaydet1"), Child<QAction>(*m_form, "k1"),
                        Child<QAction>(*m_form, "EsintarHakknda1")};
    QAction *item = OneOf(items);
    m_detail = ": " + item->objectName().toStdString();
    item->trigger();
    // "Çıkış" ends the program; the student starts it again.
    if (!m_form->isVisible())
      Restart();
  }

  /// Shows the page of the rotor window's tabs that holds `control`.
  static void ShowPageOf(QTabWidget *tabs, const QWidget *control) {
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->widget(i)->isAncestorOf(control))
        tabs->setCurrentIndex(i);
  }

  /// "Analiz" → "Rotor analizi (BEM)…", then one thing in that window: a
  /// field, a switch, the λ slider, a click in the Cp chart, the Gamma or
  /// the energy button, a choice or a button of the turbine page, saving the
  /// curves or the chart shown, or closing it.
  void UseRotorWindow() {
    auto *w = m_form->findChild<RotorWindow *>();
    if (!w || !w->isVisible() || Uniform(0, 9) == 0) {
      m_detail = ": open";
      Child<QAction>(*m_form, "RotorAnalizi1")->trigger();
      return;
    }
    auto *tabs = Child<QTabWidget>(*w, "RotorTabs");
    switch (Uniform(0, 8)) {
    case 0: {
      const char *const names[] = {"WindSpeedEdit",
                                   "LambdaFromEdit",
                                   "LambdaToEdit",
                                   "HubRadiusEdit",
                                   "PitchEdit",
                                   "DensityEdit",
                                   "MeanSpeedEdit",
                                   "WeibullKEdit",
                                   "WeibullCEdit",
                                   "CutInEdit",
                                   "CutOutEdit",
                                   "EnergyLambdaEdit",
                                   "FixedSpeedEdit",
                                   "VoltageConstantEdit",
                                   "PhaseResistanceEdit",
                                   "RectifierDropEdit",
                                   "BatteryVoltageEdit",
                                   "LoadResistanceEdit",
                                   "DriveLambdaEdit",
                                   "TurbineCutOutEdit",
                                   "TurbineRatedPowerEdit",
                                   "TurbineMeanSpeedEdit",
                                   "MatchingWindEdit",
                                   "GeneratorEfficiencyEdit"};
      QLineEdit *edit = Child<QLineEdit>(*w, OneOf(names));
      if (!edit->isVisible())
        ShowPageOf(tabs, edit);
      const QString text = RandomText();
      m_detail = ": " + edit->objectName().toStdString() + " '" + text.toStdString() + "'";
      Type(edit, text);
      QTest::keyClick(edit, Qt::Key_Return);
      break;
    }
    case 1: {
      const char *const names[] = {"TipLossCheck", "HubLossCheck", "WakeRotationCheck",
                                   "BuhlCheck"};
      m_detail = ": a switch";
      QTest::mouseClick(Child<QCheckBox>(*w, OneOf(names)), Qt::LeftButton);
      break;
    }
    case 2: {
      m_detail = ": the λ slider";
      QSlider *slider = Child<QSlider>(*w, "LambdaSlider");
      slider->setFocus();
      QTest::keyClick(slider, OneOf({Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_End}));
      break;
    }
    case 3: {
      m_detail = ": a click in the Cp chart";
      tabs->setCurrentIndex(0);
      auto *view = Child<QChartView>(*w, "CpChartView");
      QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                        QPoint(Uniform(0, view->width() - 1), Uniform(0, view->height() - 1)));
      break;
    }
    case 4:
      m_detail = ": Gamma alanına yaz";
      QTest::mouseClick(Child<QPushButton>(*w, "GammaButton"), Qt::LeftButton);
      break;
    case 5: {
      m_detail = ": the yearly energy";
      const char *const names[] = {"RayleighRadio", "WeibullRadio", "ConstantLambdaRadio",
                                   "FixedSpeedRadio"};
      QRadioButton *choice = Child<QRadioButton>(*w, OneOf(names));
      ShowPageOf(tabs, choice);
      QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(8, choice->height() / 2));
      QTest::mouseClick(Child<QPushButton>(*w, "EnergyButton"), Qt::LeftButton);
      break;
    }
    case 6: {
      const char *const names[] = {"BatteryLoadRadio",     "ResistanceLoadRadio", "IdealDriveRadio",
                                   "TurbineRayleighRadio", "TurbineWeibullRadio", "TurbineButton",
                                   "UseMatchButton",       "TurbineCsvButton"};
      const char *name = OneOf(names);
      m_detail = std::string(": the turbine's ") + name;
      auto *button = Child<QAbstractButton>(*w, name);
      ShowPageOf(tabs, button);
      QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
      break;
    }
    case 7: {
      tabs->setCurrentIndex(Uniform(0, tabs->count() - 1));
      const char *const names[] = {"SaveCurvesButton", "SaveChartButton"};
      const char *name = OneOf(names);
      m_detail = std::string(": ") + name;
      QTest::mouseClick(Child<QPushButton>(*w, name), Qt::LeftButton);
      break;
    }
    default:
      m_detail = ": close";
      w->close();
      break;
    }
  }

  std::mt19937_64 m_random;
  QTemporaryDir m_here;
  QString m_previousDirectory;
  std::unique_ptr<TForm2> m_form2;
  std::unique_ptr<TForm1> m_form;
  ErrorBoxWatcher m_boxes;
  std::deque<std::string> m_trace;
  std::string m_detail;
};

const QString kFloatingPointTexts[] = {
    QStringLiteral("Invalid floating point operation."),
    QStringLiteral("Floating point division by zero."),
    QStringLiteral("Floating point overflow."),
};

/// Passes on every message but Qt Test's note that a disabled control took
/// no click and the offscreen platform's note on size hints, which this test
/// causes thousands of times.
QtMessageHandler g_messageHandler = nullptr;

void QuietAboutDisabledControls(QtMsgType type, const QMessageLogContext &context,
                                const QString &message) {
  if (message.contains(QStringLiteral("not accepted by receiving widget")) ||
      message.contains(QStringLiteral("does not support propagateSizeHints")) ||
      message.contains(QStringLiteral("does not support raise()")))
    return;
  g_messageHandler(type, context, message);
}

} // namespace

class RandomInputTest : public QObject {
  Q_OBJECT

public:
  RandomInputTest() {
    // Qt Test reads its function timeout when the first test function
    // starts; a timeout the user set stands.
    m_timeoutSetHere = !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT");
    if (m_timeoutSetHere)
      qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(FunctionTimeout(PlannedEvents())));
  }

private slots:
  void TimeoutFollowsTheLength();
  void ThousandsOfRandomActions();
  void AboutAgainWhileItsSoundPlays();

private:
  bool m_timeoutSetHere = false;
};

void RandomInputTest::TimeoutFollowsTheLength() {
  if (!m_timeoutSetHere)
    QSKIP("QTEST_FUNCTION_TIMEOUT was set by the caller");
  QCOMPARE(qEnvironmentVariable("QTEST_FUNCTION_TIMEOUT").toLongLong(),
           FunctionTimeout(PlannedEvents()));
}

void RandomInputTest::ThousandsOfRandomActions() {
  const std::uint64_t seed = qEnvironmentVariableIsSet("ESINTAR_ROBUSTNESS_SEED")
                                 ? qEnvironmentVariable("ESINTAR_ROBUSTNESS_SEED").toULongLong()
                                 : std::random_device{}();
  const int events = PlannedEvents();
  qInfo("seed %llu, %d events (ESINTAR_ROBUSTNESS_SEED=%llu replays this run)",
        static_cast<unsigned long long>(seed), events, static_cast<unsigned long long>(seed));

  g_messageHandler = qInstallMessageHandler(QuietAboutDisabledControls);
  RandomUser user(seed);
  const QRegularExpression numberError(
      QStringLiteral("^'(.*)' is not a valid floating point value\\.$"),
      QRegularExpression::DotMatchesEverythingOption);
  std::map<QString, int> shown;
  std::vector<std::string> failures;
  std::map<std::string, int> actions;
  QElapsedTimer clock;
  clock.start();
  qint64 slowest = 0;
  std::string slowestAction;
  for (int event = 0; event < events; ++event) {
    user.Boxes().Clear();
    const qint64 before = clock.elapsed();
    const std::string action = user.Act();
    const qint64 took = clock.elapsed() - before;
    ++actions[action];
    if (took > slowest) {
      slowest = took;
      slowestAction = user.Trace().back();
    }
    const std::set<QString> quotable = user.QuotableTexts();
    const std::set<QString> media = user.MediaTexts();
    for (const ShownBox &box : user.Boxes().Boxes()) {
      const QRegularExpressionMatch number = numberError.match(box.Text);
      const bool allowed = (number.hasMatch() && quotable.count(number.captured(1))) ||
                           std::find(std::begin(kFloatingPointTexts), std::end(kFloatingPointTexts),
                                     box.Text) != std::end(kFloatingPointTexts) ||
                           media.count(box.Text) || IsRotorText(box.Text) ||
                           user.IsFileActionBox(box);
      const bool looksRight =
          (box.Icon == QMessageBox::Critical || box.Icon == QMessageBox::Information) &&
          box.Buttons == QMessageBox::StandardButtons(QMessageBox::Ok) &&
          box.Title == ApplicationTitle();
      ++shown[number.hasMatch() ? QStringLiteral("'...' is not a valid floating point value.")
                                : box.Text];
      if (!allowed || !looksRight)
        failures.push_back("event " + std::to_string(event) + " (" + user.Trace().back() +
                           "): box \"" + box.Text.toStdString() + "\"");
    }
    // A command that keeps the user waiting this long has hung.
    if (took > 20000)
      failures.push_back("event " + std::to_string(event) + " (" + user.Trace().back() + ") took " +
                         std::to_string(took) + " ms");
  }

  qInfo("%d events in %lld ms; the slowest took %lld ms: %s", events,
        static_cast<long long>(clock.elapsed()), static_cast<long long>(slowest),
        slowestAction.c_str());
  for (const auto &[action, count] : actions)
    qInfo("  %5d x %s", count, action.c_str());
  qInfo("error boxes shown:");
  for (const auto &[text, count] : shown)
    qInfo("  %5d x %s", count, qPrintable(text));
  qInfo("failures found: %d", int(failures.size()));
  for (const std::string &failure : failures)
    qWarning("%s", failure.c_str());
  if (!failures.empty()) {
    qWarning("the last actions:");
    for (const std::string &step : user.Trace())
      qWarning("  %s", step.c_str());
  }
  QVERIFY2(failures.empty(),
           qPrintable(QStringLiteral("an error box showed a text that is not the program's; "
                                     "ESINTAR_ROBUSTNESS_SEED=%1 replays this run")
                          .arg(seed)));

  // The window is still usable: the worked example comes out as before.
  TForm1 &form = user.Form();
  user.Boxes().Clear();
  RegionalSettingsScope turkish(',');
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  // E387 first: its design opens the analysis sheets, whose fields take no
  // typing before (the design may stop at a field left bad there).
  user.OpenSheet(Child<QWidget>(form, "TabSheet1"));
  Child<QComboBox>(form, "ComboBox1")->setFocus();
  QTest::keyClick(Child<QComboBox>(form, "ComboBox1"), Qt::Key_Home);
  QTest::keyClick(Child<QComboBox>(form, "ComboBox1"), Qt::Key_Down);
  QCOMPARE(Child<QComboBox>(form, "ComboBox1")->currentText(), QStringLiteral("E387"));
  for (QCheckBox *box : {Child<QCheckBox>(form, "CheckBox5"), Child<QCheckBox>(form, "CheckBox6")})
    if (!box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  QVERIFY(Child<QWidget>(form, "TabSheet2")->isEnabled() &&
          Child<QWidget>(form, "TabSheet5")->isEnabled());
  // Then the default texts in every field, and the design once more.
  const struct {
    QLineEdit *edit;
    const char *text;
  } defaults[] = {
      {Child<QLineEdit>(form, "Edit1"), "5"},    {Child<QLineEdit>(form, "Edit2"), "1"},
      {Child<QLineEdit>(form, "Edit3"), "8"},    {Child<QLineEdit>(form, "Edit4"), "6"},
      {Child<QLineEdit>(form, "Edit5"), "10"},   {Child<QLineEdit>(form, "Edit6"), "8"},
      {Child<QLineEdit>(form, "Edit7"), "0"},    {Child<QLineEdit>(form, "Edit8"), "1500"},
      {Child<QLineEdit>(form, "Edit13"), "0,25"}};
  for (const auto &field : defaults) {
    if (!field.edit->isVisible())
      user.OpenSheet(field.edit->parentWidget());
    user.Type(field.edit, QString::fromLatin1(field.text));
    QCOMPARE(field.edit->text(), QString::fromLatin1(field.text));
  }
  user.OpenSheet(Child<QWidget>(form, "TabSheet1"));
  user.Boxes().Clear();
  QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
  QVERIFY(user.Boxes().Boxes().empty());
  QCOMPARE(Child<QLabel>(form, "Label36")->text(), QStringLiteral("382"));
  QCOMPARE(Child<QTableWidget>(form, "StringGrid1")->item(1, 0)->text(), QStringLiteral("0,01"));
  QCOMPARE(Child<QTableWidget>(form, "StringGrid1")->item(1, 1)->text(), QStringLiteral("21,3"));
  QCOMPARE(Child<QTableWidget>(form, "StringGrid1")->item(1, 2)->text(), QStringLiteral("0,0169"));

  user.OpenSheet(Child<QWidget>(form, "TabSheet2"));
  for (QCheckBox *box : {Child<QCheckBox>(form, "CheckBox1"), Child<QCheckBox>(form, "CheckBox2"),
                         Child<QCheckBox>(form, "CheckBox3")})
    if (box->isChecked())
      QTest::mouseClick(box, Qt::LeftButton);
  QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
  QVERIFY(user.Boxes().Boxes().empty());
  // The latest sweep's label for the available power, on its red box.
  Surface expected(505, 225);
  expected.SetBrushColor(colors::Red);
  expected.TextOut(360, 30, "%100 (av. pow.)=985 W");
  const int width = expected.TextWidth("%100 (av. pow.)=985 W");
  const QImage shown4 = Pixels(Child<ImageControl>(form, "Image4")->Picture());
  const QImage wanted = Pixels(expected);
  // The box reaches to row 44; row 45 is a grid line.
  for (int y = 30; y < std::min(30 + expected.TextHeight(), 45); ++y)
    for (int x = 360; x < 360 + width; ++x)
      QCOMPARE(shown4.pixel(x, y), wanted.pixel(x, y));
}

void RandomInputTest::AboutAgainWhileItsSoundPlays() {
  // "Esintar Hakkında" chosen again and again while the sound still plays
  // closes the playing sound each time, and the program ends while it plays.
  // A sound output destroyed while it played could abort the program a
  // few hundred times in; this many rounds showed it on every run.
  QTemporaryDir here;
  QVERIFY(here.isValid());
  const QString previous = QDir::currentPath();
  QDir::setCurrent(here.path());
  QVERIFY(QFile::copy(kGeneratedSound, QString::fromLatin1(kSoundFileName)));
  {
    ErrorBoxWatcher boxes;
    TForm2 form2;
    const auto form1 = ShownWindow();
    form1->SetAboutDialog(&form2);
    std::mt19937 random(7);
    QMenuBar *menu = form1->menuBar();
    for (int round = 0; round < 600; ++round) {
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(Child<QAction>(*form1, "Yardm1")).center());
      // The program goes on handling events while the sound plays.
      QElapsedTimer playing;
      playing.start();
      const int ms = std::uniform_int_distribution<int>(0, 60)(random);
      while (playing.elapsed() < ms)
        QCoreApplication::processEvents();
    }
    QVERIFY(form2.MediaPlayer1.IsOpen());
    QVERIFY(boxes.Boxes().empty());
  }
  QDir::setCurrent(previous);
}

QTEST_MAIN(RandomInputTest)
#include "random_input_test.moc"
