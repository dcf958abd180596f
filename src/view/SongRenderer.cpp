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

QString cell(const RenderInput& input, SongColumn column) {
    return input.record.value(::column(column));
}

// Writes the song's lines (heading, rating, text) into the empty document, one block a line.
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

// The look's variables put in for their placeholders.
void applyVariables(TagFormatter& tags, const Look& look) {
    for (int n = 1; n <= SongMarkup::VariableCount; ++n)
        tags.Smaz(SongMarkup::variableName(n), look.text(LookKeys::variable(n)));
}

// The song shown in the chosen key, then the capo's shapes; the capo sentence shows when the
// capo transposed the chords.
void applyKeyAndCapo(RenderContext& c, RenderResult& result, TagFormatter& tags, int capo) {
    result.key = showInKey(c.document, c.input.settings.transposition, c.input.key, capo);
    result.capoApplied = result.key.capoApplied;
    result.capoCommandEnabled = result.capoApplied;
    if (result.capoApplied)
        tags.Zvirazni(QStringLiteral("<Capo"), QStringLiteral(">"), TagStyle::Capo, false);
}

// The tags formatted, one pass each, in the order that keeps nested tags apart; what is left of
// their markup removed.
void formatTags(RenderContext& c, TagFormatter& tags, const Look& look) {
    QTextDocument& document = c.document;
    for (int n = 1; n <= 4; ++n) {
        const QString placeholder = SongMarkup::colourNamePlaceholder(n);
        tags.Smaz(placeholder, c.check(25) ? look.text(LookKeys::colorName(n)) : QString());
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
}

// The chords placed above their syllables (or left inline), then their background and, unless
// the look keeps them, their brackets removed.
void placeChords(RenderContext& c, RenderResult& result) {
    QTextDocument& document = c.document;
    result.chords = c.check(2) ? ChordPlacement::inlineChords(c) : ChordPlacement::Hledejakordy(c);
    // One layout update for the backgrounds and brackets.
    RichText::EditBlock batch(document);
    if (c.check(10)) {
        const QColor background = c.colour(QStringLiteral("ColorBackAkord"));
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

// The chord pictures (or the chord list) at the song's own picture place or the default one;
// then the picture place and the lyrics slash markers are resolved.
void placeChordPictures(RenderContext& c, RenderResult& result, const QString& songText) {
    QTextDocument& document = c.document;
    const bool ownPicturePlace = songText.contains(SongMarkup::PictureChordMarker);
    if (c.input.chordPictures) {
        qsizetype place = RichText::find(document, SongMarkup::PictureChordMarker, 0, CS);
        if (place < 0)
            place = RichText::find(document, RenderMarker::DefaultChordPictures, 0, CS);
        c.input.chordPictures->buildChordPictures(document, qMax<qsizetype>(0, place),
                                                  result.chords, result.look, c.check(20));
    }
    RichText::replaceAll(document, SongMarkup::PictureChordMarker, QString(), CS);
    RichText::replaceAll(document, SongMarkup::LyricsSlash, QStringLiteral("/"), CS);
    if (!ownPicturePlace)
        RichText::replaceAll(document, RenderMarker::DefaultChordPictures, QString(), CS);
}

// Everything done to the written song: variables, key and capo, the tags, the chords and the
// chord pictures.
void formatSong(RenderContext& c, RenderResult& result, const QString& songText, int capo) {
    TagFormatter tags(c, result.capoText,
                      ChordNames::keyBoxNames(c.input.settings.transposition).value(result.mp3Key));
    applyVariables(tags, result.look);
    applyKeyAndCapo(c, result, tags, capo);
    formatTags(c, tags, result.look);
    placeChords(c, result);
    placeChordPictures(c, result, songText);
}

// An empty song says so; the chord line and page break markers become the result's line lists
// (on screen page breaks are only noted for the print layout).
void collectMarkers(RenderContext& c, RenderResult& result) {
    QTextDocument& document = c.document;
    // These change text only: one layout update for them.
    RichText::EditBlock batch(document);
    if (isEmptyDocument(document)) {
        document.clear();
        QTextCursor cursor(&document);
        cursor.insertText(NM(RenderText::EmptySong), c.format(1));
    }
    const auto collect = [&document](const QString& marker, QList<int>& lines) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (removeAll(document, block, marker))
                lines.append(block.blockNumber());
    };
    collect(RenderMarker::ChordLine, result.chordLines);
    collect(SongMarkup::NewPageMarker, result.newPageLines);
}

// The content size (right and centred lines align within the widest line) and the notices.
void measureAndNotify(RenderContext& c, RenderResult& result) {
    const RenderInput& input = c.input;
    QTextDocument& document = c.document;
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
}

// The song text, name and artist without reserved strings, and the record's values the result
// carries.
struct RecordValues {
    QString name, artist, songText;
    int capo = 0;
};
RecordValues readRecord(const RenderInput& input, RenderResult& result) {
    RecordValues v;
    v.name = SongMarkup::withoutReservedStrings(cell(input, SongColumn::Name));
    v.artist = SongMarkup::withoutReservedStrings(cell(input, SongColumn::Artist));
    v.songText = SongMarkup::withoutReservedStrings(cell(input, SongColumn::DB));
    v.capo = SongValues::capo(cell(input, SongColumn::Capo));
    result.capoText = QString::number(v.capo);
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
    return v;
}

// The song's lines as the look lays them out, written into the empty document.
void writeSong(RenderContext& c, const RenderResult& result, const RecordValues& v) {
    const int stars = c.check(23) ? SongValues::rating(cell(c.input, SongColumn::Evaluation)) : 0;
    SongLinesInput lines;
    lines.name = v.name;
    lines.artist = v.artist;
    lines.text = v.songText;
    lines.batch = c.input.batch;
    lines.pageBreakBefore = c.input.pageBreakBefore;
    lines.showHeading = c.input.settings.showHeading;
    lines.artistOnNameLine = c.check(26);
    lines.ratingPlace = c.number(QStringLiteral("HodnoceniPlace"));
    lines.rating = stars > 0;
    lines.chordsInline = c.check(2);
    lines.labels = c.check(5);
    lines.chordPictures = c.check(20);
    lines.labelFont = c.font(8);
    lines.labelCharacter = result.look.text(QStringLiteral("Znak"));
    lines.dpi = c.input.dpi;
    writeLines(c, buildSongLines(lines), result.bracketsFailed, v.name, v.artist, stars);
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
    result.document = std::make_shared<QTextDocument>();
    result.record = input.record;
    result.look = input.look;
    QTextDocument& document = *result.document;
    RichText::prepareUnwrapped(document);
    RenderContext c(input, document, result.look);

    const RecordValues values = readRecord(input, result);
    // The base font; aligned text always shows chords inline.
    document.setDefaultFont(c.font(1));
    if (c.number(LookKeys::alignment(8)) != 0)
        c.setCheck(2, true);

    const SongTextCheck check = checkSongText(values.songText);
    if (!input.batch && check.shownNotice() != 0)
        c.statusText = NM(check.shownNotice());
    result.bracketsFailed = !check.bracketsBalanced;
    writeSong(c, result, values);
    // The line shown for unequal brackets stays as it is (its brackets would otherwise be taken
    // for a chord).
    if (!result.bracketsFailed)
        formatSong(c, result, values.songText, values.capo);
    else
        result.key.keyIndex = input.key.keyIndex;
    collectMarkers(c, result);
    measureAndNotify(c, result);
    document.clearUndoRedoStacks();
    document.setModified(false);
    return result;
}
