#pragma once
// The keys of a look file in the order a save writes them, each with its kind, the value read
// when the key is missing and the value that the "Původní" button of its window sets.

#include <QString>
#include <QVector>

namespace LookKeys {

inline constexpr char Section[] = "Zpevnik";
inline constexpr char Marker[] = "KontrolaSouboru";
inline constexpr char MarkerValue[] = "FileOK";

enum class Kind {
    Font,   // stored font text; a missing key keeps the font as it was
    Color,  // colour text
    Flag,   // "1" or "0"
    Number, // integer, kept within [min, max]
    Text,   // free text of at most maxLength characters (0: unlimited)
    Char,   // one character, a blank stored as the word "Mezera"
};

// The window whose "Původní" button resets a key.
enum class ResetBy { None, DisplaySettings, Alignment, Contents };

struct Key {
    QString name;
    Kind kind;
    QString readDefault; // as stored in the file; for fonts, the initial font
    ResetBy resetBy = ResetBy::None;
    QString reset; // as stored; see resetValue for the texts built from language texts
    int min = 0;
    int max = 0;
    int maxLength = 0;
};

// Every key of a look except the marker, in save order.
const QVector<Key>& all();
// The key of that name, or nullptr.
const Key* find(const QString& name);

// The reset value as stored (the capo and MP3-key lines are built from language texts).
QString resetValue(const Key& key);

// "Font1" .. "Font17" (there is no "Font14").
QString font(int number);
// The sixteen font keys in order.
const QVector<QString>& fonts();
// Key names built from a number: "Check7", "Centrovani3", "Promenna05", "BarvaJmeno2", ...
QString check(int number);
QString alignment(int number);
QString variable(int number);
QString colorName(int number);
QString highlightColor(int number); // "Color3ColorBack" .. "Color6ColorBack" for 1..4

// The word stored for a single blank in "Znak".
inline constexpr char Blank[] = "Mezera";

} // namespace LookKeys
