#pragma once
// Songs and the English texts for the print tests.

#include "PdfReaders.h"
#include "database/SongDatabase.h"
#include "print/BookCollector.h"
#include "print/PageSetup.h"
#include "print/PrintJob.h"
#include "settings/LanguageTable.h"
#include "view/RenderLooks.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

inline QStringList songRecord(int id, const QString& name, const QStringList& lines,
                              const QString& capo = {}) {
    QStringList record(SongColumnCount, QString());
    record[column(SongColumn::Id)] = QString::number(id);
    record[column(SongColumn::Name)] = name;
    record[column(SongColumn::Artist)] = "Band";
    record[column(SongColumn::Capo)] = capo;
    record[column(SongColumn::DB)] = lines.join("\r\n");
    return record;
}

// A verse of `lines` lines with chords above the lyrics.
inline QStringList verse(int lines) {
    QStringList text;
    for (int i = 0; i < lines; ++i)
        text << QStringLiteral("[C]Line %1 of the [G7]song goes [Ami]on").arg(i + 1);
    return text;
}

class EnglishTexts {
public:
    EnglishTexts()
        : table(installBuiltInLanguage("ENGLISH")) {}
    std::unique_ptr<LanguageTable> table;
};

// A collection that never stops.
class NoHost : public BookCollectorHost {
public:
    void songCollected(int, int) override {}
    bool abortRequested() override { return false; }
};

// Collects `records` in the first built-in look into `job`, with that look's book layout.
inline void loadBookJob(PrintJob& job, const QList<QStringList>& records) {
    BookInput input;
    input.look = *RenderLooks::builtin("ZP1");
    input.setup = PageSetup::fromLook(input.look);
    NoHost host;
    BookCollection book = NacteniRXdoPrint(records, input, host);
    job.layout = BookLayout::fromLook(input.look);
    job.setDocument(std::move(book.document), std::move(book.songKeyList));
}
