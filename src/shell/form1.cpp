/*
 * Builds the main window and carries values between its controls and the calculations. The
 * constructor makes the sheets, connects the signals and draws the first frames, in that order,
 * since the later steps use the pointers that the earlier ones fill. A command gathers the field
 * texts unparsed into a plain structure, hands it with the shared m_design to the free function of
 * the same name, and then repaints what that function was given to draw on. m_view holds the table
 * and pictures of a design run, and grid texts are copied into it before a command that needs
 * them. A calculation reports failure by throwing Error, which the handlers turn into an error
 * box.
 */
#include "shell/form1.h"

#include "numbers/numbers.h"
#include "shell/error_box.h"
#include "shell/form2.h"
#include "shell/image_control.h"
#include "shell/regional_settings.h"
#include "shell/results_grid.h"
#include "shell/window_font.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

#include <optional>
#include <string>

namespace esintar {

namespace {

// The name is read as Latin-1 and the caption as UTF-8, so Turkish letters may stand in the
// caption only.
struct LabelPlace {
  const char *name;
  int left, top;
  const char *caption;
};

void AddLabels(QWidget *sheet, std::initializer_list<LabelPlace> labels) {
  for (const LabelPlace &place : labels) {
    auto *label = new QLabel(QString::fromUtf8(place.caption), sheet);
    label->setObjectName(QString::fromLatin1(place.name));
    label->move(place.left, place.top);
    // No layout sizes the label, so it takes its size here from its caption; a caption changed
    // later needs another call, as ShowDesignView() makes for Label36.
    label->adjustSize();
  }
}

QLineEdit *AddEdit(QWidget *sheet, const char *name, QRect place, const QString &text,
                   bool largeFont) {
  auto *edit = new QLineEdit(text, sheet);
  edit->setObjectName(QString::fromLatin1(name));
  if (largeFont)
    edit->setFont(WindowFont(19));
  // The place is fixed in pixels whatever the font: a text wider than the field scrolls inside it.
  edit->setGeometry(place);
  return edit;
}

QCheckBox *AddCheckBox(QWidget *sheet, const char *name, QRect place, const char *caption,
                       bool ticked) {
  auto *box = new QCheckBox(QString::fromUtf8(caption), sheet);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(place);
  box->setChecked(ticked);
  return box;
}

QPushButton *AddButton(QWidget *sheet, const char *name, QRect place, const char *caption) {
  auto *button = new QPushButton(QString::fromUtf8(caption), sheet);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(place);
  // Keeps Enter from pressing the button should its sheet ever stand in a dialog, where Qt makes
  // buttons auto-default.
  button->setAutoDefault(false);
  return button;
}

QScrollBar *AddScrollBar(QWidget *sheet, const char *name, QRect place, int minimum, int maximum,
                         int position) {
  auto *bar = new QScrollBar(Qt::Horizontal, sheet);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setGeometry(place);
  // Set before the value, because Qt clips a value to the range in force: without it, a start
  // below 0 would be lost to the default range of 0 to 99.
  bar->setRange(minimum, maximum);
  // One step per arrow click and per click beside the thumb.
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(position);
  return bar;
}

ImageControl *AddImage(QWidget *sheet, const char *name, const Surface &surface, int left,
                       int top) {
  auto *image = new ImageControl(surface, sheet);
  image->setObjectName(QString::fromLatin1(name));
  // Only the corner is given; the size is left to the control.
  image->move(left, top);
  return image;
}

QSpinBox *AddUpDown(QWidget *sheet, const char *name, QRect place) {
  auto *upDown = new QSpinBox(sheet);
  upDown->setObjectName(QString::fromLatin1(name));
  upDown->setGeometry(place);
  upDown->setRange(0, 100);
  upDown->setValue(0);
  return upDown;
}

QWidget *AddSheet(QTabWidget *pages, const char *name, const char *caption) {
  // Made without a parent because addTab() takes the page over: from then on the tab widget owns
  // and deletes it.
  auto *sheet = new QWidget;
  sheet->setObjectName(QString::fromLatin1(name));
  pages->addTab(sheet, QString::fromUtf8(caption));
  return sheet;
}

// The text goes out as UTF-8 just as typed. Nothing is parsed here, so a field that holds no
// number is found by the calculation and not by the form.
std::string TextOf(const QLineEdit *edit) { return edit->text().toStdString(); }

// The check boxes were placed for a box close to its caption; with the
// toolkit's wider gap "Grafiği maksimum değeri =" would run under Edit9.
class CheckBoxStyle : public QProxyStyle {
public:
  int pixelMetric(PixelMetric metric, const QStyleOption *option,
                  const QWidget *widget) const override {
    // Narrows only the gap between box and caption, to 2 pixels; other measures still come from
    // the style underneath.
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
  // Must come before any control is made: the labels are sized once, in the font they inherit from
  // the form.
  setFont(WindowFont());

  auto *client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  // The sheets are laid out by pixels and cannot adapt, so the client area is fixed at the size of
  // PageControl1, 738 by 491.
  client->setFixedSize(738, 491);
  setCentralWidget(client);

  PageControl1 = new QTabWidget(client);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(0, 0, 738, 491);
  TabSheet1 = AddSheet(PageControl1, "TabSheet1", "Kanat Özellikleri");
  TabSheet2 = AddSheet(PageControl1, "TabSheet2", "Devir-Güç eğrileri");
  TabSheet3 = AddSheet(PageControl1, "TabSheet3", "Reynolds/Stall");
  TabSheet4 = AddSheet(PageControl1, "TabSheet4", "TabSheet4");
  TabSheet5 = AddSheet(PageControl1, "TabSheet5", "sayılar");
  // Tabs are numbered from 0 in the order of the AddSheet() calls, so 2 is TabSheet3 and 3 is
  // TabSheet4. A sheet added before them would shift these numbers.
  PageControl1->setTabVisible(2, false);
  PageControl1->setTabVisible(3, false);
  // A disabled sheet keeps its tab and shows its contents; only its
  // controls take no input.
  TabSheet2->setEnabled(false);
  // The controls that the build steps put on these sheets are disabled along with them, as Qt
  // passes the state on to children. ShowDesignView() enables both sheets again.
  TabSheet5->setEnabled(false);
  PageControl1->setCurrentIndex(0);

  BuildMenu();
  BuildTabSheet1();
  BuildTabSheet2();
  BuildTabSheet3();
  BuildTabSheet4();
  BuildTabSheet5();
  // Follows the build steps for two reasons: it needs their control pointers, and the starting
  // values they set on the scroll bars must not run the handlers.
  Connect();

  auto *checkBoxStyle = new CheckBoxStyle;
  // setStyle() does not take ownership, so the form is made the owner of the one style that all
  // the check boxes share.
  checkBoxStyle->setParent(this);
  for (QCheckBox *box : {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6})
    box->setStyle(checkBoxStyle);

  // The window keeps the size of its client area and menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  move(80, 74);

  // Comes last because it repaints through the image controls, which exist only after the sheets
  // are built.
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
  Dosya1 = menuBar()->addMenu(QStringLiteral("Dosya"));
  Dosya1->setObjectName(QStringLiteral("Dosya1"));
  asarmoku1 = Dosya1->addAction(QStringLiteral("Tasarım oku"));
  asarmoku1->setObjectName(QStringLiteral("asarmoku1"));
  asarmkaydet1 = Dosya1->addAction(QStringLiteral("Tasarım kaydet"));
  asarmkaydet1->setObjectName(QStringLiteral("asarmkaydet1"));
  k1 = Dosya1->addAction(QStringLiteral("Çıkış"));
  k1->setObjectName(QStringLiteral("k1"));
  // An action placed straight in the menu bar opens no menu: clicking it triggers Yardm1Click() at
  // once.
  Yardm1 = menuBar()->addAction(QStringLiteral("Esintar Hakkında"));
  Yardm1->setObjectName(QStringLiteral("Yardm1"));
  EsintarHakknda1 = menuBar()->addAction(QString());
  EsintarHakknda1->setObjectName(QStringLiteral("EsintarHakknda1"));
}

void TForm1::BuildTabSheet1() {
  QWidget *sheet = TabSheet1;
  AddLabels(sheet, {
                       {"Label1", 72, 16, "Uç Hız Oranı "},
                       {"Label2", 24, 32, "(Tip Speed Ratio, TSR)"},
                       {"Label3", 64, 56, "Yarıçap (metre)"},
                       {"Label9", 104, 72, "radius"},
                       {"Label4", 24, 96, "Tasarım Rügar hızı (m/s)"},
                       {"Label10", 48, 112, "design wind speed"},
                       {"Label5", 80, 136, "Kanat sayısı "},
                       {"Label11", 56, 152, "number of blades"},
                       {"Label6", 48, 176, "İstenen saldırı açısı  "},
                       {"Label7", 96, 192, "(derece)"},
                       {"Label12", 64, 192, "AOA"},
                       {"Label8", 8, 216, "Kanat şekli"},
                       {"Label13", 8, 232, "crossection"},
                   });
  // The defaults on this sheet are whole numbers and read the same with any decimal separator.
  // Edit13 on the second sheet has a fraction and is put together with the current one.
  Edit1 = AddEdit(sheet, "Edit1", {144, 16, 33, 32}, QStringLiteral("5"), true);
  Edit2 = AddEdit(sheet, "Edit2", {144, 56, 33, 32}, QStringLiteral("1"), true);
  Edit3 = AddEdit(sheet, "Edit3", {144, 96, 33, 32}, QStringLiteral("8"), true);
  Edit4 = AddEdit(sheet, "Edit4", {144, 136, 33, 32}, QStringLiteral("6"), true);
  Edit5 = AddEdit(sheet, "Edit5", {144, 176, 33, 32}, QStringLiteral("10"), true);

  ComboBox1 = new QComboBox(sheet);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setGeometry(72, 216, 129, 21);
  ComboBox1->addItems({QStringLiteral("Düz Plaka"), QStringLiteral("E387"),
                       QStringLiteral("FX63-137"), QStringLiteral("SD 2030"),
                       QStringLiteral("Kendi kanat tasarımım")});
  ComboBox1->setPlaceholderText(QStringLiteral("Kanat modeli seçin"));
  // addItems() selects the first entry of an empty box, so the selection is taken back here to
  // show the placeholder. Model is therefore -1 until the user chooses, then 0 for "Düz Plaka" up
  // to 4 for "Kendi kanat tasarımım"; reordering the entries changes what the calculations are
  // told.
  ComboBox1->setCurrentIndex(-1);

  Button1 = AddButton(sheet, "Button1", {8, 256, 113, 25}, "Hesapla ve Göster");
  CheckBox5 = AddCheckBox(sheet, "CheckBox5", {144, 248, 97, 17}, "açıları hesapla", true);
  CheckBox6 = AddCheckBox(sheet, "CheckBox6", {144, 264, 113, 17}, "genişlikleri hesapla", true);
  // These three controls show surfaces of m_view, which is handed to the design run; the images on
  // the other sheets show surfaces that the form holds itself.
  Image1 = AddImage(sheet, "Image1", m_view.Image1, 8, 288);
  Image2 = AddImage(sheet, "Image2", m_view.Image2, 216, 16);
  Image3 = AddImage(sheet, "Image3", m_view.Image3, 264, 232);
}

void TForm1::BuildTabSheet2() {
  QWidget *sheet = TabSheet2;
  AddLabels(sheet, {
                       {"Label19", 32, 32, "Rüzgar hızı  (m/s)"},
                       {"Label20", 32, 48, "Wind Speed"},
                       {"Label21", 16, 120, "Eğilme açısı (derece)"},
                       {"Label22", 48, 136, "Yaw (degrees)"},
                       {"Label23", 16, 272, "Max. Devir /dakika "},
                       {"Label24", 16, 288, "Max. RPM"},
                       {"Label25", 16, 320, "Hava yogunlugu = 1.225 Kg/m3"},
                       {"Label26", 424, 232, "Watt"},
                       {"Label35", 488, 232, "tasarım devri (/dakika) :"},
                       {"Label33", 8, 416, "Gamma"},
                   });
  Edit6 = AddEdit(sheet, "Edit6", {120, 32, 41, 32}, QStringLiteral("8"), true);
  // Starts at 8 to agree with Edit6. The link runs one way: moving the bar rewrites the field,
  // while typing in the field leaves the bar where it is.
  ScrollBar1 = AddScrollBar(sheet, "ScrollBar1", {32, 72, 129, 17}, 0, 50, 8);
  Edit7 = AddEdit(sheet, "Edit7", {120, 120, 41, 32}, QStringLiteral("0"), true);
  // Yaw runs from -45 to 45 degrees on the bar and starts in the middle, at the 0 that Edit7
  // shows.
  ScrollBar2 = AddScrollBar(sheet, "ScrollBar2", {32, 160, 129, 17}, -45, 45, 0);
  CheckBox1 = AddCheckBox(sheet, "CheckBox1", {16, 192, 97, 17}, "takip et", false);
  CheckBox3 = AddCheckBox(sheet, "CheckBox3", {80, 192, 97, 17}, "sil ve tekrar ciz", false);
  Button2 = AddButton(sheet, "Button2", {16, 224, 145, 25}, "Hesapla!");
  Edit8 = AddEdit(sheet, "Edit8", {112, 272, 49, 32}, QStringLiteral("1500"), true);
  Image4 = AddImage(sheet, "Image4", m_image4, 200, 0);
  CheckBox2 =
      AddCheckBox(sheet, "CheckBox2", {200, 232, 161, 17}, "Grafiği maksimum değeri =", false);
  // Starts at 352, inside the place of CheckBox2, which reaches 200 + 161 = 361. Made later, the
  // field lies on top, so the caption has to end before 352.
  Edit9 = AddEdit(sheet, "Edit9", {352, 232, 65, 21}, QStringLiteral("10000"), false);

  // Made by hand rather than through AddLabels(), which returns no pointer: ShowDesignView() has
  // to change this caption after a run.
  Label36 = new QLabel(QStringLiteral("1"), sheet);
  Label36->setObjectName(QStringLiteral("Label36"));
  Label36->move(608, 232);
  Label36->adjustSize();

  Image5 = AddImage(sheet, "Image5", m_image5, 200, 256);

  RadioGroup1 = new QGroupBox(QStringLiteral("Göster"), sheet);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  RadioGroup1->setGeometry(8, 344, 185, 65);
  // The group keeps one button checked at a time and gives each an id equal to its place in the
  // list, which RadioGroup1ItemIndex() reads back.
  m_radioGroup1Items = new QButtonGroup(RadioGroup1);
  const char *items[] = {"Saldırı açısı (AOA)", "Reynolds sayısı (Re #)"};
  for (int i = 0; i < 2; ++i) {
    auto *item = new QRadioButton(QString::fromUtf8(items[i]), RadioGroup1);
    item->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    // Rows are 21 pixels apart: the first button is at 18, the second at 39 and ends at 58, within
    // the box's height of 65.
    item->setGeometry(8, 18 + 21 * i, 169, 19);
    m_radioGroup1Items->addButton(item, i);
  }
  // With no button checked, checkedId() would give -1 in place of 0 or 1.
  m_radioGroup1Items->button(0)->setChecked(true);

  // Gives "0,25" where the separator is a comma and "0.25" where it is a point. It relies on
  // ReadRegionalSettings() having run at the top of the constructor.
  const QString gamma =
      QStringLiteral("0") + QChar::fromLatin1(DecimalSeparator()) + QStringLiteral("25");
  Edit13 = AddEdit(sheet, "Edit13", {48, 412, 121, 21}, gamma, false);
  ScrollBar3 = AddScrollBar(sheet, "ScrollBar3", {8, 440, 161, 16}, 0, 100, 0);
}

void TForm1::BuildTabSheet3() {
  // Never shown: the controls of an analysis that nothing runs.
  QWidget *sheet = TabSheet3;
  AddLabels(sheet, {
                       {"Label14", 32, 32, "Rüzgar hızı  (m/s)"},
                       {"Label15", 32, 48, "Wind Speed"},
                       {"Label16", 16, 120, "Eğilme (derece)"},
                       {"Label17", 48, 136, "Yaw"},
                       {"Label18", 16, 272, "Devir /dakika"},
                       {"Label27", 16, 288, "Rpm"},
                   });
  Edit10 = AddEdit(sheet, "Edit10", {104, 32, 41, 32}, QStringLiteral("8"), true);
  // Edit10 ends at 104 + 41 = 145, just where this control starts, so the two stand side by side
  // as one.
  UpDown1 = AddUpDown(sheet, "UpDown1", {145, 32, 16, 32});
  Edit11 = AddEdit(sheet, "Edit11", {104, 120, 41, 32}, QStringLiteral("0"), true);
  UpDown2 = AddUpDown(sheet, "UpDown2", {145, 120, 16, 32});
  Edit12 = AddEdit(sheet, "Edit12", {96, 272, 49, 32}, QStringLiteral("1500"), true);
  UpDown3 = AddUpDown(sheet, "UpDown3", {145, 272, 16, 32});
  Button3 = AddButton(sheet, "Button3", {16, 224, 145, 25}, "Hesapla");
  CheckBox4 = AddCheckBox(sheet, "CheckBox4", {16, 192, 97, 17}, "takip et", false);
  Image6 = AddImage(sheet, "Image6", m_image6, 200, 0);
  Image7 = AddImage(sheet, "Image7", m_image7, 200, 256);
}

void TForm1::BuildTabSheet4() {
  // Never shown: the headings of the built-in airfoil data, which the
  // airfoil layer holds as plain data.
  AddLabels(TabSheet4, {
                           {"Label28", 16, 16, "Profil"},
                           {"Label29", 160, 16, "alfa / CL / CD"},
                           {"Label30", 160, 32, "E387"},
                           {"Label31", 320, 32, "fx63137"},
                           {"Label32", 480, 32, "sd2030"},
                       });
}

void TForm1::BuildTabSheet5() {
  QWidget *sheet = TabSheet5;
  AddLabels(sheet, {{"Label34", 16, 8, "Kanat özellikleri"}});
  Button4 = AddButton(sheet, "Button4", {104, 8, 113, 17}, "tablodan kullan");

  // Takes its size from ResultsTable because texts are copied cell for cell between the grid and
  // m_view.Table, over the same rows and columns.
  StringGrid1 = new ResultsGrid(ResultsTable::kRows, ResultsTable::kColumns, 64, 24, sheet);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(8, 32, 217, 425);
  StringGrid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  StringGrid1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  StringGrid1->setShowGrid(true);
  StringGrid1->setSelectionMode(QAbstractItemView::ContiguousSelection);
  StringGrid1->setSelectionBehavior(QAbstractItemView::SelectItems);
  StringGrid1->setWordWrap(false);
  const QBrush buttonFace = palette().button();
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    for (int column = 0; column < ResultsTable::kColumns; ++column) {
      // Each cell gets an item, even while it is blank: QTableWidget returns null for a cell
      // without one, and TakeTableTexts() and ShowDesignView() use item() untested.
      auto *cell = new QTableWidgetItem;
      // The heading row and the radius column can be neither edited nor selected.
      if (row == 0 || column == 0) {
        // Leaves out the selectable and editable flags but keeps the enabled one, without which
        // the text would be drawn greyed.
        cell->setFlags(Qt::ItemIsEnabled);
        cell->setBackground(buttonFace);
      }
      StringGrid1->setItem(row, column, cell);
    }
  }
  // Row 0 and column 0 cannot be selected, so (1, 1) is the first cell that can take the
  // selection.
  StringGrid1->setCurrentCell(1, 1);
}

void TForm1::Connect() {
  connect(k1, &QAction::triggered, this, &QWidget::close);
  connect(Yardm1, &QAction::triggered, this, &TForm1::Yardm1Click);
  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  // Qt lets a slot take fewer arguments than its signal sends. The bar handlers drop the new value
  // and ask the bar for it.
  connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm1::ScrollBar1Change);
  connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm1::ScrollBar2Change);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Image4, &ImageControl::MouseDown, this, &TForm1::Image4MouseDown);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
}

// 0 for the angle of attack and 1 for the Reynolds number, the ids given in BuildTabSheet2().
int TForm1::RadioGroup1ItemIndex() const { return m_radioGroup1Items->checkedId(); }

// Puts a rectangle of full size on each surface, those of the hidden sheets included, so that the
// images have a first content before any run. The surfaces are drawn on first and the controls
// repainted after.
void TForm1::FormCreate() {
  for (Surface *surface :
       {&m_view.Image1, &m_view.Image2, &m_view.Image3, &m_image4, &m_image5, &m_image6, &m_image7})
    surface->Rectangle(0, 0, surface->Width(), surface->Height());
  for (ImageControl *image : {Image1, Image2, Image3, Image4, Image5, Image6, Image7})
    image->update();
}

// Takes a snapshot of the controls, so the calculation works on plain values and never touches a
// widget.
DesignFields TForm1::DesignFieldsOfControls() const {
  DesignFields fields;
  fields.Model = ComboBox1->currentIndex();
  fields.TipSpeedRatio = TextOf(Edit1);
  fields.Radius = TextOf(Edit2);
  fields.WindSpeed = TextOf(Edit3);
  fields.BladeCount = TextOf(Edit4);
  fields.DesignAlpha = TextOf(Edit5);
  // Edit13 stands on the second sheet, which is disabled until a run enables it. A disabled field
  // still gives its text, so the first run gets the default value.
  fields.Gamma = TextOf(Edit13);
  fields.ComputeAngles = CheckBox5->isChecked();
  fields.ComputeChords = CheckBox6->isChecked();
  return fields;
}

// The model and the blade count come from the first sheet as it stands now, not as it stood at the
// last design run.
SweepFields TForm1::SweepFieldsOfControls() const {
  SweepFields fields;
  fields.Model = ComboBox1->currentIndex();
  fields.MaxSpeed = TextOf(Edit8);
  fields.WindSpeed = TextOf(Edit6);
  fields.Gamma = TextOf(Edit13);
  fields.Yaw = TextOf(Edit7);
  fields.BladeCount = TextOf(Edit4);
  fields.ClearChart = CheckBox3->isChecked();
  fields.ManualScale = CheckBox2->isChecked();
  // Handed over whether or not CheckBox2 is ticked; ManualScale tells the calculation which case
  // it is.
  fields.ManualScaleText = TextOf(Edit9);
  fields.StationChart = RadioGroup1ItemIndex();
  return fields;
}

// Copies the whole grid, headings included, over m_view.Table. Mind the order of the indices: the
// table takes column then row, while the grid takes row then column.
void TForm1::TakeTableTexts() {
  for (int row = 0; row < ResultsTable::kRows; ++row)
    for (int column = 0; column < ResultsTable::kColumns; ++column)
      m_view.Table.SetCell(column, row, StringGrid1->item(row, column)->text().toStdString());
}

// Brings the window in line with m_view after a design run, whether the run finished or stopped
// with an error.
void TForm1::ShowDesignView() {
  for (int row = 0; row < ResultsTable::kRows; ++row) {
    for (int column = 0; column < ResultsTable::kColumns; ++column) {
      QTableWidgetItem *cell = StringGrid1->item(row, column);
      const QString text = QString::fromStdString(m_view.Table.Cell(column, row));
      if (cell->text() != text)
        cell->setText(text);
    }
  }
  Label36->setText(QString::fromStdString(m_view.DesignSpeedCaption));
  // The label was sized for its former caption and would cut off a longer one.
  Label36->adjustSize();
  // Works in one direction only: when the flag is false the sheets stay as they are, and nothing
  // here disables them.
  if (m_view.AnalysisSheetsEnabled) {
    TabSheet2->setEnabled(true);
    TabSheet5->setEnabled(true);
  }
  Image1->update();
  Image2->update();
  Image3->update();
}

void TForm1::Button1Click() {
  // The grid may hold texts typed since the last run; a run that stops early
  // leaves them standing.
  TakeTableTexts();
  // Held back until the view is shown, so that what the run had written before it stopped is on
  // the screen when the box appears.
  std::optional<std::string> error;
  try {
    // The namespace must be written out: inside the class the bare name finds this method, not the
    // free function.
    esintar::Button1Click(DesignFieldsOfControls(), m_design, m_view);
  } catch (const Error &e) {
    error = e.Text();
  }
  ShowDesignView();
  if (error)
    ShowErrorBox(this, *error);
}

void TForm1::ScrollBar1Change() {
  // The field is written before the sweep is started, because the sweep takes the wind speed from
  // Edit6 and not from the bar.
  Edit6->setText(QString::fromStdString(IntegerText(ScrollBar1->value())));
  if (CheckBox1->isChecked())
    Button2Click();
}

void TForm1::ScrollBar2Change() {
  Edit7->setText(QString::fromStdString(IntegerText(ScrollBar2->value())));
  // CheckBox1 governs both bars: while it is ticked, each change of value runs the whole sweep
  // again, and without it only the field changes.
  if (CheckBox1->isChecked())
    Button2Click();
}

// Runs for the button and, through a direct call, for the two scroll bars, so an error during a
// bar's move is shown in the same way.
void TForm1::Button2Click() {
  try {
    esintar::Button2Click(SweepFieldsOfControls(), m_design, m_image4);
  } catch (const Error &e) {
    // The sweep may have drawn on the surface before it threw, so the chart is repainted on this
    // path too.
    Image4->update();
    ShowErrorBox(this, e.Text());
    return;
  }
  Image4->update();
}

void TForm1::Image4MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) {
  // Every button does the same, whatever the shift state.
  try {
    // Both surfaces are passed on for drawing, which is why both images are repainted after
    // success and after an error. The point is the one that the control's signal reports.
    esintar::Image4MouseDown(SweepFieldsOfControls(), m_design, m_image4, m_image5, x, y);
  } catch (const Error &e) {
    Image4->update();
    Image5->update();
    ShowErrorBox(this, e.Text());
    return;
  }
  Image4->update();
  Image5->update();
}

void TForm1::Button4Click() {
  // The calculation reads m_view.Table and not the grid, so texts the user has typed must be
  // copied over first.
  TakeTableTexts();
  try {
    esintar::Button4Click(m_view.Table, m_design);
  } catch (const Error &e) {
    ShowErrorBox(this, e.Text());
  }
}

void TForm1::Yardm1Click() {
  // The second window is optional here: while m_form2 is not set, the menu entry does nothing.
  if (!m_form2)
    return;
  // Shown before the sound is tried, so a sound that cannot be opened or played costs only an
  // error box and the window stays open.
  m_form2->show();
  try {
    m_form2->MediaPlayer1.SetFileName(SoundFilePath());
    m_form2->MediaPlayer1.Open();
    m_form2->MediaPlayer1.Play();
  } catch (const Error &e) {
    ShowErrorBox(this, e.Text());
  }
}

void TForm1::changeEvent(QEvent *event) {
  // Takes over a new decimal separator while the program runs. Texts already in the fields are not
  // rewritten.
  if (event->type() == QEvent::LocaleChange)
    ReadRegionalSettings();
  // The base class gets each change event, the locale's included, so that Qt's own handling still
  // takes place.
  QMainWindow::changeEvent(event);
}

} // namespace esintar
