// The chord list beside the song view and the chord pictures in the song: shown and hidden by
// its command and button, remembered at close, a chord previewed on a double click, and every
// template song rendered with chord pictures in the chord-picture look (pictures saved in
// tests/screenshots/chordpictures/ to be looked at).
#include "MainWindowControls.h"
#include "MainWindowFixture.h"
#include "chords/ui/ChordsWindow.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "platform/ui/StringGrid.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "view/DocumentExport.h"
#include "view/ui/SongView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QListWidget>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTimer>
#include <QToolButton>

namespace {

// The chord marks of a song text, as written, without blank and non-chord marks.
QSet<QString> chordMarksOf(const QString& songText) {
    QSet<QString> marks;
    static const QRegularExpression mark(QStringLiteral("\\[[^\\[\\]]*\\]"));
    for (const auto& m : mark.globalMatch(songText)) {
        QString text = m.captured(0);
        text.remove(u',');
        if (text.mid(1, text.size() - 2).trimmed().isEmpty() || text == "[(]" || text == "[)]" ||
            text == "[-]")
            continue;
        marks.insert(text);
    }
    return marks;
}

// Chord pictures of a document by row: the shown width of each.
QList<QList<qreal>> pictureRows(const QTextDocument& document) {
    QList<QList<qreal>> rows;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        QList<qreal> row;
        for (auto it = b.begin(); !it.atEnd(); ++it)
            // Chord pictures, not the rating stars.
            if (it.fragment().charFormat().isImageFormat() &&
                it.fragment().charFormat().toImageFormat().name().startsWith("lyravox-chord-"))
                for (int i = 0; i < it.fragment().length(); ++i)
                    row.append(it.fragment().charFormat().toImageFormat().width());
        if (!row.isEmpty())
            rows.append(row);
    }
    return rows;
}

} // namespace

TEST_F(MainWindowTest, ChordListShowsHidesAndPreviewsAChord) {
    start();
    ui().AdvStringGrid1->selectGridRow(2, true);
    EXPECT_TRUE(ui().ListBox1->isHidden()); // hidden until the user shows it
    ASSERT_TRUE(window->speedButton(72)->isEnabled());

    QTest::mouseClick(window->speedButton(72), Qt::LeftButton);
    ASSERT_FALSE(ui().ListBox1->isHidden());
    QStringList items;
    for (int i = 0; i < ui().ListBox1->count(); ++i)
        items.append(ui().ListBox1->item(i)->text());
    const QString songText = window->songTable().cell(column(SongColumn::DB), 2);
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()), chordMarksOf(songText));
    EXPECT_EQ(items.size(), chordMarksOf(songText).size());
    screenshot("chord-list");

    // Another song refills the list.
    ui().AdvStringGrid1->selectGridRow(3, true);
    items.clear();
    for (int i = 0; i < ui().ListBox1->count(); ++i)
        items.append(ui().ListBox1->item(i)->text());
    EXPECT_EQ(QSet<QString>(items.begin(), items.end()),
              chordMarksOf(window->songTable().cell(column(SongColumn::DB), 3)));

    // A double click previews the chord: the chords window in preview mode showing that row.
    ASSERT_GT(ui().ListBox1->count(), 0);
    QListWidgetItem* item = ui().ListBox1->item(0);
    ui().ListBox1->setCurrentItem(item);
    bool previewed = false;
    QString shownName;
    QTimer::singleShot(50, [&] {
        if (QApplication::activeModalWidget() == ui().Form17) {
            previewed = ui().Form17->isPreviewMode();
            const int row = ui().Form17->AdvStringGrid1->currentGridRow();
            shownName = ui().Form17->bank().name(row);
            ui().Form17->close(); // as Esc does
        }
    });
    emit ui().ListBox1->itemDoubleClicked(item);
    EXPECT_TRUE(previewed);
    EXPECT_EQ(shownName.compare(item->text().mid(1, item->text().size() - 2), Qt::CaseInsensitive),
              0)
        << shownName.toStdString();
    EXPECT_FALSE(ui().Form17->isPreviewMode());

    // The command hides the list again; the choice is remembered.
    window->action("Ovladani_Seznam_Akordu")->trigger();
    EXPECT_TRUE(ui().ListBox1->isHidden());
    window->UlozNekteraNastaveni();
    EXPECT_FALSE(
        ReadBoolC(window->settingsPath(), "Nastaveni", "PamatujZobrazeneAkordyOkno", true));
    window->action("Ovladani_Seznam_Akordu")->trigger();
    window->UlozNekteraNastaveni();
    EXPECT_TRUE(
        ReadBoolC(window->settingsPath(), "Nastaveni", "PamatujZobrazeneAkordyOkno", false));
}

TEST_F(MainWindowTest, EveryTemplateSongRendersWithChordPicturesInTheChordPictureLook) {
    start();
    window->resize(1400, 900);
    // The first run writes the built-in chord-picture look as the fourth look file.
    int pictureLook = -1;
    for (int i = 0; i < ui().ComboBox7->count(); ++i)
        if (ui().ComboBox7->itemText(i).endsWith('4'))
            pictureLook = i;
    ASSERT_GE(pictureLook, 0);
    ui().ComboBox7->activated(pictureLook);
    window->ZobrazAkordy();

    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots/chordpictures";
    QDir().mkpath(folder);
    const StringTable& songs = window->songTable();
    int songsWithPictures = 0;
    for (int row = 1; row < songs.rowCount(); ++row) {
        ui().AdvStringGrid1->selectGridRow(row, true);
        const QString name = songs.cell(column(SongColumn::Name), row);
        SCOPED_TRACE(name.toStdString());
        const QSet<QString> marks = chordMarksOf(songs.cell(column(SongColumn::DB), row));
        const QTextDocument& document = *ui().RxRichEdit1->document();
        const QList<QList<qreal>> rows = pictureRows(document);
        int pictures = 0;
        for (const auto& r : rows) {
            pictures += int(r.size());
            // The look: six big pictures a row, shown at half their size.
            EXPECT_LE(r.size(), 6);
            for (qreal width : r)
                EXPECT_EQ(width, 105);
        }
        // Every chord of the song has its picture (no delivered chord is hidden), and the
        // pictures are in the list's number.
        EXPECT_EQ(pictures, ui().ListBox1->count());
        EXPECT_LE(ui().ListBox1->count(), marks.size());
        if (!marks.isEmpty()) {
            EXPECT_GT(pictures, 0);
            ++songsWithPictures;
        }
        DocumentExport::toImage(document, ui().RxRichEdit1->background())
            .save(QString("%1/song-%2.png").arg(folder).arg(row, 2, 10, QChar('0')));
    }
    EXPECT_GT(songsWithPictures, 0);
    ui().AdvStringGrid1->selectGridRow(1, true);
    screenshot("chord-pictures-window");
}
