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

QString pinPath() {
    return qEnvironmentVariable("LYRAVOX_SOURCE_DIR", LYRAVOX_SOURCE_FALLBACK) +
           "/tests/view/data/chord_pin.txt";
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
    QFile file(pinPath());
    if (qEnvironmentVariableIntValue("LYRAVOX_WRITE_PIN") == 1) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        GTEST_SKIP() << "pin rewritten";
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pinPath().toStdString();
    const QStringList expected = QString::fromUtf8(file.readAll()).split('\n');
    const QStringList actual = text.split('\n');
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        ASSERT_EQ(actual[i], expected[i]) << "line " << i + 1;
    // The batch holds chords above lyrics, so the pin is not vacuous.
    EXPECT_GT(text.count("  chord "), 100);
}
