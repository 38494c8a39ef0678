/*
 * Keeps one replaceable source of the user's locale and reduces its decimal symbol to the single
 * character that number texts use.
 */
#include "shell/common/regional_settings.h"

#include "numbers/numbers.h"

#include <utility>

namespace esintar {

namespace {

std::function<QLocale()> &Source() {
  static std::function<QLocale()> source;
  return source;
}

} // namespace

char DecimalSeparatorOf(const QLocale &locale) {
  const QString symbol = locale.decimalPoint();
  // A comma passes as it is; the Arabic separator U+066B is one character but not ASCII, so it
  // gives '.'.
  if (symbol.size() == 1 && symbol.front().unicode() > u' ' && symbol.front().unicode() < 0x7f)
    return static_cast<char>(symbol.front().unicode());
  return '.';
}

QLocale RegionalSettings() { return Source() ? Source()() : QLocale::system(); }

void SetRegionalSettingsSource(std::function<QLocale()> source) { Source() = std::move(source); }

void ReadRegionalSettings() { SetDecimalSeparator(DecimalSeparatorOf(RegionalSettings())); }

} // namespace esintar
