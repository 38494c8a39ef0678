// The blade methods beside the described design: the optimum-rotor window
// and the one way a blade it makes enters the main window.

#include "design/redraw.h"
#include "optimum/optimum.h"
#include "shell/common/command_runner.h"
#include "shell/common/image_control.h"
#include "shell/common/on_demand.h"
#include "shell/main/design_sheet.h"
#include "shell/main/form1.h"
#include "shell/main/power_sheet.h"
#include "shell/main/table_sheet.h"

#include <QCheckBox>

namespace esintar {

void TForm1::EnIyiKanat1Click() {
  // Opening the window changes no design: a saved one stays saved.
  const bool saved = !IsModified();
  if (!m_optimumDialog) {
    // A window of its own, owned by the main window, so that it closes with it.
    if (!RunCommand(this,
                    {.Command = [this] { m_optimumDialog = OnDemand().MakeOptimumDialog(this); }}))
      return;
    if (m_optimumSettings)
      OnDemand().ShowOptimumSettings(*m_optimumDialog, *m_optimumSettings);
    WatchForChanges(m_optimumDialog);
  }
  if (saved)
    MarkSaved();
  m_optimumDialog->show();
  m_optimumDialog->raise();
  m_optimumDialog->activateWindow();
}

bool TForm1::TakeBlade(const BladeDesign &blade) {
  // The blade was shaped for the airfoil chosen now, with the polar the
  // design command would shape it with.
  const DesignFields fields = DesignFieldsOfControls();
  const int model = fields.Model;
  BladeDesign record = m_design;
  DesignView view = m_view;
  const bool finished =
      RunCommand(this, {.Command = [&] {
                   WriteBladeIntoDesign(blade, record, view.Table);
                   record.Polar = DesignPolar(fields);
                   RedrawDesign(record, record.Polar, view,
                                model == kOwnDesign && m_own ? &m_own->Coordinates : nullptr);
                   if (model > kFlatPlate)
                     view.AnalysisSheetsEnabled = true;
                 }});
  if (!finished)
    return false;
  m_design = record;
  m_view = view;
  m_designedModel = model;
  // The next "Hesapla ve Göster" keeps the blade, as it keeps an edited one.
  TabSheet1->CheckBox5->setChecked(false);
  TabSheet1->CheckBox6->setChecked(false);
  ShowDesignView();
  for (QWidget *image :
       {static_cast<QWidget *>(TabSheet1->Image1), static_cast<QWidget *>(TabSheet1->Image2),
        static_cast<QWidget *>(TabSheet1->Image3)})
    image->update();
  m_tips.DesignDrawn(model, m_design);
  emit DesignChanged();
  return true;
}

} // namespace esintar
