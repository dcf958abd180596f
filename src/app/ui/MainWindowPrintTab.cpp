// The main window's print view of the shown song, the page "Náhled tisku"
// (`UdelejNahledProTisk`): laid out again when the page is shown and after every render while
// it shows.
#include "app/ui/MainWindow.h"
#include "app/ui/PageViewController.h"
#include "app/ui/SongPage.h"
#include "database/SongDatabase.h"
#include "platform/StringTable.h"
#include "print/PreviewSettings.h"
#include "print/PrintView.h"
#include "print/ui/PageView.h"
#include "print/ui/PrintViewPage.h"
#include "settings/LanguageTable.h"
#include "view/ui/SongView.h"

#include <QStackedWidget>
#include <QTextDocument>

namespace {
constexpr int NoRoom = 100080021;
} // namespace

QWidget* TForm1::buildPrintViewPage() {
    printView = new PrintViewPage(Notebook1);
    return printView;
}

void TForm1::UdelejNahledProTisk() {
    const QTextDocument* document = m_songPage->document();
    if (!document) {
        printView->clearPages();
        return;
    }
    const BookLayout layout = printViewLayout(look(), PreviewSettings::load(m_settingsPath));
    const Pagination pagination =
        printViewPages(*document, layout, m_songPage->shown().newPageLines);
    if (pagination.noRoom) {
        printView->clearPages();
        showStatusText(NM(NoRoom), StatusColor::Red);
        return;
    }
    printView->setPages(pagination.pages, m_songPage->songKey());
}

void TForm1::printViewRendered() {
    if (currentPage() == NahledTisku)
        UdelejNahledProTisk();
}

void TForm1::showPrintViewPage() {
    UdelejNahledProTisk();
    printView->PrintPreview2->setFocus();
}
