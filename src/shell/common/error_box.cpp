/*
 * Shows a failure or a notice in a modal message box titled after the running program. The text
 * comes in as UTF-8, gets a closing full stop where WithFullStop adds one, and is set as plain
 * text.
 */
#include "shell/common/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <memory>

namespace esintar {

QString ApplicationTitle(const QString &programPath) {
  // Without a '/', lastIndexOf gives -1 and the whole name is kept. "/opt/ROTOR.bin" becomes
  // "ROTOR.bin", then "ROTOR", then "Rotor".
  QString name = programPath.mid(programPath.lastIndexOf(u'/') + 1);
  const qsizetype dot = name.indexOf(u'.');
  if (dot >= 0)
    name.truncate(dot);
  if (name.isEmpty())
    return name;
  return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle() { return ApplicationTitle(QCoreApplication::applicationFilePath()); }

QString WithFullStop(const QString &text) {
  // Compared by character code: '.' is 46, so an ending '!' (33) or ')' (41) stays, while a letter
  // or digit gets the stop.
  if (text.isEmpty() || text.back().unicode() <= u'.')
    return text;
  return text + u'.';
}

QMessageBox *MakeErrorBox(QWidget *parent, std::string_view text) {
  const QString message =
      WithFullStop(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
  auto *box =
      new QMessageBox(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok, parent);
  box->setObjectName(QStringLiteral("ErrorBox"));
  // An error text can quote a file or a field: shown as written, never as
  // rich text that would load the images or files it names.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void ShowErrorBox(QWidget *parent, std::string_view text) {
  // Deleted on return, so closed boxes do not pile up among the parent's children.
  const std::unique_ptr<QMessageBox> box(MakeErrorBox(parent, text));
  box->exec();
}

void ShowNoticeBox(QWidget *parent, std::string_view text) {
  QMessageBox box(QMessageBox::Information, ApplicationTitle(),
                  WithFullStop(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

} // namespace esintar
