#pragma once
// The rich-text layer: conventions shared by the RTF writer and reader (measurement units and
// Windows code pages) and the document operations that rendering and printing use.

#include <QList>
#include <QString>
#include <QTextCursor>
#include <QtGlobal>
#include <optional>

class QByteArrayView;

namespace RichText {

// Qt lays rich text out in pixels of 1/96 inch; RTF measures in twips (1/1440 inch).
inline constexpr int TwipsPerPixel = 15;
int pixelsToTwips(qreal pixels);
qreal twipsToPixels(int twips);

// The Windows code page an RTF font charset (\fcharsetN) selects; 0 when the charset selects
// none and the document's code page applies.
int codePageOfCharset(int charset);

// Decodes bytes of a Windows code page. windows-1250 and windows-1252 use built-in tables; other
// code pages go through QStringDecoder; unknown ones are read as windows-1252.
QString decodeCodePage(int codePage, QByteArrayView bytes);

// The text of bytes that open with a byte-order mark (UTF-8, UTF-16 LE or BE), the mark
// dropped; nothing for bytes without one.
std::optional<QString> decodeByteOrderMarked(QByteArrayView bytes);

// Multi-byte code pages (Chinese, Japanese, Korean), whose characters may span two bytes.
bool isMultiByteCodePage(int codePage);

// The windows-1250 byte of a character, or 0 when windows-1250 has none.
uchar toWindows1250(QChar character);

} // namespace RichText

// Document operations of the song view and the print pipeline on a QTextDocument laid out
// without wrapping, with document margin 0 and one text block per line: positions are
// document positions, lines are block numbers, lengths are layout pixels.
class QColor;
class QFont;
class QImage;
class QTextDocument;

namespace RichText {

// Margin 0, no wrapping (text width -1), design metrics on, no undo history.
void prepareUnwrapped(QTextDocument& document);

// Groups the edits made while it lives into one change: the layout is updated once, at the
// end. Positions must not be measured inside it.
class EditBlock {
public:
    explicit EditBlock(QTextDocument& document);
    ~EditBlock();
    EditBlock(const EditBlock&) = delete;
    EditBlock& operator=(const EditBlock&) = delete;

private:
    QTextCursor m_cursor;
};

// The position of the next occurrence at or after `from`, or -1.
qsizetype find(const QTextDocument& document, const QString& text, qsizetype from,
               Qt::CaseSensitivity cs);
// A cursor selecting [start, end).
QTextCursor select(QTextDocument& document, qsizetype start, qsizetype end);
// Replaces every occurrence; the search continues after each inserted replacement, so a
// replacement that contains the searched text cannot loop. Returns the count.
int replaceAll(QTextDocument& document, const QString& searched, const QString& replacement,
               Qt::CaseSensitivity cs);

// Character formats of the selection: a font with its colour (and optionally a background),
// a background alone, or a vertical offset in pixels (positive raises).
void applyFont(QTextCursor& selection, const QFont& font, const QColor& color);
void applyBackground(QTextCursor& selection, const QColor& background);
void applyRaise(QTextCursor& selection, qreal pixels);

// Paragraph formats of every block the cursor touches.
void setAlignment(QTextCursor& cursor, Qt::Alignment alignment);
void setIndent(QTextCursor& cursor, qreal pixels);
void setTabStops(QTextCursor& cursor, const QList<qreal>& pixels);

// Inserts an image held as a document resource under `name`.
void insertImage(QTextCursor& cursor, const QImage& image, const QString& name);

// The blocks keep their shaped text after each layout (Qt frees it), so reading positions
// or painting does not shape the text again. Costs memory while the layout lives.
void keepShapes(QTextDocument& document);

// Drops the document's layout: edits that follow cost no relayout until the next measurement
// lays the document out again, once.
void forgetLayout(QTextDocument& document);

// The x of the character at `position` in its laid-out line (left edge of the character),
// in pixels from the document's left edge.
qreal characterX(const QTextDocument& document, qsizetype position);
// The 0-based line of the character at `position` (the block number: blocks do not wrap).
int lineOf(const QTextDocument& document, qsizetype position);
// The width of the widest line and the height of the laid-out content, in pixels.
qreal contentWidth(const QTextDocument& document);
qreal contentHeight(const QTextDocument& document);
// The width of a text laid out alone in a font (with design metrics), in pixels.
qreal textWidth(const QString& text, const QFont& font);

} // namespace RichText
