#include "print/PrintJob.h"

#include "platform/RichText.h"
#include "platform/RtfReader.h"
#include "platform/RtfWriter.h"
#include "print/BookDocument.h"
#include "print/PageExport.h"
#include "print/PageFile.h"
#include "settings/ColorText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace {

constexpr qint64 MaxJobFile = 512LL * 1024 * 1024;

QString sibling(const QString& ppback, const char* extension) {
    const QFileInfo info(ppback);
    return info.dir().filePath(info.completeBaseName() + extension);
}

std::optional<QByteArray> readWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxJobFile)
        return std::nullopt;
    return file.readAll();
}

std::unique_ptr<QTextDocument> emptyDocument() {
    auto document = std::make_unique<QTextDocument>();
    RichText::prepareUnwrapped(*document);
    return document;
}

} // namespace

PrintJob::PrintJob() : m_document(emptyDocument()), m_songKeyList(emptyDocument()) {}
PrintJob::~PrintJob() = default;

void PrintJob::setDocument(std::unique_ptr<QTextDocument> document,
                           std::unique_ptr<QTextDocument> songKeyList) {
    m_document = document ? std::move(document) : emptyDocument();
    m_songKeyList = songKeyList ? std::move(songKeyList) : emptyDocument();
    m_loaded = false;
}

bool PrintJob::rebuild(const std::function<void()>& afterPage) {
    const BookPages book = paginateBook(*m_document, layout, afterPage);
    m_pages = book.pagination.pages;
    m_contents = book.contents;
    m_headerFooterInserted = m_contentsInserted = m_loaded = m_drawn = false;
    return !book.pagination.noRoom;
}

bool PrintJob::rebuildLosesWork() const {
    const bool decorated =
        m_headerFooterInserted && (layout.headerFooter.header || layout.headerFooter.footer);
    return decorated || m_loaded || m_contentsInserted || m_drawn;
}

bool PrintJob::canInsertHeaderFooter() const {
    return (layout.headerFooter.header || layout.headerFooter.footer) && !m_headerFooterInserted &&
           !m_pages.isEmpty();
}

bool PrintJob::insertHeaderFooter() {
    if (!canInsertHeaderFooter())
        return false;
    decoratePages(m_pages, layout);
    m_headerFooterInserted = true;
    return true;
}

void PrintJob::insertContentsPages() {
    if (!canInsertContents())
        return;
    m_pages += contentsPages(m_contents, layout);
    m_contentsInserted = true;
}

std::unique_ptr<QTextDocument> PrintJob::contentsText() const {
    return GenerujObjah(m_contents, layout.contents, layout.setup);
}

void PrintJob::appendOnNewPage(const QTextDocument& text) {
    std::unique_ptr<QTextDocument> page(text.clone());
    QTextCursor start(page.get());
    QTextBlockFormat format = start.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    start.setBlockFormat(format);
    BookDocument::append(*m_document, *page);
    rebuild();
}

void PrintJob::deletePage(int page) {
    if (page >= 0 && page < m_pages.size())
        m_pages.removeAt(page);
}

bool PrintJob::deletePages(const QSet<int>& pages) {
    QList<int> sorted(pages.begin(), pages.end());
    sorted.erase(std::remove_if(sorted.begin(), sorted.end(),
                                [this](int p) { return p < 0 || p >= m_pages.size(); }),
                 sorted.end());
    if (sorted.size() >= m_pages.size())
        return false;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    for (int page : sorted)
        m_pages.removeAt(page);
    return true;
}

void PrintJob::movePage(int from, int to) {
    if (from < 0 || from >= m_pages.size())
        return;
    m_pages.move(from, qBound(0, to, int(m_pages.size()) - 1));
}

void PrintJob::drawOn(const QList<int>& pages, const DrawingStroke& stroke,
                      const DrawingStyle& style) {
    for (const int page : pages)
        if (page >= 0 && page < m_pages.size()) {
            drawOnPage(m_pages[page], stroke, style, layout.paper);
            m_drawn = true;
        }
}

void PrintJob::stampText(const QList<int>& pages, const QTextDocument& text, QPointF at,
                         TextStampMode mode) {
    for (const int page : pages)
        if (page >= 0 && page < m_pages.size()) {
            stampTextOnPage(m_pages[page], text, at, mode);
            m_drawn = true;
        }
}

bool PrintJob::importRtf(const QByteArray& rtf) {
    auto document = emptyDocument();
    if (!fromRtf(rtf, *document).ok)
        return false;
    m_document = std::move(document);
    rebuild();
    return true;
}

QSet<int> PrintJob::oddPages() const {
    QSet<int> pages;
    for (int p = 0; p < m_pages.size(); p += 2)
        pages.insert(p);
    return pages;
}

QSet<int> PrintJob::evenPages() const {
    QSet<int> pages;
    for (int p = 1; p < m_pages.size(); p += 2)
        pages.insert(p);
    return pages;
}

bool PrintJob::save(const QString& basePath, QString* error) const {
    const QString base = QFileInfo(basePath).suffix().compare("ppback", Qt::CaseInsensitive) == 0
                             ? sibling(basePath, "")
                             : basePath;
    const QList<std::pair<QString, QByteArray>> files{
        {base + ".ppback", toRtf(*m_document)},
        {base + ".pvback", PageFile::write(m_pages)},
        {base + ".pgback", toRtf(*m_songKeyList)},
        {base + ".pcback", ColorToString(fromQColor(layout.paper)).toUtf8() + "\r\n"},
    };
    for (const auto& [path, bytes] : files) {
        QString reason;
        if (!PageExport::writeFile(path, bytes, &reason)) {
            if (error)
                *error = path;
            return false;
        }
    }
    return true;
}

PrintJob::LoadResult PrintJob::load(const QString& ppbackPath, QString* damagedPath) {
    const QString pv = sibling(ppbackPath, ".pvback");
    const QString pg = sibling(ppbackPath, ".pgback");
    const QString pc = sibling(ppbackPath, ".pcback");
    for (const QString& path : {ppbackPath, pv, pg, pc})
        if (!QFileInfo(path).isFile())
            return LoadResult::Incomplete;
    const auto damaged = [&](const QString& path) {
        if (damagedPath)
            *damagedPath = path;
        return LoadResult::Damaged;
    };
    const auto documentBytes = readWhole(ppbackPath);
    const auto pageBytes = readWhole(pv);
    const auto listBytes = readWhole(pg);
    const auto colourBytes = readWhole(pc);
    if (!documentBytes)
        return damaged(ppbackPath);
    if (!pageBytes)
        return damaged(pv);
    if (!listBytes)
        return damaged(pg);
    if (!colourBytes)
        return damaged(pc);
    auto document = emptyDocument();
    if (!fromRtf(*documentBytes, *document).ok)
        return damaged(ppbackPath);
    const auto pages = PageFile::read(*pageBytes);
    if (!pages)
        return damaged(pv);
    auto list = emptyDocument();
    if (!fromRtf(*listBytes, *list).ok)
        return damaged(pg);

    m_document = std::move(document);
    m_songKeyList = std::move(list);
    rebuild();
    m_pages = *pages;
    m_loaded = true;
    const QString colourText = QString::fromUtf8(*colourBytes).trimmed();
    const auto colour = StringToColor(colourText);
    layout.paper = colour ? toQColor(*colour) : QColor(Qt::white);
    if (!colour && damagedPath)
        *damagedPath = pc; // the window shows "Invalid file" with the path, paper white
    return LoadResult::Loaded;
}
