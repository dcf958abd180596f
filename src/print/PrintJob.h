#pragma once
// The state of the print preview window without the window: the song-book document, the page
// list built from it, the contents table, the song and key list, the paper colour and the
// flags that decide whether a rebuild must ask first. Saving and loading the four job files.

#include "print/BookPages.h"
#include "print/PageDrawing.h"
#include "print/TextStamp.h"

#include <QList>
#include <QSet>
#include <memory>

class QTextDocument;

class PrintJob {
public:
    PrintJob();
    ~PrintJob();

    // Takes the collected document and song and key list.
    void setDocument(std::unique_ptr<QTextDocument> document,
                     std::unique_ptr<QTextDocument> songKeyList);
    QTextDocument& document() { return *m_document; }
    QTextDocument& songKeyList() { return *m_songKeyList; }

    BookLayout layout;

    // Rebuild: paginate with contents collection, clear the decorations and flags. False when
    // the margins, header and footer leave no room for text (no pages then).
    bool rebuild(const std::function<void()>& afterPage = {});
    // Whether a rebuild would lose work (header and footer inserted while enabled, a loaded
    // job, inserted contents or drawings): the window asks first.
    bool rebuildLosesWork() const;

    const QList<Page>& pages() const { return m_pages; }
    const QList<ContentsRow>& contents() const { return m_contents; }

    // "Vložit záhlaví a zápatí": false when header and footer are off, already inserted or
    // there are no pages.
    bool canInsertHeaderFooter() const;
    bool insertHeaderFooter();
    // "Vložit obsah", first answer: the contents as new pages after the last page.
    bool canInsertContents() const { return !m_contentsInserted && !m_pages.isEmpty(); }
    void insertContentsPages();
    // The contents text (title, empty line, entries) for the clipboard or the document.
    std::unique_ptr<QTextDocument> contentsText() const;
    // "Vložit obsah", second answer: the text appended to the document on a new page; the
    // pages are rebuilt.
    void appendOnNewPage(const QTextDocument& text);

    // Page commands; page numbers are 0-based here.
    void deletePage(int page);
    // Deletes the pages; refuses (false) when they are all the pages.
    bool deletePages(const QSet<int>& pages);
    // Moves a page to a new place in the list.
    void movePage(int from, int to);
    // Draws a stroke on the pages (0-based numbers; others are ignored) and marks the pages
    // drawn on.
    void drawOn(const QList<int>& pages, const DrawingStroke& stroke, const DrawingStyle& style);
    // Paints the text tool's formatted text on the pages, like drawOn.
    void stampText(const QList<int>& pages, const QTextDocument& text, QPointF at,
                   TextStampMode mode);
    // Puts back pages saved before a drawing step.
    void restorePages(const QList<Page>& pages) { m_pages = pages; }
    bool drawn() const { return m_drawn; }

    // "Import RTF dokumentu": replaces the document by the RTF and rebuilds the pages; false
    // (nothing changed) when the data is not RTF.
    bool importRtf(const QByteArray& rtf);
    // "Vybrat liché" / "Vybrat sudé": pages 1, 3, 5, .. or 2, 4, 6, .. as 0-based numbers.
    QSet<int> oddPages() const;
    QSet<int> evenPages() const;

    // Saves the four files "<base>.ppback", ".pvback", ".pgback", ".pcback"; the first failure
    // is given in `error` (the file's path), nothing is reported as written then.
    bool save(const QString& basePath, QString* error) const;
    enum class LoadResult { Loaded, Incomplete, Damaged };
    // Reads and checks all four files before changing anything; `damagedPath` names the
    // damaged file. An unreadable paper colour gives white paper.
    LoadResult load(const QString& ppbackPath, QString* damagedPath);
    bool loaded() const { return m_loaded; }
    bool headerFooterInserted() const { return m_headerFooterInserted; }
    bool contentsInserted() const { return m_contentsInserted; }

private:
    std::unique_ptr<QTextDocument> m_document;
    std::unique_ptr<QTextDocument> m_songKeyList;
    QList<Page> m_pages;
    QList<ContentsRow> m_contents;
    bool m_headerFooterInserted = false;
    bool m_contentsInserted = false;
    bool m_loaded = false;
    bool m_drawn = false;
};
