// The main window as laid out: every control at its place (left, top,
// width, height) with its caption, font and default text, the sheets and
// their tabs, the results grid and the framed surfaces pixel by pixel.

#include "shell/about/form2.h"
#include "shell/common/image_control.h"
#include "shell/common/regional_settings.h"
#include "shell/main/form1.h"
#include "support/surfaces.h"
#include "support/window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace esintar;
using namespace esintar::test;

// Every test slot here builds its own window with ShownWindow and looks its controls up by object
// name, so no test depends on what another did to a window. The expected places are plain pixel
// numbers, mostly held in tables: moving a control means changing its row here, after which
// CaptionsDoNotRunIntoTheirNeighbours tells whether the new place still leaves the captions clear.
// A failed QCOMPARE or QVERIFY leaves the running function at once, so later checks may rely on
// earlier ones.
class LayoutTest : public QObject {
  Q_OBJECT

private slots:
  // Qt Test calls this before each test function and again before each data row, so a regional
  // source set by one of them does not reach the next.
  void init() { SetRegionalSettingsSource({}); }

  void WindowFrame();
  void TabSheets();
  // Qt Test pairs a slot with its rows by name: the function ending in _data must carry exactly
  // the test's name before that suffix, or the test runs without rows.
  void FieldsAtTheirPlacesWithDefaults_data();
  void FieldsAtTheirPlacesWithDefaults();
  void LabelsAtTheirPlaces_data();
  void LabelsAtTheirPlaces();
  void ButtonsChecksAndChoices();
  void ScrollBars();
  void ResultsGridAtStart();
  void SurfacesFramedAndShownPixelForPixel();
  void CaptionsDoNotRunIntoTheirNeighbours();
};

void LayoutTest::WindowFrame() {
  const auto form = ShownWindow();
  QCOMPARE(form->windowTitle(), QStringLiteral("Esintar"));
  QCOMPARE(form->centralWidget()->size(), QSize(738, 491));
  QCOMPARE(Child<QTabWidget>(*form, "PageControl1")->geometry(), QRect(0, 0, 738, 491));
  // The user cannot resize the window; its height is the client area and the menu bar.
  QCOMPARE(form->minimumSize(), form->maximumSize());
  // The menu bar's height comes from the style and font, so it is read from the window instead of
  // being written as a number. A bar of 22 pixels, for instance, makes the window 491 + 22 = 513
  // high.
  QCOMPARE(form->height(), 491 + form->menuBar()->height());
  QCOMPARE(form->width(), 738);
  // For a top-level window pos() includes the window manager's frame, unlike geometry().
  QCOMPARE(form->pos(), QPoint(80, 74));

  const QFont font = form->font();
  // This is the family asked for, whether or not the machine has it. value(0) gives an empty
  // string for an empty list, so a font without families fails the comparison instead of reading
  // out of range.
  QCOMPARE(font.families().value(0), QStringLiteral("MS Sans Serif"));
  // pixelSize() is -1 for a font sized in points, so this also holds the window to a pixel size,
  // which the fixed places below depend on.
  QCOMPARE(font.pixelSize(), 11);
}

void LayoutTest::TabSheets() {
  const auto form = ShownWindow();
  QTabWidget *pages = Child<QTabWidget>(*form, "PageControl1");
  // Hidden tabs count too: two of these five sheets have no visible tab but keep their index.
  QCOMPARE(pages->count(), 5);
  // The row order is the tab order, as row i is compared with page i. The last two columns are
  // independent: tabVisible belongs to the tab, enabled to the sheet's own widget.
  const struct {
    QWidget *sheet;
    const char *name;
    const char *caption;
    bool tabVisible;
    bool enabled;
  } sheets[] = {
      {Child<QWidget>(*form, "TabSheet1"), "TabSheet1", "Kanat Özellikleri", true, true},
      {Child<QWidget>(*form, "TabSheet2"), "TabSheet2", "Devir-Güç eğrileri", true, false},
      {Child<QWidget>(*form, "TabSheet3"), "TabSheet3", "Reynolds/Stall", false, true},
      {Child<QWidget>(*form, "TabSheet4"), "TabSheet4", "TabSheet4", false, true},
      {Child<QWidget>(*form, "TabSheet5"), "TabSheet5", "sayılar", true, false},
  };
  for (int i = 0; i < 5; ++i) {
    const auto &expected = sheets[i];
    QCOMPARE(pages->widget(i), expected.sheet);
    QCOMPARE(expected.sheet->objectName(), QString::fromLatin1(expected.name));
    QCOMPARE(pages->tabText(i), QString::fromUtf8(expected.caption));
    QCOMPARE(pages->isTabVisible(i), expected.tabVisible);
    QCOMPARE(expected.sheet->isEnabled(), expected.enabled);
    // Even a disabled sheet keeps a tab that can be clicked.
    QVERIFY(pages->isTabEnabled(i));
  }
  QCOMPARE(pages->currentIndex(), 0);
}

// Runs once, before the first row is tested. The column names and types must match the QFETCH
// lines of the test, so a change to one needs the same change in the other.
void LayoutTest::FieldsAtTheirPlacesWithDefaults_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("sheet");
  QTest::addColumn<QRect>("place");
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("fontPixels");
  // A place is left, top, width, height, counted from the sheet's corner and not from the
  // window's. {144, 16, 33, 32} therefore covers x 144 to 176 and y 16 to 47.
  const struct {
    const char *name, *sheet;
    QRect place;
    const char *text;
    int fontPixels;
  } rows[] = {
      {"Edit1", "TabSheet1", {144, 16, 33, 32}, "5", 19},
      {"Edit2", "TabSheet1", {144, 56, 33, 32}, "1", 19},
      {"Edit3", "TabSheet1", {144, 96, 33, 32}, "8", 19},
      {"Edit4", "TabSheet1", {144, 136, 33, 32}, "6", 19},
      {"Edit5", "TabSheet1", {144, 176, 33, 32}, "10", 19},
      {"Edit6", "TabSheet2", {120, 32, 41, 32}, "8", 19},
      {"Edit7", "TabSheet2", {120, 120, 41, 32}, "0", 19},
      {"Edit8", "TabSheet2", {112, 272, 49, 32}, "1500", 19},
      {"Edit9", "TabSheet2", {352, 232, 65, 21}, "10000", 11},
      {"Edit13", "TabSheet2", {48, 412, 121, 21}, "0,25", 11},
      {"Edit10", "TabSheet3", {104, 32, 41, 32}, "8", 19},
      {"Edit11", "TabSheet3", {104, 120, 41, 32}, "0", 19},
      {"Edit12", "TabSheet3", {96, 272, 49, 32}, "1500", 19},
  };
  for (const auto &row : rows)
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.sheet)
                            << row.place << QString::fromUtf8(row.text) << row.fontPixels;
}

void LayoutTest::FieldsAtTheirPlacesWithDefaults() {
  QFETCH(QString, name);
  QFETCH(QString, sheet);
  QFETCH(QRect, place);
  QFETCH(QString, text);
  QFETCH(int, fontPixels);
  // The comma must be in force before the window is made, because the default text expected in
  // Edit13 is "0,25". Declared first, the scope also outlives the window.
  const RegionalSettingsScope turkish(',');
  const auto form = ShownWindow();
  // The search goes through all levels and gives null when nothing matches, so the pointer is
  // verified before use. Finding the field does not prove which sheet holds it; the parent's name
  // does.
  auto *edit = form->findChild<QLineEdit *>(name);
  QVERIFY(edit);
  QCOMPARE(edit->parentWidget()->objectName(), sheet);
  QCOMPARE(edit->geometry(), place);
  QCOMPARE(edit->text(), text);
  QCOMPARE(edit->font().pixelSize(), fontPixels);
  QCOMPARE(edit->font().families().value(0), QStringLiteral("MS Sans Serif"));
}

void LayoutTest::LabelsAtTheirPlaces_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("sheet");
  QTest::addColumn<QPoint>("place");
  QTest::addColumn<QString>("caption");
  // Only the top left corner is given, since a label's width follows from its text. Captions are
  // compared character for character, trailing blanks included, as in "Uç Hız Oranı ".
  const struct {
    const char *name, *sheet;
    QPoint place;
    const char *caption;
  } rows[] = {
      {"Label1", "TabSheet1", {72, 16}, "Uç Hız Oranı "},
      {"Label2", "TabSheet1", {24, 32}, "(Tip Speed Ratio, TSR)"},
      {"Label3", "TabSheet1", {64, 56}, "Yarıçap (metre)"},
      {"Label9", "TabSheet1", {104, 72}, "radius"},
      {"Label4", "TabSheet1", {24, 96}, "Tasarım Rügar hızı (m/s)"},
      {"Label10", "TabSheet1", {48, 112}, "design wind speed"},
      {"Label5", "TabSheet1", {80, 136}, "Kanat sayısı "},
      {"Label11", "TabSheet1", {56, 152}, "number of blades"},
      {"Label6", "TabSheet1", {48, 176}, "İstenen saldırı açısı  "},
      {"Label7", "TabSheet1", {96, 192}, "(derece)"},
      {"Label12", "TabSheet1", {64, 192}, "AOA"},
      {"Label8", "TabSheet1", {8, 216}, "Kanat şekli"},
      {"Label13", "TabSheet1", {8, 232}, "crossection"},
      {"Label19", "TabSheet2", {32, 32}, "Rüzgar hızı  (m/s)"},
      {"Label20", "TabSheet2", {32, 48}, "Wind Speed"},
      {"Label21", "TabSheet2", {16, 120}, "Eğilme açısı (derece)"},
      {"Label22", "TabSheet2", {48, 136}, "Yaw (degrees)"},
      {"Label23", "TabSheet2", {16, 272}, "Max. Devir /dakika "},
      {"Label24", "TabSheet2", {16, 288}, "Max. RPM"},
      {"Label25", "TabSheet2", {16, 320}, "Hava yogunlugu = 1.225 Kg/m3"},
      {"Label26", "TabSheet2", {424, 232}, "Watt"},
      {"Label35", "TabSheet2", {488, 232}, "tasarım devri (/dakika) :"},
      {"Label36", "TabSheet2", {608, 232}, "1"},
      {"Label33", "TabSheet2", {8, 416}, "Gamma"},
      {"Label34", "TabSheet5", {16, 8}, "Kanat özellikleri"},
  };
  for (const auto &row : rows)
    QTest::newRow(row.name) << QString::fromLatin1(row.name) << QString::fromLatin1(row.sheet)
                            << row.place << QString::fromUtf8(row.caption);
}

void LayoutTest::LabelsAtTheirPlaces() {
  QFETCH(QString, name);
  QFETCH(QString, sheet);
  QFETCH(QPoint, place);
  QFETCH(QString, caption);
  const auto form = ShownWindow();
  auto *label = form->findChild<QLabel *>(name);
  QVERIFY(label);
  QCOMPARE(label->parentWidget()->objectName(), sheet);
  QCOMPARE(label->pos(), place);
  QCOMPARE(label->text(), caption);
  QCOMPARE(label->font().pixelSize(), 11);
  // The whole caption is shown.
  QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(caption));
}

void LayoutTest::ButtonsChecksAndChoices() {
  const auto form = ShownWindow();
  // Places count from each control's own parent, and the parent is not checked here. That is how
  // Button2 and Button3 can have the same rectangle.
  const struct {
    QPushButton *button;
    QRect place;
    const char *caption;
  } buttons[] = {
      {Child<QPushButton>(*form, "Button1"), {8, 256, 113, 25}, "Hesapla ve Göster"},
      {Child<QPushButton>(*form, "Button2"), {16, 224, 145, 25}, "Hesapla!"},
      {Child<QPushButton>(*form, "Button4"), {104, 8, 113, 17}, "tablodan kullan"},
      {Child<QPushButton>(*form, "Button3"), {16, 224, 145, 25}, "Hesapla"},
  };
  for (const auto &b : buttons) {
    QCOMPARE(b.button->geometry(), b.place);
    QCOMPARE(b.button->text(), QString::fromUtf8(b.caption));
  }

  // The ticks are the state at start, before any click or opened design.
  const struct {
    QCheckBox *box;
    QRect place;
    const char *caption;
    bool ticked;
  } boxes[] = {
      {Child<QCheckBox>(*form, "CheckBox5"), {144, 248, 97, 17}, "açıları hesapla", true},
      {Child<QCheckBox>(*form, "CheckBox6"), {144, 264, 113, 17}, "genişlikleri hesapla", true},
      {Child<QCheckBox>(*form, "CheckBox1"), {16, 192, 97, 17}, "takip et", false},
      {Child<QCheckBox>(*form, "CheckBox3"), {80, 192, 97, 17}, "sil ve tekrar ciz", false},
      {Child<QCheckBox>(*form, "CheckBox2"),
       {200, 232, 161, 17},
       "Grafiği maksimum değeri =",
       false},
      {Child<QCheckBox>(*form, "CheckBox4"), {16, 192, 97, 17}, "takip et", false},
  };
  for (const auto &b : boxes) {
    QCOMPARE(b.box->geometry(), b.place);
    QCOMPARE(b.box->text(), QString::fromUtf8(b.caption));
    QCOMPARE(b.box->isChecked(), b.ticked);
  }

  QComboBox *models = Child<QComboBox>(*form, "ComboBox1");
  QCOMPARE(models->geometry(), QRect(72, 216, 129, 21));
  // Index -1 means that no model is chosen, the state in which Qt shows the placeholder text.
  QCOMPARE(models->currentIndex(), -1);
  QCOMPARE(models->placeholderText(), QStringLiteral("Kanat modeli seçin"));
  QVERIFY(!models->isEditable());
  // The order matters as much as the names, because code selects a model by index: 1 is E387.
  const QStringList entries = {QStringLiteral("Düz Plaka"), QStringLiteral("E387"),
                               QStringLiteral("FX63-137"), QStringLiteral("SD 2030"),
                               QStringLiteral("Kendi kanat tasarımım")};
  // Comparing the counts first catches an extra entry, which the loop over the expected names
  // would not see.
  QCOMPARE(models->count(), entries.size());
  for (int i = 0; i < entries.size(); ++i)
    QCOMPARE(models->itemText(i), entries[i]);

  QCOMPARE(Child<QGroupBox>(*form, "RadioGroup1")->geometry(), QRect(8, 344, 185, 65));
  QCOMPARE(Child<QGroupBox>(*form, "RadioGroup1")->title(), QStringLiteral("Göster"));
  // findChildren lists the buttons in the order of the group's children, so items[0] is the first
  // choice. The size check must stay ahead of the indexing below.
  const auto items = Child<QGroupBox>(*form, "RadioGroup1")->findChildren<QRadioButton *>();
  QCOMPARE(items.size(), 2);
  QCOMPARE(items[0]->text(), QStringLiteral("Saldırı açısı (AOA)"));
  QCOMPARE(items[1]->text(), QStringLiteral("Reynolds sayısı (Re #)"));
  QVERIFY(items[0]->isChecked());
  // The form's own index has to agree with the button that is checked.
  QCOMPARE(form->RadioGroup1ItemIndex(), 0);
}

void LayoutTest::ScrollBars() {
  const auto form = ShownWindow();
  // ScrollBar1 starts at 8, the same value as Edit6's default text. Moving that bar writes the
  // field, so the two defaults belong together.
  const struct {
    QScrollBar *bar;
    QRect place;
    int minimum, maximum, position;
  } bars[] = {
      {Child<QScrollBar>(*form, "ScrollBar1"), {32, 72, 129, 17}, 0, 50, 8},
      {Child<QScrollBar>(*form, "ScrollBar2"), {32, 160, 129, 17}, -45, 45, 0},
      {Child<QScrollBar>(*form, "ScrollBar3"), {8, 440, 161, 16}, 0, 100, 0},
  };
  for (const auto &b : bars) {
    QCOMPARE(b.bar->orientation(), Qt::Horizontal);
    QCOMPARE(b.bar->geometry(), b.place);
    QCOMPARE(b.bar->minimum(), b.minimum);
    QCOMPARE(b.bar->maximum(), b.maximum);
    QCOMPARE(b.bar->value(), b.position);
  }
}

void LayoutTest::ResultsGridAtStart() {
  const auto form = ShownWindow();
  QTableWidget *grid = Child<QTableWidget>(*form, "StringGrid1");
  QCOMPARE(grid->geometry(), QRect(8, 32, 217, 425));
  QCOMPARE(grid->columnCount(), 3);
  // Row 0 is a heading row, which leaves 100 rows for values. At 24 pixels each, the 101 rows take
  // 2424 pixels, far more than the grid's 425, so the user has to scroll down.
  QCOMPARE(grid->rowCount(), 101);
  QVERIFY(grid->showGrid());
  // No sideways scrolling is needed: three columns of 64 pixels take 192 of the grid's 217.
  QCOMPARE(grid->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  QCOMPARE(grid->selectionMode(), QAbstractItemView::ContiguousSelection);
  // Read from the window's palette, so the check holds under any colour scheme.
  const QColor buttonFace = form->palette().color(QPalette::Button);
  for (int column = 0; column < 3; ++column)
    QCOMPARE(grid->columnWidth(column), 64);
  for (int row = 0; row < 101; ++row) {
    QCOMPARE(grid->rowHeight(row), 24);
    for (int column = 0; column < 3; ++column) {
      const QTableWidgetItem *cell = grid->item(row, column);
      // item() gives null for a cell that was never filled, so this both requires an item in every
      // cell and protects the lines below.
      QVERIFY(cell);
      QVERIFY(cell->text().isEmpty());
      // The top row and the left column act as headings: 3 + 101 - 1 = 103 fixed cells, which
      // leaves 200 of the 303 editable.
      const bool fixed = row == 0 || column == 0;
      // The cast turns the masked flags into a bool, as QCOMPARE wants both sides to have the same
      // type.
      QCOMPARE(bool(cell->flags() & Qt::ItemIsEditable), !fixed);
      if (fixed)
        QCOMPARE(cell->background().color(), buttonFace);
    }
  }
}

void LayoutTest::SurfacesFramedAndShownPixelForPixel() {
  const auto form = ShownWindow();
  const struct {
    ImageControl *image;
    const char *sheet;
    QRect place;
  } images[] = {
      {Child<ImageControl>(*form, "Image1"), "TabSheet1", {8, 288, 249, 169}},
      {Child<ImageControl>(*form, "Image2"), "TabSheet1", {216, 16, 505, 201}},
      {Child<ImageControl>(*form, "Image3"), "TabSheet1", {264, 232, 457, 225}},
      {Child<ImageControl>(*form, "Image4"), "TabSheet2", {200, 0, 505, 225}},
      {Child<ImageControl>(*form, "Image5"), "TabSheet2", {200, 256, 505, 201}},
      {Child<ImageControl>(*form, "Image6"), "TabSheet3", {200, 0, 505, 201}},
      {Child<ImageControl>(*form, "Image7"), "TabSheet3", {200, 256, 505, 201}},
  };
  for (const auto &expected : images) {
    ImageControl *image = expected.image;
    QCOMPARE(image->parentWidget()->objectName(), QString::fromLatin1(expected.sheet));
    QCOMPARE(image->geometry(), expected.place);
    const Surface &surface = image->Picture();
    // With the surface exactly as large as its control, one surface pixel is one screen pixel and
    // nothing is scaled.
    QCOMPARE(QSize(surface.Width(), surface.Height()), expected.place.size());
    const int w = surface.Width();
    const int h = surface.Height();
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // The frame is one pixel wide and lies inside the surface. For Image1, 249 by 169, it is x
        // 0 and 248 and y 0 and 168; everything within is white.
        const bool frame = x == 0 || y == 0 || x == w - 1 || y == h - 1;
        if (surface.Pixel(x, y) != (frame ? colors::Black : colors::White))
          QFAIL(qPrintable(
              QStringLiteral("%1 pixel (%2, %3)").arg(image->objectName()).arg(x).arg(y)));
      }
    // The pen still rests at the origin, so drawing the frame must not leave it moved.
    QCOMPARE(surface.PenPos(), QPoint(0, 0));
    // The loop above reads only the surface. This compares it with what the control really paints,
    // so a shifted or scaled picture fails here.
    QCOMPARE(ShownPixels(image), Pixels(surface));
  }
}

namespace {

/// Where a label's or check box's caption is painted within its sheet (the
/// trailing blanks of a caption paint nothing); an empty rectangle for other
/// controls.
QRect CaptionInk(QWidget *control) {
  if (auto *label = qobject_cast<QLabel *>(control)) {
    // Without trimming, the blanks at the end of a caption such as "Kanat sayısı " would count as
    // ink and could report a clash that nobody sees.
    const QString ink = label->text().trimmed();
    return QRect(label->pos(),
                 QSize(label->fontMetrics().horizontalAdvance(ink), label->fontMetrics().height()));
  }
  if (auto *box = qobject_cast<QCheckBox *>(control)) {
    QStyleOptionButton option;
    // Copies the box's rectangle, state and font metrics into the option; the style needs them to
    // work out where the caption starts.
    option.initFrom(box);
    option.text = box->text();
    // The caption begins after the tick square, whose size and spacing depend on the style, so the
    // style is asked for the offset.
    const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
    const int textHeight = box->fontMetrics().height();
    // The text is taken as centred vertically: in a box 17 pixels high, a 13 pixel line starts (17
    // - 13) / 2 = 2 pixels down.
    return QRect(box->pos() + QPoint(contents.left(), (box->height() - textHeight) / 2),
                 QSize(box->fontMetrics().horizontalAdvance(box->text()), textHeight));
  }
  return {};
}

} // namespace

void LayoutTest::CaptionsDoNotRunIntoTheirNeighbours() {
  // A caption that runs into the control beside it is partly hidden or
  // hides part of that control.
  const auto form = ShownWindow();
  // These are the three sheets whose tabs the user can see.
  for (QWidget *sheet : {Child<QWidget>(*form, "TabSheet1"), Child<QWidget>(*form, "TabSheet2"),
                         Child<QWidget>(*form, "TabSheet5")}) {
    // Only direct children share the sheet's coordinates. The radio buttons inside a group box are
    // placed relative to that box, so their rectangles could not be compared with the rest.
    const auto children = sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *captioned : children) {
      const QRect ink = CaptionInk(captioned);
      // A control without a caption is skipped here but still takes part below as a neighbour.
      if (ink.isNull())
        continue;
      // A check box has a fixed width, so its caption must end within it: a box at x 16 that is 97
      // wide allows ink up to x 112. Labels are exempt, since LabelsAtTheirPlaces checks their
      // width.
      QVERIFY2(ink.right() <= captioned->geometry().right() || qobject_cast<QLabel *>(captioned),
               qPrintable(captioned->objectName() + QStringLiteral(" is clipped")));
      for (QWidget *other : children) {
        if (other == captioned)
          continue;
        const QRect otherInk = CaptionInk(other);
        // A captioned neighbour counts only where its text is painted, because frames may overlap
        // harmlessly: CheckBox1 reaches x 112 while CheckBox3 starts at x 80. Other controls count
        // with their whole frame.
        const QRect occupied = otherInk.isNull() ? other->geometry() : otherInk;
        // Touching is allowed, sharing a pixel is not. Label12 at x 64 and Label7 at x 96 stand on
        // the same line, so "AOA" may be at most 32 pixels wide.
        QVERIFY2(!ink.intersects(occupied),
                 qPrintable(captioned->objectName() + QStringLiteral(" runs into ") +
                            other->objectName()));
      }
    }
  }
}

// Supplies a main() with a QApplication, which widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
