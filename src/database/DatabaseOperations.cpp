/*
 * Helpers over the song StringTable, where row 0 is the header and column 0 holds the song IDs.
 * GetNejvetsiID reads the IDs, SetridID sorts and renumbers them, and tableForSave applies
 * SetridID to a copy. removeDatabase deletes a database file after the user confirms.
 */
#include "database/DatabaseOperations.h"

#include "platform/FolderListing.h"
#include "platform/Messages.h"
#include "platform/StringTable.h"
#include "settings/LanguageTable.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <numeric>

QStringList databaseFiles(const QString& folder) {
    return filesWithExtension(folder, QStringLiteral(".db2"), Qt::CaseSensitive);
}

namespace {

// The cell's number as QString::toInt reads its trimmed text. An ASCII cell still held as the
// bytes read is read from them, so finding the highest ID decodes no cell.
int cellNumber(const StringTable& table, int column, int row) {
    // A char below zero is a byte of 0x80 or above, so only pure-ASCII pending bytes are read
    // directly.
    const QByteArrayView bytes = table.pendingUtf8(column, row);
    if (!bytes.isEmpty() && std::all_of(bytes.begin(), bytes.end(), [](char c) { return c >= 0; }))
        return bytes.trimmed().toInt();
    return QStringView(table.cell(column, row)).trimmed().toInt();
}

} // namespace

int GetNejvetsiID(const StringTable& table) {
    // Starting at 0 means a table without song rows, or with only IDs of 0 or below, gives 0; row
    // 0, the header, is skipped.
    int highest = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        highest = qMax(highest, cellNumber(table, 0, row));
    return highest;
}

void SetridID(StringTable& table, bool sortFirst) {
    if (table.rowCount() < 2 || table.columnCount() < 1)
        return;
    if (sortFirst) {
        std::vector<int> order(size_t(table.rowCount() - 1));
        std::iota(order.begin(), order.end(), 1);
        // The stable sort keeps rows with equal or unreadable IDs (both read as 0) in their old
        // order. For example, IDs "5", "2", "x" become "x", "2", "5", and the loop below then
        // renumbers them 1, 2, 3.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return table.cell(0, a).trimmed().toLongLong() <
                   table.cell(0, b).trimmed().toLongLong();
        });
        // The new table copies the header row and the column widths, so only the song rows change
        // order.
        StringTable sorted(table.columnCount(), table.rowCount());
        for (int c = 0; c < table.columnCount(); ++c) {
            sorted.setCell(c, 0, table.cell(c, 0));
            sorted.setColumnWidth(c, table.columnWidth(c));
        }
        for (size_t i = 0; i < order.size(); ++i)
            for (int c = 0; c < table.columnCount(); ++c)
                sorted.setCell(c, int(i) + 1, table.cell(c, order[i]));
        table = std::move(sorted);
    }
    // With or without sorting, each ID becomes the row's position.
    for (int row = 1; row < table.rowCount(); ++row)
        table.setCell(0, row, QString::number(row));
}

StringTable tableForSave(const StringTable& songs, bool sortById) {
    // Working on a copy leaves the open table's order and IDs unchanged.
    StringTable table = songs;
    SetridID(table, sortById);
    return table;
}

bool removeDatabase(const QString& folder, const QString& fileName, const QString& currentFile) {
    if (fileName.isEmpty())
        return false;
    // The comparison is by file name alone, so the open database is refused before any question is
    // asked.
    if (fileName == currentFile) {
        SMS(NM(100001403));
        return false;
    }
    const QString path = QDir(folder).filePath(fileName);
    if (MujMessageDlg(NM(100001400), NM(100001399) + QDir::toNativeSeparators(path) + u'?',
                      MsgType::Error, MsgButton::Yes | MsgButton::No,
                      MsgResult::Yes) != MsgResult::Yes)
        return false;
    // Returns true only when the path is an existing regular file and its removal succeeded.
    return QFileInfo(path).isFile() && QFile::remove(path);
}
