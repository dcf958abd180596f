#include "view/SongRenderer.h"

#include "database/SongDatabase.h"
#include "database/SongValues.h"
#include "platform/RichText.h"
#include "settings/LanguageTable.h"
#include "settings/LookKeys.h"
#include "songtext/SongMarkup.h"
#include "songtext/SongTextOperations.h"
#include "songtext/TranspositionController.h"
#include "view/ChordPlacement.h"
#include "view/RatingStars.h"
#include "view/RenderContext.h"
#include "view/RenderSources.h"
#include "view/RenderTexts.h"
#include "view/SongLines.h"
#include "view/TagFormatter.h"

#include <QFileInfo>
#include <QTextBlock>
#include <QTextCursor>

namespace {

constexpr auto CS = Qt::CaseSensitive;

// The key box as the transposition needs it during one rendering.
class KeyBox final : public TranspositionHost {
public:
    explicit KeyBox(int index) : m_index(index) {}
    void setKeyBoxNames(const QStringList&) override {}
    int keyBoxIndex() const override { return m_index; }
    void setKeyBoxIndex(int index) override { m_index = index; }
    void setKeyBoxCapoColour(bool) override {}
    void render() override {}

private:
    int m_index;
};

QString cell(const RenderInput& input, SongColumn column) {
    return input.record.value(::column(column));
}

// Steps 5 to 9: the starting lines written into the empty document.
void writeLines(RenderContext& c, const QList<SongLine>& lines, bool bracketsFailed,
                const QString& name, const QString& artist, int stars) {
    QTextDocument& document = c.document;
    const QTextCharFormat base = c.format(1);
    const Qt::Alignment alignment = c.alignmentOf(8);
    QTextCursor cursor(&document);
    const auto block = [&](const SongLine& line) {
        QTextBlockFormat format;
        format.setAlignment(alignment);
        format.setLeftMargin(line.indent);
        if (line.pageBreak)
            format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        if (line.keepWithNext)
            format.setProperty(KeepWithNextProperty, true);
        return format;
    };
    if (bracketsFailed) {
        cursor.setBlockFormat(block(SongLine{}));
        cursor.insertText(name + " - " + artist + " - " + NM(SongTextNotice::Brackets), base);
        return;
    }
    const TColor background = c.input.batchBackground.value_or(c.look.color("Color2Color"));
    const QImage star = RatingStars::starPicture(toQColor(background));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const SongLine& line = lines[i];
        if (i == 0) {
            cursor.setBlockFormat(block(line));
            cursor.setBlockCharFormat(base);
        } else {
            cursor.insertBlock(block(line), base);
        }
        if (line.kind == SongLine::Rating) {
            for (int s = 0; s < stars; ++s)
                RichText::insertImage(cursor, star, QStringLiteral("lyravox-star"));
        } else {
            cursor.insertText(line.text, base);
        }
    }
}

// Removes every `marker` from the line, as a search from its start finds them; false when
// there is none.
bool removeAll(QTextDocument& document, const QTextBlock& block, const QString& marker) {
    const QString text = block.text();
    qsizetype removed = 0;
    for (qsizetype at = text.indexOf(marker); at >= 0;
         at = text.indexOf(marker, at + marker.size())) {
        const qsizetype start = block.position() + at - removed;
        RichText::select(document, start, start + marker.size()).removeSelectedText();
        removed += marker.size();
    }
    return removed > 0;
}

bool isEmptyDocument(const QTextDocument& document) {
    const QString text = document.toPlainText();
    for (const QChar ch : text)
        if (!ch.isSpace())
            return false;
    return true;
}

// Steps 10 to 16: variables, key and capo, the tags, the chords and the chord pictures.
void formatSong(RenderContext& c, RenderResult& result, const QString& songText, int capo) {
    const RenderInput& input = c.input;
    QTextDocument& document = c.document;
    TagFormatter tags(c, result.capoText,
                      ChordNames::keyBoxNames(input.settings.transposition).value(result.mp3Key));
    // Step 10: variables.
    for (int n = 1; n <= SongMarkup::VariableCount; ++n)
        tags.Smaz(SongMarkup::variableName(n), result.look.text(LookKeys::variable(n)));

    // Steps 11 and 12: key, transposition and capo.
    KeyBox keyBox(input.keyBoxIndex);
    TranspositionController transposition(keyBox);
    transposition.setSettings(input.settings.transposition);
    transposition.setMode(input.keyBoxMode);
    result.capoApplied = transposition.showSong(document, capo, input.capoSwitch);
    result.keyBoxIndex = keyBox.keyBoxIndex();
    result.capoCommandEnabled = result.capoApplied;
    if (result.capoApplied)
        tags.Zvirazni(QStringLiteral("<Capo"), QStringLiteral(">"), TagStyle::Capo, false);

    // Step 13: the tags, one pass each.
    for (int n = 1; n <= 4; ++n) {
        const QString placeholder = SongMarkup::colourNamePlaceholder(n);
        tags.Smaz(placeholder, c.check(25) ? result.look.text(LookKeys::colorName(n)) : QString());
    }
    tags.Zvirazni("<Label:", ">", TagStyle::Label, !c.check(5));
    RichText::replaceAll(document, "<Label:", QString(), CS);
    tags.Zvirazni("<SongName:", ">", TagStyle::SongName, !c.check(3));
    tags.Zvirazni("<Artist:", ">", TagStyle::Artist, !c.check(4));
    tags.Zvirazni("<Note1:", ">", TagStyle::Note1, !c.check(6));
    tags.Zvirazni("<Note2:", ">", TagStyle::Note2, !c.check(1));
    tags.Zvirazni("<Tab:", ">", TagStyle::Tab, !c.check(8));
    tags.Zvirazni("<HighLight:", ">", TagStyle::HighLight, !c.check(7));
    if (c.check(24))
        for (int n = 1; n <= 4; ++n)
            tags.Zvirazni(QStringLiteral("<Color%1:").arg(n), ">", TagStyle::Colour1 + n - 1,
                          false);
    tags.Zvirazni("<$", "$>", TagStyle::Tone, !c.check(12));
    tags.Zvirazni("<Hide:", ">", TagStyle::Hidden, true);
    tags.pictures();
    for (const char* opening : {"<Capo", "<SongName:", "<Artist:", "<Note1:", "<Note2:", "<Tab:",
                                "<HighLight:", "<Color1:", "<Color2:", "<Color3:", "<Color4:"})
        tags.Smaz(QString::fromLatin1(opening));
    tags.Zvirazni("<OriginalMP3Key", ">", TagStyle::Mp3Key, false);
    for (const char* rest : {"<OriginalMP3Key", "<$", "$>", ">"})
        tags.Smaz(QString::fromLatin1(rest));
    if (!c.check(15))
        tags.Smaz("_");
    tags.Zvirazni("[", "]", TagStyle::Chord, !c.check(10));

    // Step 14: chord layout.
    result.chords = c.check(2) ? ChordPlacement::inlineChords(c) : ChordPlacement::Hledejakordy(c);

    {
        // One layout update for the whole step.
        RichText::EditBlock step(document);
        // Step 15: chord background and brackets.
        if (c.check(10)) {
            const QColor background = c.colour(QStringLiteral("ColorBackAkord"));
            RichText::EditBlock batch(document);
            qsizetype from = 0;
            while (true) {
                const qsizetype open = RichText::find(document, "[", from, CS);
                const qsizetype close = open < 0 ? -1 : RichText::find(document, "]", open, CS);
                if (close < 0)
                    break;
                QTextCursor mark = RichText::select(document, open, close + 1);
                RichText::applyBackground(mark, background);
                from = close + 1;
            }
        }
        if (!c.check(11)) {
            RichText::replaceAll(document, "[", QString(), CS);
            RichText::replaceAll(document, "]", QString(), CS);
        }
    }

    // Step 16: chord pictures or the chord list, then the picture place and the slash.
    const bool ownPicturePlace = songText.contains(SongMarkup::PictureChordMarker);
    if (input.chordPictures) {
        qsizetype place = RichText::find(document, SongMarkup::PictureChordMarker, 0, CS);
        if (place < 0)
            place = RichText::find(document, RenderMarker::DefaultChordPictures, 0, CS);
        input.chordPictures->buildChordPictures(document, qMax<qsizetype>(0, place), result.chords,
                                                result.look, c.check(20));
    }
    RichText::replaceAll(document, SongMarkup::PictureChordMarker, QString(), CS);
    RichText::replaceAll(document, SongMarkup::LyricsSlash, QStringLiteral("/"), CS);
    if (!ownPicturePlace)
        RichText::replaceAll(document, RenderMarker::DefaultChordPictures, QString(), CS);
}

} // namespace

QString RenderResult::statusText() const {
    QStringList texts;
    for (const RenderNotice& notice : notices)
        texts.append(notice.text);
    return texts.join(u' ');
}

QColor RenderResult::statusColour() const {
    return notices.isEmpty() ? QColor(Qt::black) : notices.first().colour;
}

RenderResult renderSong(const RenderInput& input) {
    RenderResult result;
    result.document = std::make_unique<QTextDocument>();
    result.look = input.look;
    QTextDocument& document = *result.document;
    RichText::prepareUnwrapped(document);
    RenderContext c(input, document, result.look);

    // The record's values, read defensively; texts lose the renderer's own marker strings.
    const QString name = SongMarkup::withoutReservedStrings(cell(input, SongColumn::Name));
    const QString artist = SongMarkup::withoutReservedStrings(cell(input, SongColumn::Artist));
    const QString songText = SongMarkup::withoutReservedStrings(cell(input, SongColumn::DB));
    const int capo = SongValues::capo(cell(input, SongColumn::Capo));
    result.capoText = QString::number(capo);
    result.mp3Key = SongValues::key(cell(input, SongColumn::TonalityMP3));
    result.mp3File = SongValues::mediaFile(cell(input, SongColumn::MP3));
    result.tempo = SongValues::tempo(cell(input, SongColumn::Tempo));
    const QString file = cell(input, SongColumn::File);
    if (!file.isEmpty()) {
        result.attachedFile = file.contains(u'/') || file.contains(u'\\')
                                  ? file
                                  : input.programFolder + "/FILE/" + file;
        result.attachedFileExists = QFileInfo(result.attachedFile).isFile();
    }

    // Step 3: the base font; aligned text always shows chords inline.
    document.setDefaultFont(c.font(1));
    if (c.number(LookKeys::alignment(8)) != 0)
        c.setCheck(2, true);

    // Step 4: the checks of the song text.
    const SongTextCheck check = checkSongText(songText);
    if (!input.batch && check.shownNotice() != 0)
        c.statusText = NM(check.shownNotice());
    result.bracketsFailed = !check.bracketsBalanced;

    // Steps 5 to 9.
    const int stars = c.check(23) ? SongValues::rating(cell(input, SongColumn::Evaluation)) : 0;
    SongLinesInput lines;
    lines.name = name;
    lines.artist = artist;
    lines.text = songText;
    lines.batch = input.batch;
    lines.pageBreakBefore = input.pageBreakBefore;
    lines.showHeading = input.settings.showHeading;
    lines.artistOnNameLine = c.check(26);
    lines.ratingPlace = c.number(QStringLiteral("HodnoceniPlace"));
    lines.rating = stars > 0;
    lines.chordsInline = c.check(2);
    lines.labels = c.check(5);
    lines.chordPictures = c.check(20);
    lines.labelFont = c.font(8);
    lines.labelCharacter = result.look.text(QStringLiteral("Znak"));
    lines.dpi = input.dpi;
    writeLines(c, buildSongLines(lines), result.bracketsFailed, name, artist, stars);

    // Steps 10 to 16 work on the song; the line shown for unequal brackets stays as it is
    // (its brackets would otherwise be taken for a chord).
    if (!result.bracketsFailed)
        formatSong(c, result, songText, capo);
    else
        result.keyBoxIndex = input.keyBoxIndex;

    {
        // Steps 17 to 19 change text only: one layout update for them.
        RichText::EditBlock steps(document);
        // Step 17: an empty song.
        if (isEmptyDocument(document)) {
            document.clear();
            QTextCursor cursor(&document);
            cursor.insertText(NM(RenderText::EmptySong), c.format(1));
        }

        // Steps 18 and 19: the chord line list and the page breaks (on screen they are only
        // noted for the print layout), their markers removed.
        const auto collect = [&document](const QString& marker, QList<int>& lines) {
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
                if (removeAll(document, block, marker))
                    lines.append(block.blockNumber());
        };
        collect(RenderMarker::ChordLine, result.chordLines);
        collect(SongMarkup::NewPageMarker, result.newPageLines);
    }

    // Step 20: the size and the notices. Right and centred lines align within the widest line.
    if (input.measureSize) {
        result.contentWidth = RichText::contentWidth(document);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (!(block.blockFormat().alignment() & Qt::AlignLeft)) {
                document.setTextWidth(result.contentWidth);
                break;
            }
        result.contentHeight = RichText::contentHeight(document);
    }
    if (!input.batch) {
        const qreal printable = result.look.pageLayout().paintRect(QPageLayout::Point).width();
        result.widerThanPage = c.pixelsToPoints(result.contentWidth) > printable;
        if (result.widerThanPage)
            c.statusText = NM(RenderText::WiderThanPage);
    }
    if (!c.statusText.isEmpty())
        result.notices.append({c.statusText, RenderColours::Notice});
    else if (!input.information.isEmpty() && !input.batch)
        result.notices.append({input.information, RenderColours::Information});
    for (const QString& pending : input.pendingNotices)
        if (!pending.isEmpty())
            result.notices.append({pending, RenderColours::Notice});
    document.clearUndoRedoStacks();
    document.setModified(false);
    return result;
}
