// The song view widget: shows a rendered song on the look's background, scrolls over it.
#include "view/ui/SongView.h"

#include "database/SongDatabase.h"
#include "settings/LanguageTable.h"
#include "support/Screenshot.h"
#include "view/RenderLooks.h"
#include "view/SongRenderer.h"

#include <QScrollBar>
#include <gtest/gtest.h>

// Forty labelled chord lines, each followed by an empty line, make the song taller than the
// 300-pixel view in both languages.
TEST(SongView, ShowsTheDocumentOnTheLookBackground) {
    for (const QString& language : {"CZECH", "ENGLISH"}) {
        const auto table =
            installBuiltInLanguage(language);
        RenderInput input;
        input.look = *RenderLooks::builtin("ZP4");
        input.record = QStringList(SongColumnCount, QString());
        input.record[column(SongColumn::Name)] = "Ranní káva";
        input.record[column(SongColumn::Artist)] = "Kapela";
        input.record[column(SongColumn::Capo)] = "7"; // the capo sentence in the language
        QStringList text{"", "<Capo>"};
        for (int i = 0; i < 40; ++i)
            text << QString("<Label:%1>[C]Ráno, když je [Ami]venku šero").arg(i) << "";
        input.record[column(SongColumn::DB)] = text.join("\r\n");
        RenderResult result = renderSong(input);

        SongView view;
        view.resize(420, 300);
        view.setBackground(toQColor(input.look.color("Color2Color")));
        // The raw pointer is kept before the move so the view's document can be compared with it
        // once the view owns it.
        QTextDocument* document = result.document.get();
        view.setDocument(std::move(result.document));
        view.show();
        EXPECT_EQ(view.document(), document);
        // Longer than the view: it scrolls, from the top.
        EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
        EXPECT_EQ(view.verticalScrollBar()->value(), 0);
        const QImage shot = view.viewport()->grab().toImage();
        // Two pixels in from the viewport's bottom-right corner, the look's background colour must
        // show.
        EXPECT_EQ(shot.pixelColor(shot.width() - 2, shot.height() - 2),
                  toQColor(input.look.color("Color2Color")));
        saveScreenshot(&view, "song-view-" + language.toLower());
        // After clear() the view holds no document.
        view.clear();
        EXPECT_EQ(view.document(), nullptr);
    }
}
