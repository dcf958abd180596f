// The chord list of a rendered song and the chord pictures inside it: order, marks left out,
// hidden chords, rows, the reduction and the picture place, with a dictionary double whose
// pictures say which chord they show.
#include "RenderFixture.h"
#include "view/ChordList.h"
#include "view/SongChordPictures.h"

#include <QPainter>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

namespace {

QList<ChordPosition> chordTable(const QStringList& written) {
    QList<ChordPosition> chords;
    for (const QString& w : written)
        chords.append({w, -1, -1, w});
    return chords;
}

// A dictionary whose diagrams are plain pictures of a known size; each picture remembers the
// chord it was asked for.
class DiagramsDouble : public ChordDiagramSource {
public:
    ChordDiagramPicture diagram(const QString& name, bool big, const QColor& background,
                                bool removeIndex) override {
        requests.append(name);
        lastBackground = background;
        lastRemoveIndex = removeIndex;
        QImage image(big ? 200 : 79, big ? 300 : 105, QImage::Format_RGB32);
        image.fill(background);
        image.setText("chord", name);
        return {image, hidden.contains(name)};
    }
    QStringList requests;
    QStringList hidden;
    QColor lastBackground;
    bool lastRemoveIndex = false;
};

// The pictures of a document: per block, the shown widths and the chords they were made for.
struct PictureRow {
    int block;
    QStringList chords;
    QList<qreal> widths;
};
QList<PictureRow> pictureRows(const QTextDocument& document) {
    QList<PictureRow> rows;
    for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
        PictureRow row{b.blockNumber(), {}, {}};
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            const QImage picture =
                document.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>();
            for (int i = 0; i < it.fragment().length(); ++i) {
                row.chords.append(picture.text("chord"));
                row.widths.append(image.width());
            }
        }
        if (!row.chords.isEmpty())
            rows.append(row);
    }
    return rows;
}

} // namespace

TEST(ChordList, OrderAndMarksLeftOut) {
    using ChordList::Order;
    struct Case {
        const char* what;
        QStringList written;
        Order order;
        QStringList expected;
    };
    const Case cases[] = {
        {"alphabetical, duplicates once",
         {"[G]", "[Emi]", "[C]", "[D]", "[G]"},
         Order::Alphabetical,
         {"[C]", "[D]", "[Emi]", "[G]"}},
        {"by root, same order",
         {"[G]", "[Emi]", "[C]", "[D]", "[G]"},
         Order::ByRoot,
         {"[C]", "[D]", "[Emi]", "[G]"}},
        {"alphabetical", {"[H7]", "[C]", "[Ami]"}, Order::Alphabetical, {"[Ami]", "[C]", "[H7]"}},
        {"by root", {"[H7]", "[C]", "[Ami]"}, Order::ByRoot, {"[C]", "[Ami]", "[H7]"}},
        // A chord beginning with none of the roots drops out of the root order.
        {"by root, lower case drops out", {"[ami]", "[G]"}, Order::ByRoot, {"[G]"}},
        {"case ignored when sorting and merging",
         {"[ami]", "[Ami]", "[G]"},
         Order::Alphabetical,
         {"[ami]", "[G]"}},
        // Blank and non-chord marks never stand in the list, wherever they sort.
        {"marks left out",
         {"[(]", "[)]", "[-]", "[]", "[ ]", "[      ]", "[ , ]", "[,]", "[ ,]", "[A]"},
         Order::Alphabetical,
         {"[A]"}},
        {"commas removed", {"[A,]", "[A]", "[E,]"}, Order::Alphabetical, {"[A]", "[E]"}},
        {"commas removed, by root", {"[A,]", "[A]", "[E,]"}, Order::ByRoot, {"[E]", "[A]"}},
        {"no chords", {}, Order::Alphabetical, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ChordList::build(chordTable(c.written), c.order), c.expected);
    }
    // By root, "C" takes the "C#" chords, in alphabetical order among them (as the locale
    // sorts "#"), and the "Db" chords come before the "D" chords.
    const QStringList cChords =
        ChordList::build(chordTable({"[Cmaj7]", "[C#mi]", "[C]"}), Order::Alphabetical);
    EXPECT_EQ(
        ChordList::build(chordTable({"[D]", "[C#mi]", "[Db]", "[Cmaj7]", "[C]"}), Order::ByRoot),
        cChords + QStringList({"[Db]", "[D]"}));
}

TEST(ChordPictureRows, RowsOfKPicturesAtTheirReducedSize) {
    QTextDocument document;
    document.setPlainText("before\nPLACE\nafter");
    QList<QImage> pictures;
    for (int i = 0; i < 7; ++i) {
        QImage image(210, 300, QImage::Format_RGB32);
        image.fill(Qt::white);
        image.setText("chord", QString::number(i));
        pictures.append(image);
    }
    ChordPictureRows::insert(document, document.find("PLACE").selectionStart(), pictures, 2, 3);
    const QList<PictureRow> rows = pictureRows(document);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].chords, QStringList({"0", "1", "2"}));
    EXPECT_EQ(rows[1].chords, QStringList({"3", "4", "5"}));
    EXPECT_EQ(rows[2].chords, QStringList({"6"}));
    EXPECT_EQ(rows[0].block, 1);
    EXPECT_EQ(rows[0].widths, QList<qreal>({105, 105, 105}));
    // The place's text follows the last picture; the lines around it are untouched.
    EXPECT_EQ(document.findBlockByNumber(3).text(),
              QString(QChar::ObjectReplacementCharacter) + "PLACE");
    EXPECT_EQ(document.firstBlock().text(), "before");
    EXPECT_EQ(document.lastBlock().text(), "after");
}

class SongChordPicturesTest : public RenderFixture {
protected:
    SongChordPicturesTest() {
        setCheck(20, true);
        setValue("DeleniObrazkuPo", "9"); // 10 a row
        setValue("ZmenaDPIObrazku", "0");
        input.chordPictures = &pictures;
    }
    DiagramsDouble diagrams;
    SongChordPictures pictures{diagrams, {}};
};

TEST_F(SongChordPicturesTest, PicturesStandAtThePicturePlaceInListOrder) {
    // Twelve chords: the eleventh picture follows the tenth, across the row break.
    QStringList chords = {"[C]", "[D]",   "[E]",   "[F]",   "[G]",   "[A]",
                          "[H]", "[Cmi]", "[Dmi]", "[Emi]", "[Fmi]", "[Gmi]"};
    render({"Intro", "---PictureChord---", chords.join(" x ") + " end"});
    QStringList expected = ChordList::build(chordTable(chords), ChordList::Order::Alphabetical);
    EXPECT_EQ(pictures.chordList(), expected);
    for (QString& item : expected)
        item = item.mid(1, item.size() - 2);
    EXPECT_EQ(diagrams.requests, expected);

    const QList<PictureRow> rows = pictureRows(*result.document);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].chords + rows[1].chords, expected);
    EXPECT_EQ(rows[0].chords.size(), 10);
    // The marker is gone and the pictures stand right after the line before it.
    EXPECT_EQ(block(rows[0].block - 1).text(), "Intro");
    EXPECT_FALSE(result.document->toPlainText().contains("PictureChord"));
    // Small pictures as wide as the captured window, on the song view's background.
    EXPECT_EQ(rows[0].widths.first(), SongChordPictures::pictureWidth(false));
    EXPECT_EQ(diagrams.lastBackground, toQColor(input.look.color("Color2Color")));
}

TEST_F(SongChordPicturesTest, LookSwitchesAndHiddenChords) {
    const QStringList song = {"[G]Sun [C{2}]shine [D]day [(]"};
    diagrams.hidden = {"C{2}"};

    // Without a picture place of its own the pictures go at the default place, before the
    // lyrics; the hidden chord keeps its list place but gets no picture.
    render(song);
    EXPECT_EQ(pictures.chordList(), QStringList({"[C{2}]", "[D]", "[G]"}));
    QList<PictureRow> rows = pictureRows(*result.document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].chords, QStringList({"D", "G"}));
    EXPECT_EQ(pictures.picturedItems(), QList<int>({1, 2}));
    EXPECT_FALSE(result.document->toPlainText().contains("DefaultZobrazeniAkordu"));

    // "VzdyVsechnyAkordy": hidden chords too. Big pictures, reduced "3x", index off the caption.
    pictures.setOptions({true, std::nullopt});
    setCheck(21, true);
    setCheck(30, true);
    setValue("ZmenaDPIObrazku", "2");
    diagrams.requests.clear();
    render(song);
    rows = pictureRows(*result.document);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].chords, QStringList({"C{2}", "D", "G"}));
    EXPECT_EQ(rows[0].widths.first(), 70); // 210 / 3
    EXPECT_TRUE(diagrams.lastRemoveIndex);

    // Batch rendering: the background of the print run.
    pictures.setOptions({false, QColor(10, 20, 30)});
    render(song);
    EXPECT_EQ(diagrams.lastBackground, QColor(10, 20, 30));

    // `Check20` off: the list only.
    setCheck(20, false);
    render(song);
    EXPECT_EQ(pictures.chordList().size(), 3);
    EXPECT_TRUE(pictureRows(*result.document).isEmpty());

    // `Check10` off: no chords at all, no list.
    setCheck(20, true);
    setCheck(10, false);
    render(song);
    EXPECT_TRUE(pictures.chordList().isEmpty());
    EXPECT_TRUE(pictureRows(*result.document).isEmpty());
}
