/*
 * Adds the export and 3D view actions to two menus and serves them from the main window's design
 * as it stands at the time of the call. An export lofts the blade in one RunCommand, asks for a
 * file name, then builds and writes the output in a second one, so a refused loft or an empty name
 * ends it with nothing written. The 3D view gets its loft from the same function and the same
 * options as the exports, which keeps the picture and the parts alike. Only the options and the
 * view's pointer are kept here; the design stays with the window.
 */
#include "shell/view3d/blade_maker.h"

#include "export/csv.h"
#include "files/files.h"
#include "geometry/carving.h"
#include "geometry/stl.h"
#include "numbers/numbers.h"
#include "shell/common/command_runner.h"
#include "shell/common/file_dialogs.h"
#include "shell/common/on_demand.h"
#include "shell/main/form1.h"

#include <QAction>
#include <QMenu>

namespace esintar {

BladeMaker::BladeMaker(TForm1 *window, QMenu *exports, QMenu *analysis)
    : QObject(window), m_window(window) {
  QAction *bladeStl = exports->addAction(QStringLiteral("Kanat (STL)…"));
  bladeStl->setObjectName(QStringLiteral("KanatStl1"));
  connect(bladeStl, &QAction::triggered, this, &BladeMaker::SaveBladeStl);
  QAction *rotorStl = exports->addAction(QStringLiteral("Rotor (STL)…"));
  rotorStl->setObjectName(QStringLiteral("RotorStl1"));
  connect(rotorStl, &QAction::triggered, this, &BladeMaker::SaveRotorStl);
  QAction *bladeStep = exports->addAction(QStringLiteral("Kanat (STEP)…"));
  bladeStep->setObjectName(QStringLiteral("KanatStep1"));
  connect(bladeStep, &QAction::triggered, this, &BladeMaker::SaveBladeStep);
  QAction *carving = exports->addAction(QStringLiteral("Oyma tablosu (CSV)…"));
  carving->setObjectName(QStringLiteral("OymaTablosuCsv1"));
  connect(carving, &QAction::triggered, this, &BladeMaker::SaveCarvingCsv);
  QAction *view = analysis->addAction(QStringLiteral("Kanat 3B (3D view)…"));
  view->setObjectName(QStringLiteral("Kanat3B1"));
  connect(view, &QAction::triggered, this, &BladeMaker::ShowView);
}

// The options are stored before the signal goes out, because listeners read them back through
// Options() and Loft() while it is being delivered. The signal is sent even when the new options
// equal the old ones.
void BladeMaker::SetOptions(const BladeShapeOptions &options) {
  m_options = options;
  emit OptionsChanged();
}

// The designed model goes first because choosing another airfoil in the window does not reshape a
// blade that is already designed.
AirfoilModel BladeMaker::Model() const {
  return m_window->DesignedModel() != kNoModel ? m_window->DesignedModel()
                                               : m_window->ChosenModel();
}

BladeLoft BladeMaker::Loft() const {
  return LoftBlade(m_window->Design(), Model(), m_window->LoadedAirfoil(), m_options);
}

void BladeMaker::SaveBladeStl() { SaveStl(false); }

void BladeMaker::SaveRotorStl() { SaveStl(true); }

// The loft made before the question is the one that is written; the second command captures it by
// reference and only meshes it.
void BladeMaker::SaveStl(bool rotor) {
  // Refused before a file is asked for: nothing to make, nothing written.
  BladeLoft loft;
  if (!RunCommand(m_window, {.Command = [&] { loft = Loft(); }}))
    return;
  const QString path =
      AskFileName(m_window, rotor ? FileQuestion::RotorStl : FileQuestion::BladeStl,
                  rotor ? QStringLiteral("rotor.stl") : QStringLiteral("kanat.stl"));
  if (path.isEmpty())
    return;
  RunCommand(m_window, {.Command = [&] {
               const TriangleMesh mesh =
                   rotor ? RotorMesh(loft, m_window->Design().BladeCount) : BladeMesh(loft);
               const std::string bytes =
                   BinaryStl(mesh, rotor ? "Esintar rotor, mm" : "Esintar blade, mm");
               WriteTextAtomically(path, bytes, [&](const QString &reason) {
                 return FileNotWrittenText(path, reason);
               });
             }});
}

void BladeMaker::SaveBladeStep() {
  BladeLoft loft;
  // The loft is filled through a reference, so it may be used only once RunCommand has returned
  // true.
  if (!RunCommand(m_window, {.Command = [&] { loft = Loft(); }}))
    return;
  const QString path = AskFileName(m_window, FileQuestion::BladeStep, QStringLiteral("kanat.step"));
  if (path.isEmpty())
    return;
  RunCommand(m_window, {.Command = [&] {
               const std::string text = OnDemand().BladeStepText(loft);
               WriteTextAtomically(path, text, [&](const QString &reason) {
                 return FileNotWrittenText(path, reason);
               });
             }});
}

void BladeMaker::SaveCarvingCsv() {
  BladeLoft loft;
  if (!RunCommand(m_window, {.Command = [&] { loft = Loft(); }}))
    return;
  const QString path =
      AskFileName(m_window, FileQuestion::CarvingCsv, QStringLiteral("oyma-tablosu.csv"));
  if (path.isEmpty())
    return;
  RunCommand(m_window, {.Command = [&] {
               // The table is worked out from the loft, so it follows the same stacking axis and
               // root diameter as the STL and STEP files.
               SaveTextFile(path, CarvingCsv(CarvingOf(loft), DecimalSeparator()));
             }});
}

int BladeMaker::BladeCount() const { return m_window->Design().BladeCount; }

void BladeMaker::ShowView() {
  // The QPointer turns null by itself when the view is destroyed, so the next call makes a new
  // one; otherwise the one at hand is used again.
  if (!m_view) {
    // A window of its own, owned by the main window, so that it closes with it.
    if (!RunCommand(m_window,
                    {.Command = [this] { m_view = OnDemand().MakeBladeView(*this, m_window); }}))
      return;
    // The lambda holds a plain pointer to the view. The view is also the context object of both
    // connections, so Qt drops them when it is destroyed and the pointer is not used after that.
    // Connecting only where the view is made keeps one design change from refreshing it several
    // times.
    const auto refresh = [view = m_view.data()] { OnDemand().RefreshBladeView(*view); };
    connect(m_window, &TForm1::DesignChanged, m_view, refresh);
    connect(m_window, &TForm1::AirfoilChanged, m_view, refresh);
  }
  // A view that was just made and one that was already open both pass here, so what is raised
  // shows the design of this moment.
  OnDemand().RefreshBladeView(*m_view);
  m_view->show();
  m_view->raise();
  m_view->activateWindow();
}

} // namespace esintar
