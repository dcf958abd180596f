// Feeds thousands of deterministic mutations of valid files to the grid reader: every one must
// end in a table or an error that names the file and offset, never in a crash or a hang.
#include "database/GridFixtures.h"
#include "database/GridReader.h"
#include "database/SampleTables.h"
#include "database/SongDatabase.h"

#include <QtEndian>
#include <gtest/gtest.h>
#include <random>

namespace {

class Mutator {
public:
    explicit Mutator(quint32 seed) : m_random(seed) {}

    QByteArray mutate(QByteArray bytes) {
        const int steps = pick(1, 3);
        for (int i = 0; i < steps && !bytes.isEmpty(); ++i)
            mutateOnce(bytes);
        return bytes;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    qsizetype position(const QByteArray& bytes) { return pick(0, int(bytes.size()) - 1); }

    void mutateOnce(QByteArray& bytes) {
        switch (pick(0, 5)) {
        case 0: // bit flip
            bytes[position(bytes)] ^= char(1 << pick(0, 7));
            break;
        case 1: // truncation
            bytes.truncate(position(bytes));
            break;
        case 2: { // inserted bytes
            QByteArray inserted;
            for (int n = pick(1, 8); n > 0; --n)
                inserted += char(pick(0, 255));
            bytes.insert(position(bytes), inserted);
            break;
        }
        case 3: // deleted bytes
            bytes.remove(position(bytes), pick(1, 16));
            break;
        case 4: { // a hostile 32-bit length or count
            const qint32 values[] = {0,
                                     1,
                                     -1,
                                     0x7FFFFFFF,
                                     qint32(0x80000000),
                                     0x40000000,
                                     qint32(bytes.size()),
                                     pick(0, 1 << 20)};
            const qsizetype at = position(bytes);
            if (at + 4 <= bytes.size())
                qToLittleEndian<qint32>(values[pick(0, 7)], bytes.data() + at);
            break;
        }
        case 5: // a value type byte, known or not
            bytes[position(bytes)] = char(pick(0, 25));
            break;
        }
    }

    std::mt19937 m_random;
};

void fuzz(const QByteArray& valid, quint32 seed, int rounds) {
    Mutator mutator(seed);
    int failures = 0;
    for (int round = 0; round < rounds; ++round) {
        const QByteArray bytes = mutator.mutate(valid);
        StringTable table;
        QString error;
        if (GridReader::read(bytes, QStringLiteral("fuzz.db2"), &table, &error)) {
            ASSERT_LE(qint64(table.columnCount()) * table.rowCount(), bytes.size()) << round;
        } else {
            ++failures;
            ASSERT_TRUE(error.startsWith("Error reading file fuzz.db2 at offset "))
                << round << ": " << qPrintable(error);
        }
    }
    EXPECT_GT(failures, rounds / 4); // the mutations really damage the files
}

} // namespace

TEST(LoaderFuzz, MutatedSongDatabasesNeverCrashTheReader) {
    fuzz(SongDatabase::encode(sampleSongs()), 20240611, 4000);
}

TEST(LoaderFuzz, MutatedFormattedGridsNeverCrashTheReader) {
    fuzz(formattedGrid(), 7, 3000);
}
