// The file actions of the main window's "Dosya" menu: design files, the
// exports and the templates, each asking for its name through AskFileName
// and running through RunCommand, so that a failure is an error box.

#include "shell/main/form1.h"

#include "design/redraw.h"
#include "document/design_document.h"
#include "export/csv.h"
#include "export/images.h"
#include "export/templates.h"
#include "numbers/error.h"
#include "shell/common/command_runner.h"
#include "shell/common/file_dialogs.h"
#include "shell/common/image_control.h"
#include "shell/common/on_demand.h"
#include "shell/main/design_sheet.h"
#include "shell/main/power_sheet.h"
#include "shell/main/table_sheet.h"
#include "shell/view3d/blade_maker.h"
#include "study/rotor_settings.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QUrl>

namespace esintar {

namespace {

/// The window's controls that the document keeps, each with what it means
/// there: the one table of them.
struct DocumentControls {
  std::pair<std::string DesignFieldTexts::*, QLineEdit *> Fields[10];
  std::pair<bool DesignSwitches::*, QCheckBox *> Switches[5];
};

DocumentControls ControlsOf(DesignSheet *design, PowerSheet *power) {
  return {{{&DesignFieldTexts::TipSpeedRatio, design->Edit1},
           {&DesignFieldTexts::Radius, design->Edit2},
           {&DesignFieldTexts::DesignWindSpeed, design->Edit3},
           {&DesignFieldTexts::BladeCount, design->Edit4},
           {&DesignFieldTexts::AngleOfAttack, design->Edit5},
           {&DesignFieldTexts::WindSpeed, power->Edit6},
           {&DesignFieldTexts::Yaw, power->Edit7},
           {&DesignFieldTexts::HighestRotorSpeed, power->Edit8},
           {&DesignFieldTexts::ChartMaximum, power->Edit9},
           {&DesignFieldTexts::Gamma, power->Edit13}},
          {{&DesignSwitches::FollowScrollBars, power->CheckBox1},
           {&DesignSwitches::FixedChartMaximum, power->CheckBox2},
           {&DesignSwitches::ClearAndRedraw, power->CheckBox3},
           {&DesignSwitches::ComputeAngles, design->CheckBox5},
           {&DesignSwitches::ComputeChords, design->CheckBox6}}};
}

/// A surface as the window frames it at start.
void Clear(Surface &surface) {
  surface = Surface(surface.Width(), surface.Height());
  surface.Rectangle(0, 0, surface.Width(), surface.Height());
}

/// The one local file of a drag, when it carries exactly one.
QString DraggedFile(const QMimeData *data) {
  if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
    return QString();
  const QUrl url = data->urls().front();
  return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

QString TForm1::SuggestedPath(const QString &fileName, bool forWriting) const {
  QString folder = m_designFile.isEmpty() ? QString() : QFileInfo(m_designFile).absolutePath();
  if (folder.isEmpty() || (forWriting && !QFileInfo(folder).isWritable()))
    folder = StartFolder(forWriting);
  return QDir(folder).filePath(fileName);
}

std::string TForm1::SavedText() const {
  try {
    return DesignDocumentText(DocumentOfWindow());
  } catch (const Error &) {
    return {};
  }
}

bool TForm1::IsModified() const {
  // The saved text is that of the whole window, which it is only once built.
  CompleteWindow();
  const std::string text = SavedText();
  return text.empty() || text != m_savedText;
}

void TForm1::MarkSaved() {
  m_savedText = SavedText();
  ShowTitle();
}

void TForm1::ShowTitle() {
  m_titleQueued = false;
  QString title = QStringLiteral("Esintar");
  if (!m_designFile.isEmpty())
    title += QStringLiteral(" — ") + QFileInfo(m_designFile).fileName();
  // The editors' mark of a design with unsaved changes.
  setWindowTitle(IsModified() ? u'*' + title : title);
}

void TForm1::WatchForChanges(QWidget *root) {
  // Every change to a control the file keeps (and every command that
  // changes the record) brings the title up to date once control returns.
  const auto now = [this] { ShowTitle(); };
  // A grid's cells change by the hundred when a design fills them: one look
  // once they are all in.
  const auto queue = [this] {
    if (m_titleQueued)
      return;
    m_titleQueued = true;
    QMetaObject::invokeMethod(this, &TForm1::ShowTitle, Qt::QueuedConnection);
  };
  for (QLineEdit *field : root->findChildren<QLineEdit *>())
    connect(field, &QLineEdit::textChanged, this, now);
  for (QAbstractButton *button : root->findChildren<QAbstractButton *>())
    if (button->isCheckable())
      connect(button, &QAbstractButton::toggled, this, now);
  for (QComboBox *list : root->findChildren<QComboBox *>())
    connect(list, &QComboBox::currentIndexChanged, this, now);
  for (QTableWidget *grid : root->findChildren<QTableWidget *>())
    connect(grid, &QTableWidget::itemChanged, this, queue);
  if (root == this) {
    connect(this, &TForm1::DesignChanged, this, now);
    connect(this, &TForm1::AirfoilChanged, this, now);
  }
}

bool TForm1::MaySetDesignAside() {
  if (!IsModified())
    return true;
  switch (AskAboutUnsavedChanges(
      this, m_designFile.isEmpty() ? QString() : QFileInfo(m_designFile).fileName())) {
  case UnsavedAnswer::Save:
    asarmkaydet1Click();
    return !IsModified();
  case UnsavedAnswer::Discard:
    return true;
  case UnsavedAnswer::Cancel:
    break;
  }
  return false;
}

void TForm1::OpenAfterAsking(const QString &path) {
  if (MaySetDesignAside())
    OpenDesignFile(path);
}

void TForm1::OpenRecentFile(const QString &path) { OpenAfterAsking(path); }

void TForm1::FillRecentMenu() {
  SonDosyalar1->clear();
  const QStringList files = RecentDesignFiles();
  for (int i = 0; i < files.size(); ++i) {
    // The file's name as written: an ampersand in it is no shortcut.
    QString name = QFileInfo(files[i]).fileName();
    name.replace(u'&', QStringLiteral("&&"));
    QAction *item = SonDosyalar1->addAction(QStringLiteral("%1  %2").arg(i + 1).arg(name));
    item->setToolTip(files[i]);
    const QString path = files[i];
    connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
  }
  SonDosyalar1->setEnabled(!files.isEmpty());
}

void TForm1::Yeni1Click() {
  if (!MaySetDesignAside())
    return;
  // The window as it starts: the default texts, no design, no own airfoil,
  // the analysis sheets disabled, the rotor window closed with its fields.
  if (m_rotorWindow) {
    delete m_rotorWindow;
    m_rotorWindow = nullptr;
  }
  DesignView view;
  for (Surface *surface : {&view.Image1, &view.Image2, &view.Image3})
    Clear(*surface);
  const DesignDocument document = DefaultDesignDocument(DecimalSeparator());
  ShowDocument(document, view);
  TabSheet1->ComboBox1->setCurrentIndex(kNoModel);
  m_view.AnalysisSheetsEnabled = false;
  TabSheet2()->setEnabled(false);
  TabSheet5()->setEnabled(false);
  m_tips.DesignFailed();
  m_tips.SweepFailed();
  for (ImageControl *image : {TabSheet1->Image1, TabSheet1->Image2, TabSheet1->Image3,
                              TabSheet2()->Image4, TabSheet2()->Image5})
    image->update();
  PageControl1->setCurrentIndex(0);
  m_designFile.clear();
  emit DesignChanged();
  MarkSaved();
}

void TForm1::closeEvent(QCloseEvent *event) {
  if (MaySetDesignAside())
    QMainWindow::closeEvent(event);
  else
    event->ignore();
}

DesignDocument TForm1::DocumentOfWindow() const {
  DesignDocument document;
  document.Separator = DecimalSeparator();
  const DocumentControls controls = ControlsOf(TabSheet1, TabSheet2());
  for (const auto &[text, field] : controls.Fields)
    document.Fields.*text = field->text().toStdString();
  document.Model = ChosenModel();
  document.DesignedModel = m_designedModel;
  for (const auto &[on, box] : controls.Switches)
    document.Switches.*on = box->isChecked();
  document.StationChart = RadioGroup1ItemIndex() == 1 ? StationChartChoice::ReynoldsNumber
                                                      : StationChartChoice::AngleOfAttack;
  document.Design = m_design;
  TabSheet5()->ReadInto(document.Table);
  document.DesignRotorSpeed = TabSheet2()->Label36->text().toStdString();
  // The window's settings as they stand, else those the last opened file held.
  if (m_rotorWindow)
    document.RotorWindow = OnDemand().RotorSettings(*m_rotorWindow);
  else
    document.RotorWindow = m_rotorSettings;
  if (m_own)
    document.Airfoil = *m_own;
  else if (m_outlineOnly)
    document.Airfoil = *m_outlineOnly;
  if (m_optimumDialog)
    document.OptimumWindow = OnDemand().OptimumSettings(*m_optimumDialog);
  else
    document.OptimumWindow = m_optimumSettings;
  if (const auto *maker = findChild<BladeMaker *>())
    document.BladeShape = BladeShapeTexts(maker->Options());
  return document;
}

void TForm1::ShowDocument(const DesignDocument &document, const DesignView &view) {
  m_showingDocument = true;
  const auto shown = qScopeGuard([this] { m_showingDocument = false; });
  const DocumentControls controls = ControlsOf(TabSheet1, TabSheet2());
  for (const auto &[text, field] : controls.Fields)
    field->setText(QString::fromStdString(document.Fields.*text));
  TabSheet1->ComboBox1->setCurrentIndex(document.Model);
  for (const auto &[on, box] : controls.Switches)
    box->setChecked(document.Switches.*on);
  TabSheet2()
      ->findChild<QRadioButton *>(
          QStringLiteral("RadioGroup1Item%1").arg(static_cast<int>(document.StationChart)))
      ->setChecked(true);
  m_design = document.Design;
  m_view.Image1 = view.Image1;
  m_view.Image2 = view.Image2;
  m_view.Image3 = view.Image3;
  m_view.Table = document.Table;
  m_view.DesignSpeedCaption = document.DesignRotorSpeed;
  // As the design command does: a model with tables past the flat plate
  // enables the analysis sheets, and nothing disables them.
  if (document.Model > kFlatPlate)
    m_view.AnalysisSheetsEnabled = true;
  ShowDesignView();
  Clear(m_image4);
  Clear(m_image5);
  m_lastSweep.reset();
  ShowSpeedFigures(0.0);
  ShowStationChartFigures(-1);
  m_designedModel = document.DesignedModel;
  SetLoadedAirfoil(document.Airfoil);
  m_rotorSettings = document.RotorWindow;
  m_optimumSettings = document.OptimumWindow;
  if (m_optimumDialog && m_optimumSettings)
    OnDemand().ShowOptimumSettings(*m_optimumDialog, *m_optimumSettings);
  if (auto *maker = findChild<BladeMaker *>())
    maker->SetOptions(BladeShapeOfTexts(document.BladeShape));
  // The rotor window, when it is open, takes them with the design; a file
  // without them still has the λ picked anew.
  m_rotorSettingsPending = true;
}

bool TForm1::OpenDesignFile(const QString &path) {
  std::optional<DesignDocument> opened;
  DesignView view;
  bool drawn = false;
  const bool finished =
      RunCommand(this, {.Command =
                            [&] {
                              DesignDocument document = OpenDesignDocument(path);
                              RewriteSeparator(document, DecimalSeparator());
                              for (Surface *surface : {&view.Image1, &view.Image2, &view.Image3})
                                Clear(*surface);
                              // A record of no finished design (a zero radius: saved before any
                              // design, or after one that stopped) cannot be drawn whole; its
                              // charts stay as far as they are drawn, as the design command leaves
                              // them when it stops there.
                              const OwnAirfoil *own =
                                  document.Airfoil ? &*document.Airfoil : nullptr;
                              // The record's polar, chosen from the saved fields as the
                              // design command chose it.
                              document.Design.Polar =
                                  DesignPolar(DesignFieldsOf(document, RedrawnModel(document)));
                              try {
                                RedrawDesign(document.Design, document.Design.Polar, view,
                                             own ? &own->Coordinates : nullptr);
                                drawn = true;
                              } catch (const Error &) {
                              }
                              opened = std::move(document);
                            },
                        .Show =
                            [&] {
                              if (!opened)
                                return;
                              ShowDocument(*opened, view);
                              // The tooltips read the charts as they now stand.
                              if (drawn)
                                m_tips.DesignDrawn(RedrawnModel(*opened), m_design);
                              else
                                m_tips.DesignFailed();
                              m_tips.SweepFailed();
                            },
                        .Surfaces = {TabSheet1->Image1, TabSheet1->Image2, TabSheet1->Image3,
                                     TabSheet2()->Image4, TabSheet2()->Image5}});
  if (!finished)
    return false;
  m_designFile = QFileInfo(path).absoluteFilePath();
  emit DesignChanged();
  RememberRecentDesignFile(m_designFile);
  MarkSaved();
  return true;
}

bool TForm1::SaveDesignFile(const QString &path) {
  const bool finished =
      RunCommand(this, {.Command = [&] { SaveDesignDocument(DocumentOfWindow(), path); }});
  if (finished) {
    m_designFile = QFileInfo(path).absoluteFilePath();
    RememberRecentDesignFile(m_designFile);
    MarkSaved();
  }
  return finished;
}

void TForm1::asarmoku1Click() {
  if (!MaySetDesignAside())
    return;
  const QString path = AskFileName(this, FileQuestion::OpenDesign, SuggestedPath(QString(), false));
  RememberFolderOf(path);
  if (!path.isEmpty())
    OpenDesignFile(path);
}

void TForm1::asarmkaydet1Click() {
  // The design goes back to its file, unless that file cannot be written
  // there (an installed example): then, as for a new design, a name is asked.
  const QFileInfo file(m_designFile);
  if (!m_designFile.isEmpty() && QFileInfo(file.absolutePath()).isWritable() &&
      (!file.exists() || file.isWritable())) {
    SaveDesignFile(m_designFile);
    return;
  }
  FarkliKaydet1Click();
}

void TForm1::FarkliKaydet1Click() {
  const QString name = m_designFile.isEmpty() ? QStringLiteral("tasarım.esintar")
                                              : QFileInfo(m_designFile).fileName();
  const QString path = AskFileName(this, FileQuestion::SaveDesign, SuggestedPath(name));
  RememberFolderOf(path);
  if (!path.isEmpty())
    SaveDesignFile(path);
}

void TForm1::KanatTablosuCsv1Click() {
  const QString path = AskFileName(this, FileQuestion::BladeTableCsv,
                                   SuggestedPath(QStringLiteral("kanat-tablosu.csv")));
  RememberFolderOf(path);
  if (path.isEmpty())
    return;
  RunCommand(this,
             {.Command = [&] { SaveTextFile(path, BladeTableCsv(m_design, DecimalSeparator())); }});
}

void TForm1::GucEgrisiCsv1Click() {
  // Before the file is asked for: there is nothing to write until a sweep has run.
  if (!RunCommand(this, {.Command = [this] {
                    if (!m_lastSweep)
                      throw Notice(kNoSweepYetText);
                  }}))
    return;
  const QString path = AskFileName(this, FileQuestion::PowerCurveCsv,
                                   SuggestedPath(QStringLiteral("guc-egrisi.csv")));
  RememberFolderOf(path);
  if (path.isEmpty())
    return;
  RunCommand(this, {.Command = [&] {
               SaveTextFile(path,
                            PowerCurveCsv(*m_lastSweep, m_lastSweepMaxSpeed, DecimalSeparator()));
             }});
}

void TForm1::GrafiklerPng1Click() {
  const QString folder = AskFileName(this, FileQuestion::ChartsFolder, SuggestedPath(QString()));
  if (folder.isEmpty())
    return;
  RememberFolderOf(QDir(folder).filePath(QStringLiteral("grafik.png")));
  RunCommand(this, {.Command = [&] {
               SaveChartsPng({&m_view.Image1, &m_view.Image2, &m_view.Image3, &m_image4, &m_image5},
                             folder);
             }});
}

void TForm1::KaliplariYazdir1Click() {
  QString stations;
  for (const int k : DefaultTemplateStations())
    stations += (stations.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(k);
  stations = AskFileName(this, FileQuestion::TemplateStations, stations);
  if (stations.isEmpty())
    return;
  TemplateRequest request;
  const bool read = RunCommand(
      this, {.Command = [&] { request.Stations = ParseStationList(stations.toStdString()); }});
  if (!read)
    return;
  const QString path = AskFileName(this, FileQuestion::TemplatesPdf,
                                   SuggestedPath(QStringLiteral("kanat-kaliplari.pdf")));
  RememberFolderOf(path);
  if (path.isEmpty())
    return;
  request.Design = m_design;
  // The airfoil the record was designed for; the chosen one before any design.
  request.Model = m_designedModel != kNoModel ? m_designedModel : ChosenModel();
  if (m_own)
    request.OwnOutline = m_own->Coordinates;
  request.DecimalSeparator = DecimalSeparator();
  // The carving table's page, with the blade's shape as the 3D view sets it.
  if (const auto *maker = findChild<BladeMaker *>())
    request.CarvingShape = maker->Options();
  RunCommand(this, {.Command = [&] { (void)WriteTemplatesPdf(request, path); }});
}

void TForm1::dragEnterEvent(QDragEnterEvent *event) {
  if (!DraggedFile(event->mimeData()).isEmpty())
    event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent *event) {
  const QString path = DraggedFile(event->mimeData());
  if (path.isEmpty())
    return;
  event->acceptProposedAction();
  OpenAfterAsking(path);
}

} // namespace esintar
