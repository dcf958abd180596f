#pragma once
// Header and footer of printed pages: the six positions of a look (footer left, centre, right
// = positions 1 to 3, header left, centre, right = 4 to 6), the texts their choices produce
// (`VratParametryProZZ`) and their drawing on a page (`DrawPageInfo`).

#include "settings/LookFont.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <array>

class Look;
class QPainter;
struct PageSetup;

// The date the choices 6 to 8 show and the locale that formats it (the system's in the
// program, fixed in tests).
struct PrintDate {
    QDate date = QDate::currentDate();
    QLocale locale = QLocale::system();
};

struct HeaderFooterSettings {
    std::array<int, 6> choice{5, 5, 5, 5, 5, 5}; // by position 1..6 at index 0..5
    std::array<QString, 6> text;
    bool header = true;  // "Tiskzahlavi"
    bool footer = true;  // "Tiskzahlavi2"
    LookFont headerFont; // "Font12"
    LookFont footerFont; // "Font13"

    static HeaderFooterSettings fromLook(const Look& look);
    void toLook(Look& look) const;
    bool operator==(const HeaderFooterSettings&) const = default;
};

// The number of header and footer choices and the language texts of their list items.
inline constexpr int HeaderFooterChoiceCount = 17;
int headerFooterChoiceText(int choice);

// The text a choice (0..16) gives on page `page` of `count`; unknown choices give nothing.
QString VratParametryProZZ(int choice, const QString& userText, int page, int count,
                           const PrintDate& date);

// The height the header or footer takes: the height of "Čj" in its font, in hundredths of a
// millimetre at the layout resolution; 0 when it is switched off.
qreal headerHeight(const HeaderFooterSettings& settings);
qreal footerHeight(const HeaderFooterSettings& settings);

// Draws the header and footer of page `page` of `count` with a painter in layout pixels.
void DrawPageInfo(QPainter& painter, const PageSetup& setup, const HeaderFooterSettings& settings,
                  int page, int count, const PrintDate& date);
