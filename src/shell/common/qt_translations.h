#pragma once
// Qt's own texts (the file dialogs' "Look in", "File name", the buttons'
// "Save" and "Cancel") in the user's language, from the translations that
// Debian ships with Qt (qt6-translations-l10n). The program's own texts are
// Turkish whatever the language.

class QLocale;

namespace esintar {

/// Installs Qt's translation of its own texts for the first of `language`'s
/// languages that Qt has one for, and returns whether it found one. A later
/// call replaces what an earlier one installed (and with no translation
/// found, Qt speaks English again). Call it after the application object is
/// made.
bool InstallQtTranslations(const QLocale &language);

} // namespace esintar
