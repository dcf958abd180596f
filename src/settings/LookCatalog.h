#pragma once
// The look files of the folder LYRAVOX/ and the current look named by "Zpevnik" in the
// settings file: listing, first-run creation, new looks, choosing and removing.

#include <QString>
#include <QStringList>
#include <optional>

namespace LookCatalog {
inline constexpr char CurrentKey[] = "Zpevnik";
inline constexpr char DefaultLook[] = "Default.zp";

// The current look's file name from the settings file.
QString currentLook();
void setCurrentLook(const QString& fileName);

// The "*.zp" files of the folder, sorted by name without regard to case.
QStringList lookFiles();
bool exists(const QString& fileName);
} // namespace LookCatalog

// Makes sure the current look exists and returns its file name: the first look of the folder
// when it is missing, or the six built-in looks created on first run (the new current look is
// written to the settings file).
QString KontrolaVzhledu(const QString& lookFile);

// The look chooser's content: names without ".zp" and the index to select (first entry when
// the current look is not listed, -1 when there is none). An empty folder is filled first.
struct LookChoice {
    QStringList names;
    int current = -1;
    QString currentFile; // the current look after the check
};
LookChoice ListVzhledu(const QString& currentLookFile);

// Asks for a name and creates the look file from the built-in look "ZP1"; on success it is
// the current look and its file name is returned.
std::optional<QString> NovyVzhled();

// The chooser's change: makes an existing look current (true), or shows that it is missing.
bool chooseLook(const QString& name);

// Deletes a look file after asking; refuses the current look. True when deleted.
bool removeLook(const QString& fileName, const QString& currentLookFile);

// Which look a song is shown in (decided before every rendering).
struct SongLook {
    QString file;         // the look file to load
    bool ownLook = false; // the song's own look: the chooser is disabled
    QString message;      // text 100001626 when the song's own look is missing
};
SongLook lookForSong(const QString& songLookColumn, const QString& currentLookFile);

// The refresh action: true when the current look exists, otherwise shows text 100001363.
bool canRefreshLookList(const QString& currentLookFile);
