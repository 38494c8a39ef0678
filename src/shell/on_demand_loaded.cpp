// The program's parts made on first use (shell/common/on_demand.h), loaded
// from its module at the first call: beside the program in the build, from
// libexec/esintar where it is installed.

#include "numbers/error.h"
#include "shell/common/on_demand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <dlfcn.h>

namespace esintar {

namespace {

constexpr const char *kModuleName = "libesintar-windows.so";

const OnDemandParts *Load() {
  const QDir programFolder(QCoreApplication::applicationDirPath());
  std::string failure = "not found";
  for (const QString &candidate :
       {programFolder.filePath(QString::fromLatin1(kModuleName)),
        programFolder.filePath(QStringLiteral(ESINTAR_WINDOWS_FROM_BINDIR "/") +
                               QString::fromLatin1(kModuleName))}) {
    if (!QFileInfo(candidate).isFile())
      continue;
    // Every symbol now, so that a module that does not fit fails here,
    // named, rather than later in the middle of a window.
    void *module = dlopen(QFile::encodeName(candidate).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
      failure = dlerror();
      continue;
    }
    using Entry = const OnDemandParts *(*)();
    if (const auto entry = reinterpret_cast<Entry>(dlsym(module, "esintar_on_demand_parts")))
      return entry();
    failure = "no entry";
  }
  throw Error(std::string("Program module ") + kModuleName + " cannot be loaded: " + failure);
}

} // namespace

const OnDemandParts &OnDemand() {
  static const OnDemandParts *parts = nullptr;
  if (!parts)
    parts = Load();
  return *parts;
}

} // namespace esintar
