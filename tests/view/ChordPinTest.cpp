// Pins the result of chords above the lyrics for a batch of songs: every block's text and tab
// stops and every chord's line and x, as recorded in tests/view/data/chord_pin.txt. The
// renderer's speed work must not move a chord; LYRAVOX_WRITE_PIN=1 rewrites the file after an
// intended change.
#include "RenderFixture.h"
#include "database/GridReader.h"
#include "platform/StringTable.h"
#include "settings/BuiltinResources.h"

#include <QFile>
#include <QTextBlock>

namespace {

QStringList batch() {
    StringTable songs;
    QString error;
    GridReader::read(*BuiltinResources::bytes("VZOROVADB"), "VZOROVADB", &songs, &error);
    QStringList texts;
    for (int row = 1; row < songs.rowCount(); ++row)
        texts.append(songs.cell(column(SongColumn::DB), row));
    // Chords that touch (separators), chord indices, a mark running into the next line,
    // chords at the line ends, centred and labelled lines.
    texts.append(QStringList{"[Cmaj7]x[Gsus4]y[Ami]z", "[C{1}]Ráno [G{2}]když[D]",
                             "před [Ami]konec [E", "7]dál [F]a [G]", "<Label:R>[C]ref[G]rén",
                             "<Center:[D]uprostřed [A]řádku>", "[C][G][Ami]tři"}
                     .join("\r\n"));
    return texts;
}

// Compares the digest with the recorded pin file (LYRAVOX_WRITE_PIN=1 rewrites it).
void comparePin(const QString& text, const QString& name) {
    QFile file(qEnvironmentVariable("LYRAVOX_SOURCE_DIR", LYRAVOX_SOURCE_FALLBACK) +
               "/tests/view/data/" + name);
    if (qEnvironmentVariableIntValue("LYRAVOX_WRITE_PIN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        GTEST_SKIP() << "pin rewritten";
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList actual = text.split('\n');
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
}

} // namespace

class ChordPin : public RenderFixture {};

TEST_F(ChordPin, ChordsOfABatchStayWhereTheyWere) {
    QStringList digest;
    const QStringList songs = batch();
    for (const bool indexOff : {false, true}) {
        setCheck(30, indexOff);
        for (qsizetype s = 0; s < songs.size(); ++s) {
            render(songs[s].split("\r\n"));
            digest << QString("song %1 check30 %2").arg(s).arg(indexOff);
            for (QTextBlock b = result.document->begin(); b.isValid(); b = b.next()) {
                QString tabs;
                for (const QTextOption::Tab& tab : b.blockFormat().tabPositions())
                    tabs += QString::number(tab.position, 'f', 3) + ' ';
                digest << "  " + b.text() + " | " + tabs;
            }
            for (const ChordPosition& chord : result.chords)
                digest << QString("  chord %1 %2 %3 %4")
                              .arg(chord.shown, chord.written)
                              .arg(chord.line)
                              .arg(chord.x);
        }
    }
    const QString text = digest.join('\n') + '\n';
    comparePin(text, "chord_pin.txt");
    // The batch holds chords above lyrics, so the pin is not vacuous.
    EXPECT_GT(text.count("  chord "), 100);
}

TEST_F(ChordPin, FormatsOfABatchStayAsTheyWere) {
    // Every run of text with its font, colours and raise, with chord backgrounds and brackets
    // on and off, chords above the lyrics and inline, as recorded in chord_format_pin.txt.
    QStringList digest;
    const QStringList songs = batch();
    for (const int variant : {0, 1, 2, 3, 4}) {
        setCheck(10, variant & 1);
        setCheck(11, variant & 2);
        setCheck(2, variant == 4);
        for (qsizetype s = 0; s < songs.size(); ++s) {
            render(songs[s].split("\r\n"));
            digest << QString("song %1 variant %2").arg(s).arg(variant);
            for (QTextBlock b = result.document->begin(); b.isValid(); b = b.next())
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextFragment f = it.fragment();
                    const QTextCharFormat format = f.charFormat();
                    const QFont font = format.font();
                    digest << QString("  %1 | %2 %3 %4 %5 %6 bg %7 raise %8")
                                  .arg(f.text(), font.family())
                                  .arg(font.pointSizeF())
                                  .arg(font.weight())
                                  .arg(font.italic())
                                  .arg(format.foreground().color().name(),
                                       format.hasProperty(QTextFormat::BackgroundBrush)
                                           ? format.background().color().name()
                                           : QString("-"))
                                  .arg(format.baselineOffset());
                }
        }
    }
    comparePin(digest.join('\n') + '\n', "chord_format_pin.txt");
    EXPECT_GT(digest.filter(" bg #").size(), 100) << "chord backgrounds are in the pin";
}
