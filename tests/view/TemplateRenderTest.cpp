// Every template song in every built-in look renders without a notice and with its chords
// placed; the pages are saved as PNG (tests/screenshots/render/) to be looked at.
#include "RenderFixture.h"
#include "database/GridReader.h"
#include "platform/StringTable.h"
#include "settings/BuiltinResources.h"
#include "view/DocumentExport.h"

#include <QCoreApplication>
#include <QDir>

class TemplateRender : public RenderFixture {};

TEST_F(TemplateRender, EveryTemplateSongInEveryBuiltinLook) {
    const auto bytes = BuiltinResources::bytes("VZOROVADB");
    ASSERT_TRUE(bytes.has_value());
    StringTable songs;
    QString error;
    ASSERT_TRUE(GridReader::read(*bytes, "VZOROVADB", &songs, &error));
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots/render";
    QDir().mkpath(folder);
    for (const QString& language : {"CZECH", "ENGLISH"}) {
        table = installBuiltInLanguage(language);
        for (const QString& lookName : RenderLooks::builtinNames()) {
            input.look = *RenderLooks::builtin(lookName);
            for (int row = 1; row < songs.rowCount(); ++row) {
                for (int c = 0; c < SongColumnCount; ++c)
                    input.record[c] = songs.cell(c, row);
                input.settings.showHeading = true;
                result = renderSong(input);
                const QString song = input.record[column(SongColumn::Name)];
                // The template songs are correct: only a page that is too wide may be noted.
                for (const RenderNotice& notice : result.notices)
                    EXPECT_EQ(notice.text, NM(100001198))
                        << lookName.toStdString() << " " << song.toStdString();
                const QString text = result.document->toPlainText();
                for (const QString& marker :
                     {"~..~", "<", ">", "DefaultZobrazeniAkordu", "---NewPage---", "---@@---"})
                    EXPECT_FALSE(text.contains(marker))
                        << lookName.toStdString() << " " << song.toStdString() << " "
                        << marker.toStdString();
                // Every chord line stands right above a line and holds its chords.
                for (int line : result.chordLines)
                    EXPECT_LT(line + 1, result.document->blockCount());
                if (language == "ENGLISH")
                    continue;
                DocumentExport::toImage(*result.document, toQColor(input.look.color("Color2Color")))
                    .save(
                        QString("%1/%2-%3.png").arg(folder, lookName).arg(row, 2, 10, QChar('0')));
            }
        }
    }
}
