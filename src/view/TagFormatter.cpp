/*
 * Formats the tagged spans of the render context's document pass by pass. Zvirazni finds each
 * opening and closing pair and formats, removes or replaces what lies between. Smaz replaces a
 * string everywhere regardless of case, and pictures turns picture tags into images. All three
 * first consult a cached plain-text copy of the document and skip when their string is absent. The
 * copy is dropped on every contentsChanged signal, which the constructor connects and the
 * destructor disconnects, so the formatter must not outlive the document.
 */
#include "view/TagFormatter.h"

#include "platform/PlainTextSearch.h"
#include "platform/RichText.h"
#include "settings/LanguageTable.h"
#include "settings/LookKeys.h"
#include "view/PictureSizing.h"
#include "view/RenderContext.h"
#include "view/RenderSources.h"
#include "view/RenderTexts.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace {
constexpr auto CS = Qt::CaseSensitive;

// Styles whose formatting leaves the text as it is (fonts, backgrounds, alignment, raise).
bool keepsText(int style) {
    // A pass over one of these styles keeps every position valid, which lets Zvirazni search a
    // frozen copy of the text instead of the live document.
    switch (style) {
    case TagStyle::Chord:
    case TagStyle::SongName:
    case TagStyle::Artist:
    case TagStyle::Note1:
    case TagStyle::Tab:
    case TagStyle::HighLight:
    case TagStyle::Note2:
        return true;
    default:
        return style >= TagStyle::Colour1 && style < TagStyle::Colour1 + 4;
    }
}
} // namespace

TagFormatter::TagFormatter(RenderContext& context, QString capoText, QString mp3KeyName)
    : m_context(context), m_capoText(std::move(capoText)), m_mp3KeyName(std::move(mp3KeyName)) {
    // Any edit, whoever makes it, ends the copy's validity (signalled when its edit block
    // closes; passes run outside edit blocks).
    m_changes = QObject::connect(&context.document, &QTextDocument::contentsChanged,
                                 [this] { m_text.reset(); });
}

TagFormatter::~TagFormatter() {
    QObject::disconnect(m_changes);
}

// The copy is rebuilt lazily after any edit has reset it. A false answer ends a pass early; a true
// one still leaves the document search to find the actual position.
bool TagFormatter::mayContain(const QString& text, Qt::CaseSensitivity cs) {
    // The plain text reads a non-breaking space as a space, as the search does, and puts a
    // line break between blocks, which no searched text contains.
    if (!m_text)
        m_text = m_context.document.toPlainText();
    return m_text->contains(text, cs);
}

void TagFormatter::Zvirazni(const QString& opening, const QString& closing, int style, bool hide) {
    if (!mayContain(opening, CS))
        return;
    QTextDocument& document = m_context.document;
    // A pass that only formats finds every span in the text as it was before the pass.
    const bool sameText = !hide && keepsText(style) && RichText::searchableInPlainText(opening) &&
                          RichText::searchableInPlainText(closing);
    // Copied into a local because formatting inside the pass resets m_text; mayContain just above
    // guarantees the copy exists here.
    const QString text = sameText ? *m_text : QString();
    const auto find = [&](const QString& searched, qsizetype from) {
        return sameText ? text.indexOf(searched, from, CS)
                        : RichText::find(document, searched, from, CS);
    };
    // Edits are batched, so the copy is reset once, when the block closes.
    RichText::EditBlock batch(document);
    qsizetype from = 0;
    while (true) {
        const qsizetype start = find(opening, from);
        if (start < 0)
            break;
        const qsizetype contentStart = start + opening.size();
        const qsizetype close = find(closing, contentStart);
        if (close < 0)
            break; // an opening without its closing string stays plain text
        const qsizetype closingEnd = close + closing.size();
        // A chord selects its brackets too, so hiding a chord deletes the brackets with it.
        const bool wholeMark = style == TagStyle::Chord;
        const qsizetype selStart = wholeMark ? start : contentStart;
        const qsizetype selEnd = wholeMark ? closingEnd : close;
        if (!hide) {
            from = format(selStart, selEnd, closingEnd, style);
            continue;
        }
        RichText::select(document, selStart, selEnd).removeSelectedText();
        if (style == TagStyle::Chord) {
            // The text after the removed chord now starts at selStart, so the search resumes
            // there.
            from = selStart;
            continue;
        }
        if (style == TagStyle::Tone) {
            // Hiding a tone empties it to "<$$>", and every such leftover is then dropped at once.
            RichText::replaceAll(document, QStringLiteral("<$$>"), QString(), CS);
            from = start;
            continue;
        }
        const QString emptyTag = opening + u'>';
        // After the content is removed, the opening and its ">" should lie adjacent at start, for
        // example "<Hide:" followed by ">". When they don't, the search moves on past the opening.
        if (m_context.text(start, start + emptyTag.size()) != emptyTag) {
            from = contentStart; // nothing more to remove here
            continue;
        }
        RichText::select(document, start, start + emptyTag.size()).removeSelectedText();
        m_context.deleteLineIfEmpty(start);
        // A line deleted for being empty can pull the next text back before start, hence one step
        // earlier.
        from = qMax<qsizetype>(0, start - 1);
    }
}

// Returns where the next search begins: normally just after the closing string, which stays for a
// later Smaz pass to remove.
qsizetype TagFormatter::format(qsizetype start, qsizetype end, qsizetype closingEnd, int style) {
    RenderContext& c = m_context;
    QTextCursor cursor = RichText::select(c.document, start, end);
    const auto fontOf = [&](int number) { cursor.mergeCharFormat(c.format(number)); };
    const auto alignIf = [&](bool on, int centrovani) {
        if (on)
            RichText::setAlignment(cursor, c.alignmentOf(centrovani));
    };
    switch (style) {
    case TagStyle::Chord:
        fontOf(2);
        if (c.check(2))
            RichText::applyRaise(cursor, c.number(QStringLiteral("Index")) * c.input.dpi / 1440.0);
        break;
    case TagStyle::SongName:
        fontOf(3);
        alignIf(c.check(3), 1);
        // The first letter of the song name, or a leading "ch" in any case as in "Chata", takes
        // format 11.
        if (c.check(14) && end > start) {
            const bool ch =
                end - start >= 2 &&
                c.text(start, start + 2).compare(QStringLiteral("ch"), Qt::CaseInsensitive) == 0;
            QTextCursor first = RichText::select(c.document, start, start + (ch ? 2 : 1));
            first.mergeCharFormat(c.format(11));
        }
        break;
    case TagStyle::Artist:
        fontOf(4);
        alignIf(c.check(4) && !c.check(26), 2);
        break;
    case TagStyle::Note1:
        fontOf(5);
        alignIf(c.check(6), 3);
        break;
    case TagStyle::Tab:
        fontOf(6);
        alignIf(c.check(8), 5);
        break;
    case TagStyle::HighLight:
        fontOf(7);
        RichText::applyBackground(cursor, c.colour(QStringLiteral("Color1Color")));
        alignIf(c.check(7), 6);
        break;
    case TagStyle::Label:
        fontOf(8);
        if (c.check(5)) {
            RichText::setIndent(cursor, 0);
            // The closing ">" gives way to the label character.
            RichText::select(c.document, end, end + 1).removeSelectedText();
            QTextCursor at(&c.document);
            at.setPosition(int(end));
            const QString znak = c.look.text(QStringLiteral("Znak"));
            at.insertText(znak, c.format(8));
            return end + znak.size();
        }
        break;
    case TagStyle::Note2:
        fontOf(9);
        alignIf(c.check(1), 4);
        break;
    case TagStyle::Tone:
        fontOf(10);
        if (c.check(13)) {
            // The length is recomputed because lowercasing can change it; the returned position
            // steps over the unchanged closing string.
            const QString lower = cursor.selectedText().toLower();
            cursor.insertText(lower, c.format(10));
            return start + lower.size() + (closingEnd - end);
        }
        break;
    case TagStyle::Capo: {
        // The capo sentence shows only with check 19, the transposition's capo switch on and a
        // capo other than 0; "$cislokap" becomes the capo number, so a capo of 3 gives its text
        // with 3.
        const bool show =
            c.check(19) && c.input.settings.transposition.transpoKap && m_capoText != u"0";
        QString sentence = c.look.text(QStringLiteral("TextProKap"));
        sentence.replace(QStringLiteral("$cislokap"), m_capoText);
        return replaceSentence(start, end, QStringLiteral("<Capo"), sentence, show);
    }
    case TagStyle::Mp3Key: {
        // The raw cell 10 decides whether the sentence shows; the key's name comes from the
        // constructor.
        const QString key = c.input.record.value(10);
        const bool show = c.check(22) && !key.isEmpty();
        QString sentence = c.look.text(QStringLiteral("TextProTon"));
        sentence.replace(QStringLiteral("$origtonina"), m_mp3KeyName);
        return replaceSentence(start, end, QStringLiteral("<OriginalMP3Key"), sentence, show);
    }
    default:
        if (style >= TagStyle::Colour1 && style < TagStyle::Colour1 + 4)
            RichText::applyBackground(
                cursor, c.colour(LookKeys::highlightColor(style - TagStyle::Colour1 + 1)));
        break;
    }
    return closingEnd;
}

// Shown: the tag's content becomes the sentence in format 17 with alignment 10. Hidden: the
// content and a closing ">" go, every remaining opening in the document becomes a space, and the
// search resumes at the tag's start.
qsizetype TagFormatter::replaceSentence(qsizetype start, qsizetype end, const QString& opening,
                                        const QString& sentence, bool show) {
    RenderContext& c = m_context;
    if (show) {
        // The sentence is inserted whole, so a look text holding the placeholder cannot loop.
        QTextCursor cursor = RichText::select(c.document, start, end);
        cursor.insertText(sentence, c.format(17));
        RichText::setAlignment(cursor, c.alignmentOf(10));
        // The extra 1 steps over the closing ">", which Zvirazni found right after the content.
        return start + sentence.size() + 1;
    }
    const qsizetype tagStart = start - opening.size();
    const bool closed = c.text(end, end + 1) == u">";
    RichText::select(c.document, start, end + (closed ? 1 : 0)).removeSelectedText();
    RichText::replaceAll(c.document, opening, QStringLiteral(" "), CS);
    return tagStart;
}

void TagFormatter::Smaz(const QString& searched, const QString& replacement) {
    if (!mayContain(searched, Qt::CaseInsensitive))
        return;
    RichText::replaceAll(m_context.document, searched, replacement, Qt::CaseInsensitive);
}

// Each iteration handles the first remaining picture tag. Its path is cut out, and every now-empty
// "<Picture:>" is removed regardless of case. The caret is then aligned with alignment 7, and only
// when check 9 is on is the picture inserted. The picture resources are numbered from 1 within
// this formatter.
void TagFormatter::pictures() {
    RenderContext& c = m_context;
    const QString opening = QStringLiteral("<Picture:");
    const int sizing = c.number(QStringLiteral("ZpusobVlozeniObr"));
    const int printable = PictureSizing::printableWidth(c.look);
    int count = 0;
    // The copy is renewed after each edit; since every pass removes the first tag, the loop ends
    // once none is left.
    while (mayContain(opening, CS)) {
        const qsizetype start = RichText::find(c.document, opening, 0, CS);
        if (start < 0)
            break;
        const qsizetype close = RichText::find(c.document, QStringLiteral(">"), start, CS);
        if (close < 0)
            break;
        const QString path = c.text(start + opening.size(), close);
        RichText::select(c.document, start + opening.size(), close).removeSelectedText();
        RichText::replaceAll(c.document, opening + u'>', QString(), Qt::CaseInsensitive);
        QTextCursor caret(&c.document);
        // The removal can leave start past the end; characterCount() - 1 is the last position a
        // cursor may take.
        caret.setPosition(int(qMin<qsizetype>(start, c.document.characterCount() - 1)));
        RichText::setAlignment(caret, c.alignmentOf(7));
        if (!c.check(9))
            continue;
        const SongPictureSource* source = c.input.songPictures;
        const auto picture = source ? source->picture(path) : std::nullopt;
        if (picture) {
            // The resource keeps every pixel (sharp on paper); the format gives the shown size.
            const QString name = QStringLiteral("lyravox-picture-%1").arg(++count);
            c.document.addResource(QTextDocument::ImageResource, QUrl(name), picture->image);
            const QSizeF size = PictureSizing::shownSize(picture->pixels, picture->density, sizing,
                                                         printable, c.input.dpi);
            QTextImageFormat format;
            format.setName(name);
            format.setWidth(size.width());
            format.setHeight(size.height());
            caret.insertImage(format);
        } else if (!c.input.batch) {
            // Every missing picture overwrites the status text, so only the last miss is reported.
            c.statusText =
                (source ? source->fullPath(path) : path) + u' ' + NM(RenderText::PictureMissing);
        }
    }
}
