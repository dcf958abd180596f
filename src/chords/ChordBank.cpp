/*
 * Holds one instrument's chord bank in a StringTableModel, whose row 0 is the header and whose
 * rows from 1 on are chords. load reads the bank file, first creating it from the built-in bank
 * when it is missing and falling back to the built-in bank when the file is damaged; loadBuiltin
 * skips the file entirely. Both finish through finishLoad, which sorts the rows and sets the
 * header texts. The lookups and row edits work on model rows 1 and up, and save writes the whole
 * table back to the instrument's bank path.
 */
#include "chords/ChordBank.h"

#include "database/GridFile.h"
#include "database/GridReader.h"
#include "platform/Messages.h"
#include "platform/StringTableModel.h"
#include "settings/BuiltinResources.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QFile>

// The bank starts on the first instrument so that filePath and instrument have a valid target
// before any load.
ChordBank::ChordBank()
    : m_model(std::make_unique<StringTableModel>()), m_instrument(&ChordInstrument::byIndex(0)) {
    for (int c = 0; c < 4; ++c)
        m_model->setColumnSortStyle(c, StringTableModel::SortStyle::Text);
}

ChordBank::~ChordBank() = default;

// Replaces the model's table only when the built-in bytes exist and parse, so a failed read leaves
// the current rows untouched.
bool ChordBank::readBuiltin(const ChordInstrument& instrument) {
    const auto bytes = BuiltinResources::bytes(instrument.resource);
    StringTable table;
    QString error;
    if (!bytes || !GridReader::read(*bytes, instrument.resource, &table, &error))
        return false;
    m_model->setTable(std::move(table));
    return true;
}

bool ChordBank::loadBuiltin(const ChordInstrument& instrument) {
    m_instrument = &instrument;
    if (!readBuiltin(instrument))
        return false;
    finishLoad();
    return true;
}

bool ChordBank::load(const ChordInstrument& instrument) {
    m_instrument = &instrument;
    const QString path = instrument.bankPath();
    // A missing file is written from the built-in bank first. If that write fails, the message is
    // shown and the file check below fails, so the built-in bank is then read into memory instead.
    if (!QFile::exists(path)) {
        const auto bytes = BuiltinResources::bytes(instrument.resource);
        if (!bytes || !WriteWholeFile(path, *bytes))
            ShowFileNotWritten(path);
    }
    StringTable table;
    QString error;
    // A usable bank needs at least the four columns and two rows: the header plus one chord.
    if (QFile::exists(path) && GridFile::load(path, &table, &error) && table.columnCount() >= 4 &&
        table.rowCount() >= 2) {
        m_model->setTable(std::move(table));
        finishLoad();
        return true;
    }
    if (QFile::exists(path)) {
        // Kept aside so the user's chords are not lost when the next save replaces the file.
        const QString aside = path + QStringLiteral(".bad");
        // The old copy is removed first because QFile::copy does not overwrite an existing file.
        QFile::remove(aside);
        QFile::copy(path, aside);
        SMS(NM(100006102) + u' ' + path);
    }
    if (!readBuiltin(instrument))
        return false;
    finishLoad();
    return true;
}

// Each of the four header cells gets its own language text, numbered consecutively from 100001164.
void ChordBank::finishLoad() {
    sort();
    for (int c = 0; c < 4; ++c)
        m_model->setCell(c, 0, NM(100001164 + c));
}

bool ChordBank::save() {
    QString error;
    if (GridFile::save(filePath(), m_model->table(), &error))
        return true;
    ShowFileNotWritten(filePath());
    return false;
}

void ChordBank::sort() {
    // Stable sorts from the last key to the first.
    for (int c : {ValueColumn, NameColumn, GroupColumn})
        m_model->sortByColumn(c, Qt::AscendingOrder, StringTableModel::SortStyle::Text);
}

int ChordBank::chordCount() const {
    // An empty model gives 0 instead of -1.
    return std::max(0, m_model->gridRowCount() - 1);
}

QString ChordBank::name(int row) const {
    return m_model->cell(NameColumn, row);
}

QString ChordBank::value(int row) const {
    return m_model->cell(ValueColumn, row);
}

int ChordBank::baseFret(int row) const {
    return m_model->cell(FretColumn, row).toInt();
}

int ChordBank::findExact(const QString& chordName, const QString& fingering, int fret) const {
    // Rows start at 1 to skip the header. The comparison is case-sensitive and uses only the first
    // six fingering characters, so a hide mark at position 6 does not stop a match.
    for (int row = 1; row < m_model->gridRowCount(); ++row) {
        if (name(row) == chordName && value(row).left(6) == fingering && baseFret(row) == fret)
            return row;
    }
    return -1;
}

int ChordBank::findName(const QString& text) const {
    for (int row = 1; row < m_model->gridRowCount(); ++row) {
        if (name(row).compare(text, Qt::CaseInsensitive) == 0)
            return row;
    }
    return -1;
}

// Later matches overwrite earlier ones, so both results are the last such row. The base fret is
// compared as text, so a cell holding "05" does not match a fret of 5.
ChordBank::Scan ChordBank::scan(const QString& chordName, const QString& fingering,
                                int fret) const {
    Scan result;
    for (int row = 1; row < m_model->gridRowCount(); ++row) {
        if (value(row).left(6) != fingering ||
            m_model->cell(FretColumn, row) != QString::number(fret))
            continue;
        if (name(row) == chordName)
            result.exact = row;
        else
            result.twin = row;
    }
    return result;
}

int ChordBank::writeRow(int row, const QString& chordName, const QString& fingering, bool hidden,
                        int fret) {
    // Any row outside 1 to the last row, including -1 and the header row 0, appends a new row
    // instead of writing into an existing one.
    if (row < 1 || row >= m_model->gridRowCount())
        row = m_model->appendGridRow();
    // The group column is the name's first character, so "Am7" goes into group "A".
    m_model->setCell(GroupColumn, row, chordName.left(1));
    m_model->setCell(NameColumn, row, chordName);
    // The hide mark is a "-" appended after the fingering, which isHiddenValue reads at position
    // 6.
    m_model->setCell(ValueColumn, row, fingering + (hidden ? QStringLiteral("-") : QString()));
    m_model->setCell(FretColumn, row, QString::number(fret));
    return row;
}

void ChordBank::removeRow(int row) {
    if (row >= 1 && row < m_model->gridRowCount())
        m_model->removeGridRows(row);
}

bool ChordBank::isAcceptableName(const QString& chordName) {
    for (QChar c : chordName) {
        if (c == u'[' || c == u']' || c == u'\n' || c == u'\r')
            return false;
    }
    return true;
}

// Only a root directly followed by "m" changes: "Am" becomes "Ami", while "Am7" and "am" are
// returned unchanged.
QString UpravaAkordView(const QString& name) {
    static const QStringList roots{"C", "C#", "D", "D#", "E", "F", "F#",
                                   "G", "G#", "A", "A#", "B", "H"};
    for (const QString& root : roots) {
        if (name == root + u'm')
            return root + QStringLiteral("mi");
    }
    return name;
}
