#pragma once
// The main window: the design inputs and charts, the power and torque
// analysis, the results table and the menu, wired to the program's commands.

#include "canvas/surface.h"
#include "design/charts.h"
#include "performance/charts.h"

#include <QMainWindow>

class QAction;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QTabWidget;
class QTableWidget;

namespace esintar {

class ImageControl;
class TForm2;

class TForm1 : public QMainWindow {
  Q_OBJECT

public:
  explicit TForm1(QWidget *parent = nullptr);
  ~TForm1() override;

  /// The About dialog that "Esintar Hakkında" shows.
  void SetAboutDialog(TForm2 *form2) { m_form2 = form2; }

  const BladeDesign &Design() const { return m_design; }
  /// The chosen entry of RadioGroup1: 0 angle of attack, 1 Reynolds number.
  int RadioGroup1ItemIndex() const;

  // The controls, under the program's own names.
  QMenu *Dosya1;
  QAction *asarmoku1, *asarmkaydet1, *k1, *Yardm1, *EsintarHakknda1;
  QTabWidget *PageControl1;
  QWidget *TabSheet1, *TabSheet2, *TabSheet3, *TabSheet4, *TabSheet5;
  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7, *Edit8, *Edit9, *Edit10,
      *Edit11, *Edit12, *Edit13;
  QComboBox *ComboBox1;
  QPushButton *Button1, *Button2, *Button3, *Button4;
  QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6;
  QScrollBar *ScrollBar1, *ScrollBar2, *ScrollBar3;
  QSpinBox *UpDown1, *UpDown2, *UpDown3;
  QGroupBox *RadioGroup1;
  QTableWidget *StringGrid1;
  QLabel *Label36;
  ImageControl *Image1, *Image2, *Image3, *Image4, *Image5, *Image6, *Image7;

  // The event handlers.
  void FormCreate();
  void Button1Click();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void Button2Click();
  void Image4MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void Button4Click();
  void Yardm1Click();

protected:
  void changeEvent(QEvent *event) override;

private:
  void BuildMenu();
  void BuildTabSheet1();
  void BuildTabSheet2();
  void BuildTabSheet3();
  void BuildTabSheet4();
  void BuildTabSheet5();
  void Connect();

  DesignFields DesignFieldsOfControls() const;
  SweepFields SweepFieldsOfControls() const;
  /// The grid's texts into the results table, as the user left them.
  void TakeTableTexts();
  /// What the design command left in the view, onto the widgets.
  void ShowDesignView();

  BladeDesign m_design;
  DesignView m_view;
  Surface m_image4{505, 225};
  Surface m_image5{505, 201};
  Surface m_image6{505, 201};
  Surface m_image7{505, 201};
  QButtonGroup *m_radioGroup1Items = nullptr;
  TForm2 *m_form2 = nullptr;
};

} // namespace esintar
