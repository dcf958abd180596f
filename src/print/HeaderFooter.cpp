/*
 * Maps a look's header and footer keys to settings and turns a position's choice number into its
 * text. It also measures the height reserved for the header and footer and paints them on a page.
 * `DrawPageInfo` converts the page setup from hundredths of a millimetre to layout pixels. The
 * header row's tops sit on the top margin, and the footer row's bottom sits on the bottom margin.
 * Each row draws three texts: left-aligned, centred and right-aligned.
 */
#include "print/HeaderFooter.h"

#include "print/PageSetup.h"
#include "print/PrintUnits.h"
#include "settings/LanguageTable.h"
#include "settings/Look.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {

constexpr int TextOf = 100000522; // "z" in "3 z 12"
constexpr int FirstChoiceText = 100000563;

// Keys are numbered 1 to 6, while `choice` and `text` store position p at index p - 1.
QString key(int position) {
    return QStringLiteral("zahlavizapati%1").arg(position);
}
QString textKey(int position) {
    return QStringLiteral("zahlavizapatitext%1").arg(position);
}

qreal heightOf(const LookFont& font) {
    // The line height of the font, which is the height of "Čj" (ascent plus descent).
    return PrintUnits::pixelsToHmm(QFontMetricsF(toQFont(font)).height(), PrintUnits::layoutDpi());
}

} // namespace

HeaderFooterSettings HeaderFooterSettings::fromLook(const Look& look) {
    HeaderFooterSettings s;
    for (int p = 1; p <= 6; ++p) {
        s.choice[p - 1] = look.number(key(p));
        s.text[p - 1] = look.text(textKey(p));
    }
    s.header = look.flag("Tiskzahlavi");
    s.footer = look.flag("Tiskzahlavi2");
    s.headerFont = look.font("Font12");
    s.footerFont = look.font("Font13");
    return s;
}

void HeaderFooterSettings::toLook(Look& look) const {
    for (int p = 1; p <= 6; ++p) {
        look.setNumber(key(p), choice[p - 1]);
        look.setText(textKey(p), text[p - 1]);
    }
    look.setFlag("Tiskzahlavi", header);
    look.setFlag("Tiskzahlavi2", footer);
    look.setFont("Font12", headerFont);
    look.setFont("Font13", footerFont);
}

int headerFooterChoiceText(int choice) {
    // The language texts of the list items are numbered consecutively, so choice 0 maps to
    // `FirstChoiceText` itself.
    return FirstChoiceText + choice;
}

QString VratParametryProZZ(int choice, const QString& userText, int page, int count,
                           const PrintDate& date) {
    const QString n = QString::number(page);
    const QString c = QString::number(count);
    const QString nSlashC = n + " / " + c;
    const QString nOfC = n + " " + NM(TextOf) + " " + c;
    // For example, choice 12 with user text "Strana" on page 3 of 12 gives "Strana 3", the
    // `TextOf` text, then "12". Choice 0 and anything above 16 fall through to an empty string.
    switch (choice) {
    case 1:
        return userText;
    case 2:
        return n;
    case 3:
        return c;
    case 4:
        return nSlashC;
    case 5:
        return nOfC;
    case 6:
        // The year is padded to four digits, so year 987 prints as "0987".
        return QString::number(date.date.year()).rightJustified(4, '0');
    case 7:
        return date.locale.toString(date.date, QLocale::LongFormat);
    case 8:
        return date.locale.toString(date.date, QLocale::ShortFormat);
    case 9:
        return userText + " " + n;
    case 10:
        return userText + " " + c;
    case 11:
        return userText + " " + nSlashC;
    case 12:
        return userText + " " + nOfC;
    case 13:
        return n + " " + userText;
    case 14:
        return c + " " + userText;
    case 15:
        return nSlashC + " " + userText;
    case 16:
        return nOfC + " " + userText;
    default:
        return {};
    }
}

qreal headerHeight(const HeaderFooterSettings& settings) {
    // A switched-off header reserves no height, even though its font still has one.
    return settings.header ? heightOf(settings.headerFont) : 0;
}

qreal footerHeight(const HeaderFooterSettings& settings) {
    return settings.footer ? heightOf(settings.footerFont) : 0;
}

void DrawPageInfo(QPainter& painter, const PageSetup& setup, const HeaderFooterSettings& settings,
                  int page, int count, const PrintDate& date) {
    const qreal dpi = PrintUnits::layoutDpi();
    const auto px = [dpi](qreal hmm) { return PrintUnits::hmmToPixels(hmm, dpi); };
    const qreal left = px(setup.left);
    // `right` is the right margin's edge, measured from the page's left side.
    const qreal right = px(setup.width - setup.right);
    const auto text = [&](int position) {
        return VratParametryProZZ(settings.choice[position - 1], settings.text[position - 1], page,
                                  count, date);
    };
    // Draws three texts with their tops at `top`: left, centred between the margins, right.
    const auto row = [&](const LookFont& lookFont, qreal top, int firstPosition) {
        const QFont font = toQFont(lookFont);
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(toQColor(lookFont.color));
        // The baseline lies one ascent below `top`, so the tops of the glyphs meet `top`.
        const qreal baseline = top + metrics.ascent();
        const QString l = text(firstPosition), c = text(firstPosition + 1),
                      r = text(firstPosition + 2);
        painter.drawText(QPointF(left, baseline), l);
        // The text is centred between the margins. For example, left 100, right 700 and a 200 px
        // text give x = 300.
        painter.drawText(QPointF((left + right - metrics.horizontalAdvance(c)) / 2, baseline), c);
        painter.drawText(QPointF(right - metrics.horizontalAdvance(r), baseline), r);
    };
    // Saving and restoring leaves the caller's font and pen as they were.
    painter.save();
    if (settings.header)
        row(settings.headerFont, px(setup.top), 4);
    if (settings.footer) {
        // The footer's top is one line height above the bottom margin. This is the same height
        // `footerHeight` reserves, but here in pixels.
        const qreal height = QFontMetricsF(toQFont(settings.footerFont)).height();
        row(settings.footerFont, px(setup.height - setup.bottom) - height, 1);
    }
    painter.restore();
}
