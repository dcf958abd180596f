#pragma once
// Qt's own texts (file, font and colour dialogs, standard buttons) in the interface language:
// the translation "qtbase_cs" or "qtbase_en" from Qt's translation folder, installed with the
// language table.

#include <QString>

namespace QtTranslations {

// The Qt translation file name for a language name of the settings ("Czech", "English", in
// any letter case); empty for a language without one.
QString fileNameFor(const QString& languageName);

// Replaces the Qt translation installed before by the one of `languageName`; an unknown or
// empty name only removes the previous one, and so does English, whose file is empty because
// Qt's own texts are English. Returns whether a translation is installed afterwards.
bool install(const QString& languageName);

} // namespace QtTranslations
