#pragma once
// The user's regional settings, from which the program takes its decimal
// separator at start and again whenever a change is announced.

#include <QLocale>

#include <functional>

namespace esintar {

/// The decimal separator of a locale: its decimal symbol when that is a single
/// ASCII character, else '.'.
char DecimalSeparatorOf(const QLocale &locale);

/// The user's regional settings: QLocale::system() unless a source is set.
QLocale RegionalSettings();
/// Replaces where the regional settings come from; an empty function restores
/// QLocale::system(). Qt reads the system locale once on Linux (LC_ALL,
/// LC_NUMERIC, LANG at start), so tests announce a change through this.
void SetRegionalSettingsSource(std::function<QLocale()> source);

/// Sets the separator of the number texts from the regional settings.
void ReadRegionalSettings();

} // namespace esintar
