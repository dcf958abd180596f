#pragma once
// The chord bank of one instrument: its rows in a string table model (row 0 the header, then
// name group, name, fingering with the optional hide mark, base fret), loaded from and saved to
// the instrument's bank file, with the lookups and row edits of the chords window.

#include "chords/ChordInstrument.h"

#include <QString>
#include <memory>

class StringTableModel;

class ChordBank {
public:
    enum Column { GroupColumn = 0, NameColumn = 1, ValueColumn = 2, FretColumn = 3 };

    ChordBank();
    ~ChordBank();

    StringTableModel& model() { return *m_model; }
    const StringTableModel& model() const { return *m_model; }
    const ChordInstrument& instrument() const { return *m_instrument; }
    QString filePath() const { return m_instrument->bankPath(); }

    // Loads the instrument's bank. A missing file is first written from the built-in bank. A
    // damaged file is copied aside as "<file>.bad", reported with its path, and the built-in
    // bank is used in memory without touching the file until the next save. Rows are sorted
    // and the header texts set from the language table. False only when not even the
    // built-in bank could be read.
    bool load(const ChordInstrument& instrument);
    // Loads a built-in bank without any file (command-line tool, tests).
    bool loadBuiltin(const ChordInstrument& instrument);

    // Writes the whole table to the bank file; a failure shows the file-not-written message
    // with the path and returns false.
    bool save();

    // Sorts by group, then name, then fingering: each as text without regard to case.
    void sort();

    int chordCount() const;
    QString name(int row) const;
    QString value(int row) const;
    int baseFret(int row) const;
    bool isHidden(int row) const { return isHiddenValue(value(row)); }

    // The first row whose name, first six fingering characters and base fret equal these,
    // with case (`JdiNaAkord`); -1 when none.
    int findExact(const QString& name, const QString& fingering, int baseFret) const;
    // The first row whose name equals `text` ignoring case, comparing the name column only;
    // -1 when none.
    int findName(const QString& text) const;

    // The save scan: the last row with the same name, fingering and base fret, and the last row
    // with another name but the same fingering and base fret.
    struct Scan {
        int exact = -1;
        int twin = -1;
    };
    Scan scan(const QString& name, const QString& fingering, int baseFret) const;

    // Writes a chord into `row` (-1 appends a row) and returns the row written.
    int writeRow(int row, const QString& name, const QString& fingering, bool hidden, int baseFret);
    void removeRow(int row);

    static bool isHiddenValue(const QString& value) { return value.mid(6, 1) == u"-"; }
    // Names that would unbalance a song text's brackets are refused.
    static bool isAcceptableName(const QString& name);

private:
    bool readBuiltin(const ChordInstrument& instrument);
    void finishLoad();

    std::unique_ptr<StringTableModel> m_model;
    const ChordInstrument* m_instrument;
};

// `UpravaAkordView`: "Cm" -> "Cmi" and the same for the other roots of the key box; every
// other name is returned unchanged (an exact, case-sensitive comparison).
QString UpravaAkordView(const QString& name);
