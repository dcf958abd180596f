#pragma once
// The sentences a built-in look carries in the interface language (capo, recording key,
// contents title, the footer's page word) follow the language: a text that still equals the
// built-in default of another language becomes the default of the language in force, and a
// text the user wrote is kept.

#include <QString>

class LanguageTable;
class Look;

namespace LookLanguage {

// Rewrites the look's language-bound texts that equal their default in `from` into their
// default in `to`. True when something changed.
bool relocalise(Look& look, const LanguageTable& from, const LanguageTable& to);

// Loads the look file, rewrites its texts from every other built-in language into the installed
// one and saves it when something changed.
void relocaliseFile(const QString& fileName);

// Once per change of the interface language: relocalises every look file of the folder and
// remembers the language in the settings file, so that later starts cost one settings read.
void followLanguage(const QString& settingsFile);

} // namespace LookLanguage
