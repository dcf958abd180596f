/*
 * Draws the tag reference as a single pixmap and shows it in a label above an OK button. The
 * pixmap is a two-column table: each tag's spelling in a bold monospace font and its language text
 * beside it. Column widths and the row height are measured from the fonts, so the picture fits the
 * installed language's texts.
 */
#include "editor/ui/TagListWindow.h"

#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

// Each tag as written, with the hint text of the editor command that writes it.
struct TagRow {
    // The spelling drawn in the left column.
    const char* tag;
    // Language text number for the right column.
    int text;
};
// Row order here is the order in the picture.
constexpr TagRow tagRows[] = {
    {"[C]", 100050001},
    {"<Label:...>", 100050002},
    {"<Note1:...>", 100050003},
    {"<Note2:...>", 100050004},
    {"<Tab:...>", 100050005},
    {"<HighLight:...>", 100050006},
    {"<$C$>", 100050007},
    {"<Hide:...>", 100050008},
    {"<Color1:...>", 100050009},
    {"<Color2:...>", 100050010},
    {"<Color3:...>", 100050011},
    {"<Color4:...>", 100050012},
    {"C{...}", 100050013},
    {"|: ... :|", 100050014},
    {"---NewPage---", 100050015},
    {"---PictureChord---", 100050016},
    {"<Capo>", 100050017},
    {"<OriginalMP3Key>", 100050018},
    {"---ColorName1---", 100050019},
    {"_____", 100050020},
    {"$VAR01 .. $VAR15", 100050021},
    {"3---@@---4", 100050022},
    {"<Picture:...>", 100050023},
};

} // namespace

QPixmap TForm37::tagListPicture() {
    const QFont tagFont(QStringLiteral("Liberation Mono"), 10, QFont::Bold);
    const QFont textFont(QStringLiteral("Liberation Sans"), 10);
    const QFontMetrics tagMetrics(tagFont);
    const QFontMetrics textMetrics(textFont);
    int tagWidth = 0;
    int textWidth = 0;
    // The widest entry of each column over all rows sets that column's width, so every row lines
    // up.
    for (const TagRow& row : tagRows) {
        tagWidth = qMax(tagWidth, tagMetrics.horizontalAdvance(QString::fromUtf8(row.tag)));
        textWidth = qMax(textWidth, textMetrics.horizontalAdvance(NM(row.text)));
    }
    const int margin = 12;
    const int gap = 24;
    // The taller of the two fonts plus 6 px of padding.
    const int lineHeight = qMax(tagMetrics.height(), textMetrics.height()) + 6;
    const int count = int(std::size(tagRows));
    // A 12 px margin on each side and a 24 px gap between columns; with a 20 px line the 23 rows
    // make the picture 24 + 460 = 484 px high.
    QPixmap picture(margin * 2 + tagWidth + gap + textWidth, margin * 2 + lineHeight * count);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int y = margin;
    for (int i = 0; i < count; ++i) {
        // Every second row is shaded to make long rows easier to follow.
        if (i % 2 == 1)
            painter.fillRect(0, y, picture.width(), lineHeight, QColor(0xEE, 0xF2, 0xF8));
        // Centres the tag font's text vertically in the row; the description uses the same
        // baseline so both columns sit on one line.
        const int baseline = y + (lineHeight + tagMetrics.ascent() - tagMetrics.descent()) / 2;
        painter.setFont(tagFont);
        painter.setPen(QColor(0x20, 0x4A, 0x87));
        painter.drawText(margin, baseline, QString::fromUtf8(tagRows[i].tag));
        painter.setFont(textFont);
        painter.setPen(Qt::black);
        painter.drawText(margin + tagWidth + gap, baseline, NM(tagRows[i].text));
        y += lineHeight;
    }
    return picture;
}

TForm37::TForm37(QWidget* parent) : QDialog(parent) {
    setObjectName("Form37");
    setWindowTitle(NM(100001565));
    Image1 = new QLabel(this);
    Image1->setObjectName("Image1");
    Image1->setPixmap(tagListPicture());
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    // Places the picture above the OK button.
    layOutAboveButton(this, Image1, Button1);
}
