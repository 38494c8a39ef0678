#pragma once
// The sheet "Kanat Özellikleri": the design inputs, "Hesapla ve Göster" and
// the three design charts.

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace esintar {

class ImageControl;
struct DesignFields;
struct DesignView;

class DesignSheet : public QWidget {
  Q_OBJECT

public:
  /// The sheet (object name "TabSheet1") showing the view's three surfaces,
  /// which must outlive it.
  DesignSheet(const DesignView &view, QWidget *parent);

  /// The texts and choices of this sheet's controls; Gamma is on another sheet.
  void ReadInto(DesignFields &fields) const;

  QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
  QComboBox *ComboBox1;
  QPushButton *Button1;
  QCheckBox *CheckBox5, *CheckBox6;
  ImageControl *Image1, *Image2, *Image3;
};

} // namespace esintar
