/*
 * Makes Qt controls as children of a sheet, names them and puts them at fixed pixels, without a
 * layout. The sheet owns what is made and deletes it, so a returned pointer is good only while the
 * sheet lives. Object names are read as Latin-1 and captions as UTF-8, so Turkish letters belong
 * in captions alone.
 */
#include "shell/common/sheet_controls.h"

#include "shell/common/image_control.h"
#include "shell/common/window_font.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include <limits>

namespace esintar {

void HoldWholeText(QLineEdit *edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

void AddLabels(QWidget *sheet, std::initializer_list<LabelPlace> labels) {
  for (const LabelPlace &place : labels) {
    auto *label = new QLabel(QString::fromUtf8(place.caption), sheet);
    label->setObjectName(QString::fromLatin1(place.name));
    label->move(place.left, place.top);
    // Sized once, from the caption in the font inherited at this moment, so the sheet's font must
    // be set before.
    label->adjustSize();
  }
}

QLineEdit *AddEdit(QWidget *sheet, const char *name, QRect place, const QString &text,
                   bool largeFont) {
  auto *edit = new QLineEdit(text, sheet);
  edit->setObjectName(QString::fromLatin1(name));
  HoldWholeText(edit);
  if (largeFont)
    edit->setFont(WindowFont(19));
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
  // Qt makes buttons inside a dialog auto-default, and Enter would then press them.
  button->setAutoDefault(false);
  return button;
}

QScrollBar *AddScrollBar(QWidget *sheet, const char *name, QRect place, int minimum, int maximum,
                         int position) {
  auto *bar = new QScrollBar(Qt::Horizontal, sheet);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setGeometry(place);
  // The range comes before the value, which Qt clips to the range in force: -10 set first would
  // become 0.
  bar->setRange(minimum, maximum);
  bar->setSingleStep(1);
  bar->setPageStep(1);
  bar->setValue(position);
  return bar;
}

ImageControl *AddImage(QWidget *sheet, const char *name, const Surface &surface, int left,
                       int top) {
  auto *image = new ImageControl(surface, sheet);
  image->setObjectName(QString::fromLatin1(name));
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

} // namespace esintar
