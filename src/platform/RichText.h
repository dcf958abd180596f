#pragma once
// Conventions shared by the RTF writer and reader: measurement units and Windows code pages.

#include <QString>
#include <QtGlobal>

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

// Multi-byte code pages (Chinese, Japanese, Korean), whose characters may span two bytes.
bool isMultiByteCodePage(int codePage);

// The windows-1250 byte of a character, or 0 when windows-1250 has none.
uchar toWindows1250(QChar character);

} // namespace RichText
