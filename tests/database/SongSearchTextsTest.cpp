// The song list search through kept search texts: the same hits as the chord-free,
// case-insensitive definition, and never a stale text after the table changes, whatever way
// it changed.
#include "database/SongSearchTexts.h"

#include "database/SongDatabase.h"
#include "database/SongSearch.h"
#include "database/TextReplace.h"
#include "platform/StringTable.h"
#include "songtext/SongTextOperations.h"

#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>
#include <string_view>

namespace {

constexpr int Text = column(SongColumn::DB);

// Row 0 is left empty; text r goes in grid row r+1 with id r+1.
StringTable songTexts(const QStringList& texts) {
    StringTable t(SongColumnCount, int(texts.size()) + 1);
    for (int r = 0; r < texts.size(); ++r) {
        t.setCell(0, r + 1, QString::number(r + 1));
        t.setCell(Text, r + 1, texts[r]);
    }
    return t;
}

// Every song row from 1 on, as if the list shows all songs.
QVector<int> allRows(const StringTable& t) {
    QVector<int> rows;
    for (int r = 1; r < t.rowCount(); ++r)
        rows << r;
    return rows;
}

// The rows whose song text holds `needle` by the definition the editor shows hits with.
QVector<int> expectedRows(const StringTable& t, const QString& needle) {
    // The reference: chords are removed by OdeberAkordyZTextu, then QString::contains matches
    // case-insensitively.
    QVector<int> rows;
    for (int r = 1; r < t.rowCount(); ++r)
        if (OdeberAkordyZTextu(t.cell(Text, r)).contains(needle, Qt::CaseInsensitive))
            rows << r;
    return rows;
}

// Every row found by successive searches, with the kept texts or without.
QVector<int> foundRows(const StringTable& t, const QString& needle,
                       SongSearch::SongSearchTexts* texts) {
    // find starts at the beginning (the two zeros) and findNext continues after each hit until an
    // invalid hit ends it. Equality with expectedRows therefore needs at most one hit per row. A
    // null texts searches without kept texts.
    const SongSearch::Field field{SongSearch::Field::SongText, Text};
    const QVector<int> shown = allRows(t);
    QVector<int> rows;
    SongSearch::Hit hit = SongSearch::find(t, shown, needle, field, 0, 0, texts);
    while (hit.isValid()) {
        rows << hit.gridRow;
        hit = SongSearch::findNext(t, shown, needle, field, hit, texts);
    }
    return rows;
}

// Chords in brackets, CR LF breaks, Czech letters in both cases, stray brackets, ß, Œ, a titlecase
// letter, Greek with final and medial sigma, and an empty text.
const QStringList Songs = {
    QStringLiteral("[Am]Žluťoučký [C]kůň úpěl\r\n[G]ďábelské ódy"),
    QStringLiteral("ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"),
    QStringLiteral("Zvon[C]ko[Dmi]hra zní a [E7]zvoní, zvonkohra"),
    QStringLiteral("Příliš [Fis]ŘEŘICHA\r\nČervená řeka, Šťastný den, ŤUK ŤUK"),
    QStringLiteral("[G]Amen, hal[C]le[D]lujah"),
    QStringLiteral("a]b[c d] e [f"),
    QStringLiteral("Straße, STRASSE, Œuvre, ǅungla, ΣΊΣΥΦΟΣ σίσυφος"),
    QString(),
};

TEST(SongSearchTextsTest, KeptAndUnkeptSearchesFindWhatTheChordFreeTextHolds) {
    const StringTable t = songTexts(Songs);
    SongSearch::SongSearchTexts texts;
    const char* needles[] = {
        "žluťoučký",
        "ŽLUŤOUČKÝ KŮŇ",
        "kůň úpěl\r\nďábel",
        "zvonkohra",
        "ZVONKOHRA ZNÍ",
        "ř",
        "Ř",
        "řeřicha",
        "čer",
        "šťastný",
        "ťuk ťuk",
        "ó",
        "ódy",
        "halleluJAH",
        "[C]",
        "C",
        "ab",
        "a e",
        "d] e",
        "straße",
        "œuvre",
        "ǆungla",
        "σίσυφος",
        "ΣΊΣΥΦΟΣ",
        "amen,",
        "y",
        "ŇÚ",
        "dy\r\n",
        "e [f",
    };
    for (int round = 0; round < 2; ++round) { // the second round reads the kept texts
        for (const char* n : needles) {
            const QString needle = QString::fromUtf8(n);
            const QVector<int> expected = expectedRows(t, needle);
            // Each needle must give the reference rows both with the kept texts and without them.
            // The first round fills the kept texts and the second reads them.
            EXPECT_EQ(foundRows(t, needle, &texts), expected) << n;
            EXPECT_EQ(foundRows(t, needle, nullptr), expected) << n;
        }
    }
    // At most one kept text per table row after all these searches.
    EXPECT_LE(texts.size(), t.rowCount());
}

TEST(SongSearchTextsTest, ByteScanAgreesWithAPlainSearchAtEveryPlaceAndLength) {
    // Haystacks long enough for the sixteen-byte steps and their tail; the needle is put at
    // every place, and near-misses differ in the first, a middle or the last byte.
    QRandomGenerator random(7);
    // ASCII letters mixed with multi-byte UTF-8 sequences, so matches can start at varied byte
    // positions.
    const std::string_view letters = "abcab\xc3\xa1\xc4\x8d";
    // Lengths from 1 to 70 span several sixteen-byte steps, each with every possible tail length.
    for (int length = 1; length <= 70; ++length) {
        std::string hay;
        for (int i = 0; i < length; ++i)
            hay += letters[random.bounded(int(letters.size()))];
        for (int k = 1; k <= qMin(length, 20); ++k) {
            for (int at = 0; at + k <= length; ++at) {
                std::string needle = hay.substr(size_t(at), size_t(k));
                // -1 keeps the exact needle; otherwise 'z', which letters never holds, replaces
                // the first, middle or last byte. A single-byte string find decides the expected
                // answer.
                for (int change : {-1, 0, k / 2, k - 1}) {
                    std::string probe = needle;
                    if (change >= 0)
                        probe[size_t(change)] = 'z';
                    EXPECT_EQ(SongSearch::containsBytes(QByteArrayView(hay), QByteArrayView(probe)),
                              hay.find(probe) != std::string::npos)
                        << hay << " / " << probe;
                }
            }
        }
    }
}

TEST(SongSearchTextsTest, AnUnitNeverMatchesInsideAnother) {
    // U+0100 is C4 80 and U+0800 is E0 A0 80; a needle's first byte always starts a unit.
    const StringTable t = songTexts({QStringLiteral("\u0100\u0800x"), QStringLiteral("\u00C0")});
    SongSearch::SongSearchTexts texts;
    for (const QString& needle : {QStringLiteral("\u0080"), QStringLiteral("\u0020"),
                                  QStringLiteral("\u0800x"), QStringLiteral("\u00E0")}) {
        EXPECT_EQ(foundRows(t, needle, &texts), expectedRows(t, needle)) << needle.toStdString();
    }
}

// A plain column (Name) is searched without kept texts and must agree with QString::contains with
// Qt::CaseInsensitive for every row.
TEST(SongSearchTextsTest, OtherCellsAreMatchedAsQtsCaseInsensitiveSearchDoes) {
    constexpr int Name = column(SongColumn::Name);
    const QStringList names = {QStringLiteral("Příliš žluťoučký kůň"),
                               QStringLiteral("ŘEKA"),
                               QStringLiteral("ǅungla"),
                               QStringLiteral("ΣΊΣΥΦΟΣ"),
                               QStringLiteral("Straße"),
                               QStringLiteral("x\U00010400y"),
                               QStringLiteral("\U00010428"),
                               QStringLiteral("a"),
                               QString()};
    StringTable t(SongColumnCount, int(names.size()) + 1);
    for (int r = 0; r < names.size(); ++r)
        t.setCell(Name, r + 1, names[r]);
    const SongSearch::Field field{SongSearch::Field::Column, Name};
    const QVector<int> shown = allRows(t);
    // The needles cover case pairs beyond U+FFFF given as surrogates, a titlecase letter, ß
    // against SS, and a needle longer than any name.
    for (const char* n : {"žluťoučký KŮŇ", "řeka", "Ř", "ǆ", "Ǆ", "σίσυφος", "ΣΊΣ", "STRASSE", "ß",
                          "x", "\U00010428", "\U00010400", "Y", "A", "příliš žluťoučký kůň!"}) {
        const QString needle = QString::fromUtf8(n);
        QVector<int> expected;
        for (int r = 1; r < t.rowCount(); ++r)
            if (t.cell(Name, r).contains(needle, Qt::CaseInsensitive))
                expected << r;
        QVector<int> found;
        SongSearch::Hit hit = SongSearch::find(t, shown, needle, field);
        while (hit.isValid()) {
            found << hit.gridRow;
            hit = SongSearch::findNext(t, shown, needle, field, hit);
        }
        EXPECT_EQ(found, expected) << n;
    }
}

// Why a needle without surrogates may be matched unit by unit: no character beyond U+FFFF
// folds into one below it.
TEST(SongSearchTextsTest, NoCharacterBeyondTheBasicPlaneFoldsIntoIt) {
    // Each code point from U+10000 to U+10FFFF is checked; ASSERT stops at the first one that
    // folds below U+10000.
    for (char32_t c = 0x10000; c <= 0x10FFFF; ++c)
        ASSERT_GE(QChar::toCaseFolded(c), 0x10000u) << std::hex << unsigned(c);
}

// Each way the song table changes, applied after the kept texts were made; the search must
// see the new text.
struct Change {
    // name labels a failure; apply changes the table in place.
    const char* name;
    std::function<void(StringTable&)> apply;
};

TEST(SongSearchTextsTest, EveryChangeOfATextIsSeenByTheNextSearch) {
    QString undoCopy;
    // Changes are applied one after another to the same table, so each one sees what the earlier
    // ones left. The undo step puts back the text the step before saved from row 4.
    const Change changes[] = {
        {"set a cell", [](StringTable& t) { t.setCell(Text, 2, QStringLiteral("nový zvonek")); }},
        {"append to a cell", [](StringTable& t) { t.cellRef(Text, 3) += QStringLiteral(" zvon"); }},
        {"write one letter in place (same length)",
         [](StringTable& t) { t.cellRef(Text, 1)[0] = QLatin1Char('Z'); }},
        {"edit then undo",
         [&undoCopy](StringTable& t) {
             undoCopy = t.cell(Text, 4);
             t.cellRef(Text, 4).replace(QStringLiteral("hal"), QStringLiteral("zvon"));
         }},
        {"the undo itself", [&undoCopy](StringTable& t) { t.setCell(Text, 4, undoCopy); }},
        {"replace in the whole database",
         [](StringTable& t) {
             const TextReplace::Outcome outcome =
                 TextReplace::NahraditVCeleDB(t, QStringLiteral("kůň"), QStringLiteral("zvonek"));
             for (const TextReplace::CellChange& c : outcome.changes)
                 t.setCell(c.column, c.gridRow, c.value);
         }},
        {"import (rows appended)",
         [](StringTable& t) {
             const int at = t.rowCount();
             t.insertRows(at, 2);
             t.setCell(Text, at, QStringLiteral("[C]Zvo[G]nek importovaný"));
             t.setCell(Text, at + 1, QStringLiteral("jiná píseň"));
         }},
        {"rows removed", [](StringTable& t) { t.removeRows(1, 2); }},
        {"sorted",
         [](StringTable& t) {
             // Row 0 stays first and the song rows are reversed.
             QVector<int> order{0};
             for (int r = t.rowCount() - 1; r >= 1; --r)
                 order << r;
             t.permuteRows(order);
         }},
        {"another table loaded",
         [](StringTable& t) {
             t = songTexts({QStringLiteral("zvonek"), QStringLiteral("kůň")});
         }},
        {"cleared", [](StringTable& t) { t.setCell(Text, 1, QString()); }},
    };
    StringTable t = songTexts(Songs);
    SongSearch::SongSearchTexts texts;
    const QStringList needles = {QStringLiteral("zvon"),      QStringLiteral("žluťoučký"),
                                 QStringLiteral("ZLUŤOUČKÝ"), QStringLiteral("hallelujah"),
                                 QStringLiteral("kůň"),       QStringLiteral("zvonek")};
    // These first searches fill the kept texts before any change.
    for (const QString& needle : needles)
        foundRows(t, needle, &texts);
    for (const Change& change : changes) {
        change.apply(t);
        // After each change every needle must give the reference rows again, so no kept text may
        // be stale.
        for (const QString& needle : needles)
            EXPECT_EQ(foundRows(t, needle, &texts), expectedRows(t, needle))
                << change.name << ": " << needle.toStdString();
    }
}

TEST(SongSearchTextsTest, TextsNoLongerInTheTableAreDropped) {
    StringTable t = songTexts(Songs);
    SongSearch::SongSearchTexts texts;
    const QString needle = QStringLiteral("zvon");
    foundRows(t, needle, &texts);
    // Many edits, each keeping an old version alive until it is dropped.
    for (int i = 0; i < 200; ++i) {
        t.setCell(Text, 1 + i % 7, QStringLiteral("zvon %1").arg(i));
        foundRows(t, needle, &texts);
    }
    // 200 edits across rows 1–7 would go past a bound of the row count plus 65, so old versions
    // must be dropped and not piled up.
    EXPECT_LE(texts.size(), t.rowCount() + 64 + 1);
    EXPECT_EQ(foundRows(t, needle, &texts), expectedRows(t, needle));
}

} // namespace

// A pending song text is folded straight from its UTF-8; the bytes are exactly those folded from
// the decoded text.
TEST(SongSearchTextsTest, FoldingFromUtf8GivesTheBytesOfFoldingTheDecodedText) {
    // Surrogate pairs, special case folds, the last two-byte and first three-byte code points,
    // stray brackets, ASCII longer than sixteen bytes, and an empty text.
    const QStringList texts = {
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy, ŽLUŤOUČKÝ KŮŇ"),
        QStringLiteral("[Ami]Sloka [C]první\r\n[G7/H]druhý] řádek [neuzavřená"),
        QStringLiteral("😀 a 𝐀𝐁 (surrogate pairs) 𐐀𐐨 Deseret"),
        QStringLiteral("Straße ß ẞ Œuvre ǅungla ΣΊΣΥΦΟΣ σίσυφος ς K Kelvin K ſ İ ı"),
        QStringLiteral("漢字とかな ߿ ࠀ ￼ \u00A0 \u0130"),
        QString(QChar(0x17F)) + QChar(0x180) + QChar(0x7FF) + QChar(0x800),
        QStringLiteral("]]][[[ ][ x"),
        QStringLiteral("ASCII only, longer than sixteen bytes"),
        QString(),
    };
    // Output buffers reused for every text.
    QByteArray fromUtf16;
    QByteArray fromUtf8;
    for (const QString& text : texts) {
        SongSearch::searchTextOf(text, fromUtf16);
        SongSearch::searchTextOfUtf8(text.toUtf8(), fromUtf8);
        // Compared as spaced hex, so a failure shows the bytes that differ.
        EXPECT_EQ(fromUtf8.toHex(' '), fromUtf16.toHex(' ')) << qPrintable(text);
    }
    // Every code point of one and two bytes, and a sample of longer ones, on its own.
    for (char32_t c = 1; c < 0x11000; c += c < 0x800 ? 1 : 7) {
        if (QChar::isSurrogate(c))
            continue;
        const QString text = QString::fromUcs4(&c, 1);
        SongSearch::searchTextOf(text, fromUtf16);
        SongSearch::searchTextOfUtf8(text.toUtf8(), fromUtf8);
        ASSERT_EQ(fromUtf8, fromUtf16) << "U+" << std::hex << unsigned(c);
    }
}
