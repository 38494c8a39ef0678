#include "shell/common/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace esintar {

bool InstallQtTranslations(const QLocale &language) {
  static QTranslator *installed = nullptr;
  if (installed)
    QCoreApplication::removeTranslator(installed);
  auto *translator = new QTranslator(QCoreApplication::instance());
  // Only the base catalogue: the widgets' dialogs and buttons are there, and
  // the other catalogues would be read at every start for nothing.
  if (!translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    delete installed;
    installed = nullptr;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  delete installed;
  installed = translator;
  return true;
}

} // namespace esintar
