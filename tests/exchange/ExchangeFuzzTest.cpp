// The XML, OpenLyrics and chord sheet readers on damaged input: every mutation ends in songs or
// a message, never a crash or a hang.
#include "exchange/ChordSheet.h"
#include "exchange/OpenLyrics.h"
#include "exchange/XmlSongDatabase.h"
#include "exchange/XmlSongExport.h"
#include "exchange/XmlSongImport.h"
#include "platform/StringTable.h"
#include "platform/XmlWriter.h"
#include "settings/LanguageTable.h"
#include "support/Mutations.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// Returns raw bytes rather than decoded text, so the mutations below damage the encoding as well
// as the markup.
QByteArray fixture(const QString& name) {
    QFile file(QString(qgetenv("LYRAVOX_SOURCE_DIR")) + "/tests/exchange/fixtures/" + name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    return file.readAll();
}

TEST(ExchangeFuzz, DamagedFilesGiveSongsOrAMessage) {
    const auto language = installBuiltInLanguage("English");
    // A row of 19 cells whose name holds an ampersand and a CDATA end marker, and whose text holds
    // a label, a chord and CRLF breaks. The exported XML must therefore escape in several ways
    // before it is damaged.
    QStringList song(19);
    song[1] = "Píseň & ]]>";
    song[8] = "<Label:1>[Am]Text\r\n.\r\n";
    const QByteArray xml =
        XmlSongExport::document(XmlSongDatabase::tableOf({song, song}), {1, 2}, {}).toUtf8();
    // The inserted tokens aim at the parser: tags, CDATA boundaries, entity references, an
    // internal DTD that declares an entity, and a lone UTF-8 lead byte.
    const QList<QByteArray> tokens{
        "<song>", "</song>", "<![CDATA[", "]]>", "&amp;", "&", "<!DOCTYPE r [<!ENTITY e \"x\">]>",
        "&e;",    "<",       "\xC3"};
    // A fixed seed makes every run produce the same mutations, so an iteration number printed on
    // failure points to a case that can be repeated.
    QRandomGenerator random(27);
    for (int i = 0; i < 400; ++i) {
        const QByteArray bytes = mutated(random, xml, 0, tokens);
        const std::optional<QString> text = XmlSongImport::decode(bytes);
        // Bytes that decode refuses are skipped. Text that does decode must give songs or an
        // error, both with and without the repairing pass.
        if (!text)
            continue;
        const XmlImportResult plain = XmlSongImport::readText(*text, {}, false);
        EXPECT_TRUE(plain.parsed || !plain.error.isEmpty()) << i;
        const XmlImportResult repaired = XmlSongImport::readText(*text, {}, true);
        EXPECT_TRUE(repaired.parsed || !repaired.error.isEmpty()) << i;
    }
    const QByteArray lyrics = fixture("ol-08.xml");
    for (int i = 0; i < 400; ++i) {
        QString error;
        const auto read = OpenLyrics::read(mutated(random, lyrics, 0, tokens), {}, &error);
        EXPECT_TRUE(read || !error.isEmpty()) << i;
    }
    const QByteArray sheet = fixture("sheet-cz.txt");
    // readSong has no error channel, so this loop passes as long as every call returns.
    for (int i = 0; i < 400; ++i)
        ChordSheet::readSong(QString::fromUtf8(mutated(random, sheet, 0, {"\t", "\n", "Am "})),
                             "x");
}

} // namespace
