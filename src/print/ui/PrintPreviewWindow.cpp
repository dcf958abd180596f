/*
 * Builds and runs the print preview dialog over a PrintJob. It holds two wrapping toolbars, layout
 * check boxes, the print zoom and thumbnail size, and a splitter with the thumbnails, the zoomed
 * page canvas and a hidden editor, plus the edit and drawing toolbars. Every handled toolbar
 * button goes through addButton, which leaves edit mode before the command. rebuild copies the
 * check boxes into the job layout, paginates, clears the drawing undo and shows the first page.
 * refreshPages, showPage and refreshState then redraw the thumbnails, the page, the status and the
 * enabled states in that order. Edit mode puts the job's own document into the editor and takes it
 * back, rebuilding when it was modified. Settings are read from the program's settings file on
 * construction and stored in done().
 */
#include "print/ui/PrintPreviewWindow.h"

#include "platform/Dialogs.h"
#include "platform/RichText.h"
#include "print/EditMarkers.h"
#include "print/PageExport.h"
#include "print/PreviewSettings.h"
#include "print/PrintJob.h"
#include "print/PrintUnits.h"
#include "print/ui/CommandButton.h"
#include "print/ui/FlowLayout.h"
#include "print/ui/FormattedTextWindow.h"
#include "print/ui/PageCanvas.h"
#include "print/ui/PagePrinter.h"
#include "print/ui/PageThumbnails.h"
#include "print/ui/PreviewDrawBar.h"
#include "print/ui/PreviewEditBar.h"
#include "print/ui/PreviewPrinting.h"
#include "settings/LanguageTable.h"
#include "settings/LookOwner.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The ids count up from FirstPage, so the order of the enumerators fixes every text id: inserting
// one shifts all that follow.
enum Text {
    FirstPage = 100080001,
    PreviousPage,
    NextPage,
    LastPage,
    ZoomOut,
    ZoomIn,
    Zoom100,
    InsertHeaderFooter,
    InsertContents,
    Rebuild,
    DeleteCurrent,
    DeleteSelected,
    SelectOdd,
    SelectEven,
    ExportPdf,
    Print,
    Close,
    TwoColumns,
    IgnoreNewPages,
    ForceTwoColumns,
    NoRoom,
    PdfFilter,
    JobFilter,
};
constexpr int WindowTitle = 100000532;
constexpr int ContentsCaption = 100000536;
constexpr int ContentsQuestion = 100000537;
constexpr int ContentsAsPages = 100000538;
constexpr int ContentsAppended = 100000539;
constexpr int ContentsClipboard = 100000540;
constexpr int PageText = 100000517;
constexpr int Of = 100000522;
constexpr int NoPages = 100000529;
constexpr int RebuildQuestion = 100000533;
constexpr int IncompleteJob = 100000535;
constexpr int CannotDeleteAll = 100001437;
constexpr int SaveJob = 100001465;
constexpr int LoadJob = 100001466;
constexpr int LoadQuestion = 100001467;
constexpr int ImagePdf = 100001698;
constexpr int EditModeText = 100080100;
constexpr int ZoomWidthText = 100080149;
constexpr int ZoomHeightText = 100080150;
constexpr int ZoomPageText = 100080151;
constexpr int ThumbnailSizeText = 100080152;
constexpr int PrintZoomHint = 100080165;
constexpr int DrawModeText = 100080101;
constexpr int HeaderFooterSettingsText = 100080102;
constexpr int ContentsSettingsText = 100080103;
constexpr int ExportContentsText = 100080104;
constexpr int ExportSongListText = 100080105;
constexpr int ExportRtfText = 100080106;
constexpr int ImportRtfText = 100080107;
constexpr int UndoStep = 100000544;
constexpr int CannotWrite = 100001600;
constexpr int PrintCurrentText = 100080154;
constexpr int PrintSelectedText = 100080155;
// Wider windows show both command toolbars in one row.
constexpr int OneRowWidth = 1270;

} // namespace

// The drawing undo keeps its steps in the program's TEMP folder. PreviewPrinting is made before
// the status bar and print zoom exist and only reaches them when printing.
TForm11::TForm11(PrintJob& job, const QString& programFolder, QWidget* parent)
    : QDialog(parent), m_job(job), m_programFolder(programFolder), m_undo(programFolder + "/TEMP"),
      m_printing(std::make_unique<PreviewPrinting>(*this, job, programFolder)) {
    setObjectName("Form11");
    setWindowTitle(NM(WindowTitle));
    resize(1000, 760);
    auto* layout = new QVBoxLayout(this);
    // The two command toolbars share one row on a wide window and take a row each otherwise
    // (see resizeEvent); a toolbar wraps further only when the window is very narrow.
    m_commands = new QBoxLayout(QBoxLayout::TopToBottom);
    layout->addLayout(m_commands);
    const auto newToolbar = [this](const char* name) {
        auto* bar = new FlowLayout;
        bar->setObjectName(name);
        bar->setSpacing(2);
        m_commands->addLayout(bar);
        return bar;
    };
    FlowLayout* toolbar = newToolbar("ToolBar1");
    // A command button on a toolbar; every command leaves edit mode first (see addButton).
    const auto add = [&](FlowLayout* bar, const QString& name, int text, const char* icon,
                         void (TForm11::*handler)()) {
        bar->addWidget(addButton(name, text, icon, handler));
    };
    add(toolbar, "FirstPage", FirstPage, "go-first.png", &TForm11::firstPage);
    add(toolbar, "PreviousPage", PreviousPage, "go-previous.png", &TForm11::previousPage);
    add(toolbar, "NextPage", NextPage, "go-next.png", &TForm11::nextPage);
    add(toolbar, "LastPage", LastPage, "go-last.png", &TForm11::lastPage);
    addSeparator(toolbar);
    add(toolbar, "ZoomOut", ZoomOut, "zoom-out.svg", &TForm11::zoomOut);
    add(toolbar, "ZoomIn", ZoomIn, "zoom-in.svg", &TForm11::zoomIn);
    add(toolbar, "Zoom100", Zoom100, "zoom-original.svg", &TForm11::zoom100);
    add(toolbar, "ZoomWidth", ZoomWidthText, "zoom-fit-width.svg", &TForm11::zoomWidth);
    add(toolbar, "ZoomHeight", ZoomHeightText, "zoom-fit-height.svg", &TForm11::zoomHeight);
    add(toolbar, "ZoomPage", ZoomPageText, "zoom-fit-page.svg", &TForm11::zoomPage);
    addSeparator(toolbar);
    add(toolbar, "Rebuild", Rebuild, "view-refresh.png", &TForm11::askRebuild);
    add(toolbar, "InsertHeaderFooter", InsertHeaderFooter, "header-footer-insert.svg",
        &TForm11::insertHeaderFooter);
    add(toolbar, "InsertContents", InsertContents, "contents-insert.svg", &TForm11::insertContents);
    add(toolbar, "HeaderFooterSettings", HeaderFooterSettingsText, "header-footer-settings.svg",
        &TForm11::headerFooterSettings);
    add(toolbar, "ContentsSettings", ContentsSettingsText, "contents-settings.svg",
        &TForm11::contentsSettings);
    addSeparator(toolbar);
    // The two mode switches: edit mode is left by its own button, not before it.
    QToolButton* editMode =
        addButton("EditMode", EditModeText, "accessories-text-editor.png", nullptr);
    editMode->setCheckable(true);
    // No click handler is attached, so pressing it does not leave edit mode first; toggled drives
    // setEditMode, which syncs the button back under a signal blocker.
    connect(editMode, &QToolButton::toggled, this, &TForm11::setEditMode);
    toolbar->addWidget(editMode);
    QToolButton* drawMode = addButton("DrawMode", DrawModeText, "drawing-mode.svg", nullptr);
    drawMode->setCheckable(true);
    // Like edit mode, the toggle goes straight to setDrawMode, which puts the button in step when
    // it is called from code.
    connect(drawMode, &QToolButton::toggled, this, &TForm11::setDrawMode);
    toolbar->addWidget(drawMode);
    FlowLayout* toolbar2 = newToolbar("ToolBar2");
    // Keeps the toolbars at the left of a shared row; takes no height when they are stacked.
    m_commands->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Fixed));
    add(toolbar2, "DeleteCurrentPage", DeleteCurrent, "page-delete.svg",
        &TForm11::deleteCurrentPage);
    add(toolbar2, "DeleteSelectedPages", DeleteSelected, "pages-selected-delete.svg",
        &TForm11::deleteSelectedPages);
    add(toolbar2, "SelectOdd", SelectOdd, "select-odd-pages.svg", &TForm11::selectOdd);
    add(toolbar2, "SelectEven", SelectEven, "select-even-pages.svg", &TForm11::selectEven);
    addSeparator(toolbar2);
    add(toolbar2, "SaveJob", SaveJob, "document-save.png", &TForm11::saveJob);
    add(toolbar2, "LoadJob", LoadJob, "document-open.png", &TForm11::loadJob);
    addSeparator(toolbar2);
    add(toolbar2, "ExportPdf", ExportPdf, "pdf-export.svg", &TForm11::exportPdf);
    add(toolbar2, "ExportImagePdf", ImagePdf, "pdf-pictures-export.svg", &TForm11::exportImagePdf);
    add(toolbar2, "ExportRtf", ExportRtfText, "rtf-export.svg", &TForm11::exportRtf);
    add(toolbar2, "ImportRtf", ImportRtfText, "rtf-import.svg", &TForm11::importRtf);
    add(toolbar2, "ExportContentsRtf", ExportContentsText, "contents-rtf-export.svg",
        &TForm11::exportContentsRtf);
    add(toolbar2, "ExportSongList", ExportSongListText, "song-key-list.svg",
        &TForm11::exportSongList);
    addSeparator(toolbar2);
    add(toolbar2, "Print", Print, "document-print.png", &TForm11::printAll);
    add(toolbar2, "PrintCurrentPage", PrintCurrentText, "print-current-page.svg",
        &TForm11::printCurrentPage);
    add(toolbar2, "PrintSelectedPages", PrintSelectedText, "print-selected-pages.svg",
        &TForm11::printSelectedPages);
    addSeparator(toolbar2);
    // Close accepts the dialog; done() then stores the settings and leaves edit mode.
    add(toolbar2, "Close", Close, "system-log-out.png", &TForm11::accept);

    auto* options = new QHBoxLayout;
    layout->addLayout(options);
    // Each box starts from the job's layout. restoreSettings may overwrite it quietly, and rebuild
    // reads the boxes back into the layout.
    const auto check = [&](const char* name, int text, bool on) {
        auto* box = new QCheckBox(NM(text), this);
        box->setObjectName(name);
        box->setChecked(on);
        connect(box, &QCheckBox::toggled, this, &TForm11::layoutOptionChanged);
        options->addWidget(box);
        return box;
    };
    CheckBoxDvaSloupce = check("CheckBoxDvaSloupce", TwoColumns, job.layout.options.twoColumns);
    CheckBoxIgnorujNoveStranky =
        check("CheckBoxIgnorujNoveStranky", IgnoreNewPages, job.layout.ignoreNewPages);
    CheckBoxVynutitDvaSloupce =
        check("CheckBoxVynutitDvaSloupce", ForceTwoColumns, job.layout.options.forceTwoColumns);
    options->addStretch();
    EditZoomTisku = new QSpinBox(this);
    EditZoomTisku->setObjectName("EditZoomTisku");
    // The percentage is passed to the printer as value/100, so 100 gives a factor of 1.0.
    EditZoomTisku->setRange(20, 400);
    EditZoomTisku->setValue(100);
    EditZoomTisku->setSuffix(QStringLiteral(" %"));
    EditZoomTisku->setToolTip(NM(PrintZoomHint));
    options->addWidget(EditZoomTisku);
    options->addWidget(new QLabel(NM(ThumbnailSizeText), this));
    TrackBarNahledy = new QSlider(Qt::Horizontal, this);
    TrackBarNahledy->setObjectName("TrackBarNahledy");
    TrackBarNahledy->setRange(1, 50);
    // 15 gives thumbnails 170 pixels high through thumbnailHeight.
    TrackBarNahledy->setValue(15);
    TrackBarNahledy->setMaximumWidth(160);
    // Any size change redraws the thumbnails and the page through refreshPages.
    connect(TrackBarNahledy, &QSlider::valueChanged, this, [this] { refreshPages(); });
    options->addWidget(TrackBarNahledy);

    RxRichEdit3 = new QTextEdit(this);
    RxRichEdit3->setObjectName("RxRichEdit3");
    RxRichEdit3->setLineWrapMode(QTextEdit::NoWrap);
    // The editor shows this empty document, which it owns, whenever edit mode is off, so it holds
    // the job's document only during edit mode.
    m_idleDocument = new QTextDocument(RxRichEdit3);
    RxRichEdit3->setDocument(m_idleDocument);
    RxRichEdit3->hide();
    EditBar = new PreviewEditBar(RxRichEdit3, this);
    EditBar->hide();
    layout->addWidget(EditBar);
    DrawBar = new PreviewDrawBar(this);
    DrawBar->hide();
    FormattedText = new TForm31(this);
    layout->addWidget(DrawBar);
    connect(DrawBar, &PreviewDrawBar::styleChanged, this, &TForm11::applyDrawingTool);
    connect(DrawBar, &PreviewDrawBar::undoRequested, this, &TForm11::drawingUndo);

    auto* splitter = new QSplitter(this);
    layout->addWidget(splitter, 1);
    ThumbnailPreview1 = new PageThumbnails(splitter);
    ThumbnailPreview1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ThumbnailPreview1->setMinimumWidth(160);
    // Only a user's move to another row gets past the check. showPage sets m_current before it
    // sets the row, so its own setCurrentRow arrives with row equal to m_current and does nothing.
    connect(ThumbnailPreview1, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0 && row != m_current) {
            leaveEditMode(); // navigation leaves edit mode first
            showPage(row);
        }
    });
    PrintPreview1 = new QScrollArea(splitter);
    PrintPreview1->setObjectName("PrintPreview1");
    PrintPreview1->setAlignment(Qt::AlignCenter);
    PrintPreview1->setBackgroundRole(QPalette::Dark);
    pageLabel = new PageCanvas;
    pageLabel->setObjectName("PageImage");
    PrintPreview1->setWidget(pageLabel);
    connect(pageLabel, &PageCanvas::strokeFinished, this, &TForm11::strokeFinished);
    // The splitter holds the thumbnails (0), the scroll area (1) and the editor (2). The stretch
    // factors give any extra width to the page and the editor, while the thumbnails keep theirs.
    splitter->addWidget(RxRichEdit3);
    splitter->setStretchFactor(1, 1);
    splitter->setStretchFactor(2, 1);
    // The page menu must exist before rebuild, because refreshState calls refreshPageMenu.
    createPageMenu();
    StatusBar1 = new QLabel(this);
    StatusBar1->setObjectName("StatusBar1");
    layout->addWidget(StatusBar1);
    // restoreSettings sets the check boxes before rebuild reads them, and it fills m_settingsFile,
    // which the next line tests.
    restoreSettings();
    rebuild();
    // Drawing mode comes back on only when a settings file was found and it had drawing on.
    if (!m_settingsFile.isEmpty() && PreviewSettings::load(m_settingsFile).drawing)
        setDrawMode(true);
}

void TForm11::restoreSettings() {
    const QString file = m_programFolder + "/SETTINGS/Settings.ini";
    // Without this file nothing is restored and m_settingsFile stays empty, so storeSettings
    // writes nothing either.
    if (!QFileInfo::exists(file))
        return;
    m_settingsFile = file;
    const PreviewSettings settings = PreviewSettings::load(file);
    {
        // Blocked so the restored value does not call refreshPages; rebuild redraws the pages
        // afterwards.
        const QSignalBlocker blocker(TrackBarNahledy);
        TrackBarNahledy->setValue(settings.thumbnailSize);
    }
    DrawingStyle style = settings.style;
    // Without a saved font, the drawing font is the dialog's own.
    style.font = settings.font.value_or(font());
    DrawBar->apply(style, PreviewDrawBar::Placement(settings.placement));
    const std::pair<QCheckBox*, bool> options[] = {
        {CheckBoxDvaSloupce, settings.twoColumns},
        {CheckBoxIgnorujNoveStranky, settings.ignoreNewPages},
        {CheckBoxVynutitDvaSloupce, settings.forceTwoColumns}};
    // Blocked so that restored values neither mark the settings as changed nor start a rebuild
    // through layoutOptionChanged.
    for (const auto& [box, on] : options) {
        const QSignalBlocker blocker(box);
        box->setChecked(on);
    }
    FormattedText->setOptions(settings.textOptions);
    if (settings.textFont)
        FormattedText->setDialogFont(*settings.textFont);
}

void TForm11::storeSettings() const {
    if (m_settingsFile.isEmpty())
        return;
    PreviewSettings settings;
    settings.thumbnailSize = TrackBarNahledy->value();
    settings.drawing = m_drawMode;
    settings.style = DrawBar->style();
    settings.placement = int(DrawBar->placement());
    // The drawing font is also stored on its own, from which restoreSettings reads it back.
    settings.font = settings.style.font;
    settings.twoColumns = CheckBoxDvaSloupce->isChecked();
    settings.ignoreNewPages = CheckBoxIgnorujNoveStranky->isChecked();
    settings.forceTwoColumns = CheckBoxVynutitDvaSloupce->isChecked();
    settings.textOptions = FormattedText->options();
    settings.textFont = FormattedText->dialogFont();
    settings.store(m_settingsFile);
}

QToolButton* TForm11::addButton(const QString& name, int text, const char* icon,
                                void (TForm11::*handler)()) {
    QToolButton* button = makeCommandButton(this, name, text, QLatin1String(icon));
    // Every command of the window leaves edit mode first.
    if (handler)
        connect(button, &QToolButton::clicked, this, [this, handler] {
            leaveEditMode();
            (this->*handler)();
        });
    return button;
}

void TForm11::addSeparator(QLayout* toolbar) {
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedSize(6, 24);
    toolbar->addWidget(line);
}

void TForm11::resizeEvent(QResizeEvent* event) {
    // Wider than 1270 pixels puts both toolbars side by side; at the starting width of 1000 they
    // are stacked.
    if (m_commands)
        m_commands->setDirection(width() > OneRowWidth ? QBoxLayout::LeftToRight
                                                       : QBoxLayout::TopToBottom);
    QDialog::resizeEvent(event);
}

QToolButton* TForm11::button(const QString& name) const {
    // Returns the first child with that object name, or nullptr when there is none.
    return findChild<QToolButton*>(name);
}

void TForm11::rebuild() {
    m_job.layout.options.twoColumns = CheckBoxDvaSloupce->isChecked();
    m_job.layout.options.forceTwoColumns = CheckBoxVynutitDvaSloupce->isChecked();
    m_job.layout.ignoreNewPages = CheckBoxIgnorujNoveStranky->isChecked();
    // The callback processes events while the job paginates. A false result only adds a warning,
    // and the pages are shown either way.
    if (!m_job.rebuild([] { QApplication::processEvents(); }))
        Dialogs::instance().message(NM(WindowTitle), NM(NoRoom), MsgType::Warning);
    m_job.document().setUndoRedoEnabled(false); // the document's undo buffer is cleared
    // The drawing undo steps belong to the old pages, so they are dropped and the first page is
    // shown.
    m_undo.clear();
    m_current = 0;
    refreshPages();
}

void TForm11::askRebuild() {
    // The question is asked only when rebuilding would lose work, and any answer but Yes keeps the
    // pages.
    if (m_job.rebuildLosesWork()) {
        MessageRequest request;
        request.caption = NM(WindowTitle);
        request.message = NM(RebuildQuestion);
        request.type = MsgType::Confirmation;
        request.buttons = MsgButton::Yes | MsgButton::No;
        request.defaultResult = MsgResult::Yes;
        if (Dialogs::instance().question(request) != MsgResult::Yes)
            return;
    }
    rebuild();
}

void TForm11::refreshPages() {
    // The height is set before showPages so the thumbnails are drawn at the new size.
    ThumbnailPreview1->setThumbnailHeight(int(thumbnailHeight()));
    ThumbnailPreview1->showPages(m_job.pages());
    const QList<Page>& pages = m_job.pages();
    // Clamps the current page to the new count: after deleting the last of 5 pages, index 4
    // becomes 3. With no pages the bound is 0.
    showPage(qBound(0, m_current, qMax(0, int(pages.size()) - 1)));
}

void TForm11::showPage(int page) {
    const QList<Page>& pages = m_job.pages();
    if (pages.isEmpty()) {
        m_current = 0;
        // With no pages the canvas is emptied and shrunk to 1×1, so the scroll area shows nothing.
        pageLabel->clear();
        pageLabel->resize(1, 1);
    } else {
        m_current = qBound(0, page, int(pages.size()) - 1);
        // m_zoom is a percentage, so 150 draws the page at a scale of 1.5.
        const QPixmap pixmap = pagePixmap(pages[m_current], m_zoom / 100.0);
        pageLabel->setPixmap(pixmap);
        pageLabel->resize(pixmap.size());
        // The drawing tool is given the current zoom again, because strokes are divided by it to
        // get layout pixels.
        applyDrawingTool();
        if (ThumbnailPreview1->currentRow() != m_current)
            ThumbnailPreview1->setCurrentRow(m_current, QItemSelectionModel::NoUpdate);
    }
    refreshState();
}

void TForm11::refreshState() {
    const int count = int(m_job.pages().size());
    // An empty job reads page 0 of 0; otherwise the page is shown 1-based, e.g. index 2 of 5 reads
    // 3 of 5 followed by the zoom percentage.
    QString status = NM(PageText) + QStringLiteral(" %1 ").arg(count ? m_current + 1 : 0) + NM(Of) +
                     QStringLiteral(" %1    %2%").arg(count).arg(m_zoom);
    if (m_drawMode)
        status +=
            QStringLiteral("    ") + NM(UndoStep) + QStringLiteral(": %1").arg(m_undo.steps());
    StatusBar1->setText(status);
    button("FirstPage")->setEnabled(m_current > 0);
    button("PreviousPage")->setEnabled(m_current > 0);
    button("NextPage")->setEnabled(m_current + 1 < count);
    button("LastPage")->setEnabled(m_current + 1 < count);
    button("ZoomOut")->setEnabled(m_zoom > ZoomMin);
    button("ZoomIn")->setEnabled(m_zoom < ZoomMax);
    button("InsertHeaderFooter")->setEnabled(m_job.canInsertHeaderFooter());
    button("InsertContents")->setEnabled(m_job.canInsertContents());
    // Every command that needs pages is disabled on an empty job.
    for (const char* name :
         {"Print", "PrintCurrentPage", "PrintSelectedPages", "ExportPdf", "ExportImagePdf",
          "SaveJob", "DeleteCurrentPage", "DeleteSelectedPages", "SelectOdd", "SelectEven"})
        button(name)->setEnabled(count > 0);
    button("HeaderFooterSettings")->setEnabled(m_lookOwner != nullptr);
    button("ContentsSettings")->setEnabled(m_lookOwner != nullptr);
    // Drawing mode cannot be switched while editing; setEditMode hides and brings back the drawing
    // toolbar itself.
    button("DrawMode")->setEnabled(!m_editMode);
    DrawBar->ButtonKrokZpet->setEnabled(m_undo.steps() > 0);
    refreshPageMenu();
}

// The print commands come through addButton, so edit mode is left (and the pages rebuilt from
// the edited document) before the pages to print are chosen.
void TForm11::printAll() {
    m_printing->printAll();
}

void TForm11::printCurrentPage() {
    // A one-element list with the 0-based current page.
    m_printing->print({m_current});
}

void TForm11::printSelectedPages() {
    m_printing->print(selectedPages());
}

void TForm11::lastPage() {
    // With no pages this is -1, and showPage's empty branch handles it.
    showPage(int(m_job.pages().size()) - 1);
}

void TForm11::zoomOut() {
    // Clamped so repeated zooming out stops at ZoomMin; refreshState then disables the button.
    m_zoom = qMax(ZoomMin, m_zoom - ZoomStep);
    showPage(m_current);
}

void TForm11::zoomIn() {
    m_zoom = qMin(ZoomMax, m_zoom + ZoomStep);
    showPage(m_current);
}

void TForm11::zoom100() {
    m_zoom = 100;
    showPage(m_current);
}

void TForm11::insertHeaderFooter() {
    // Only a successful insertion redraws the pages from the first one.
    if (m_job.insertHeaderFooter()) {
        m_current = 0;
        refreshPages();
    }
}

void TForm11::insertContents() {
    // The same condition that enables the button is checked again here.
    if (!m_job.canInsertContents())
        return;
    MessageRequest request;
    request.caption = NM(ContentsCaption);
    request.message = NM(ContentsQuestion);
    request.type = MsgType::Confirmation;
    request.buttons = MsgButton::Yes | MsgButton::No | MsgButton::Cancel;
    request.buttonCaptions = {{MsgButton::Yes, NM(ContentsAsPages)},
                              {MsgButton::No, NM(ContentsAppended)},
                              {MsgButton::Cancel, NM(ContentsClipboard)}};
    request.defaultResult = MsgResult::Yes;
    switch (Dialogs::instance().question(request)) {
    case MsgResult::Yes:
        // Only this branch reaches the redraw below; appendOnNewPage redraws by itself, and the
        // clipboard changes no pages.
        m_job.insertContentsPages();
        break;
    case MsgResult::No:
        appendOnNewPage(*m_job.contentsText());
        return;
    case MsgResult::Cancel:
        copyToClipboard(*m_job.contentsText());
        return;
    default:
        return;
    }
    // The last page is shown after the contents pages are inserted.
    m_current = int(m_job.pages().size()) - 1;
    refreshPages();
}

void TForm11::deleteCurrentPage() {
    if (m_job.pages().isEmpty()) {
        Dialogs::instance().message(NM(WindowTitle), NM(NoPages), MsgType::Information);
        return;
    }
    // m_current is left as it is; refreshPages clamps it when the last page was the one deleted.
    m_job.deletePage(m_current);
    refreshPages();
}

void TForm11::deleteSelectedPages() {
    if (m_job.pages().isEmpty()) {
        Dialogs::instance().message(NM(WindowTitle), NM(NoPages), MsgType::Information);
        return;
    }
    // A set of rows, so the order of the selection does not matter.
    QSet<int> selected;
    for (const QListWidgetItem* item : ThumbnailPreview1->selectedItems())
        selected.insert(ThumbnailPreview1->row(item));
    if (selected.isEmpty())
        return;
    // On false a warning is shown and the pages are not redrawn.
    if (!m_job.deletePages(selected)) {
        Dialogs::instance().message(NM(WindowTitle), NM(CannotDeleteAll), MsgType::Warning);
        return;
    }
    refreshPages();
}

void TForm11::selectOdd() {
    // The selection is replaced, not extended, and the current page does not change.
    ThumbnailPreview1->clearSelection();
    for (int page : m_job.oddPages())
        ThumbnailPreview1->item(page)->setSelected(true);
}

void TForm11::selectEven() {
    ThumbnailPreview1->clearSelection();
    for (int page : m_job.evenPages())
        ThumbnailPreview1->item(page)->setSelected(true);
}

QString TForm11::chooseSaveFile(const QString& folder, const QString& name, int filterText,
                                const QString& suffix) {
    FileDialogRequest request;
    // The folder is a subfolder of the program folder, e.g. "PRINT" or "RTF".
    request.directory = m_programFolder + "/" + folder;
    request.fileName = name;
    request.filter = NM(filterText);
    request.defaultSuffix = suffix;
    return Dialogs::instance().saveFileName(request);
}

bool TForm11::writeBytes(const QString& path, const QByteArray& bytes) {
    QString error;
    // Failures are reported here with the native path; callers may ignore the result.
    if (PageExport::writeFile(path, bytes, &error))
        return true;
    Dialogs::instance().message(
        NM(WindowTitle), NM(CannotWrite) + " " + QDir::toNativeSeparators(path), MsgType::Error);
    return false;
}

void TForm11::exportPdf() {
    const QString path =
        chooseSaveFile("PRINT", NM(PrintTexts::BookFileName) + ".pdf", PdfFilter, "pdf");
    if (!path.isEmpty())
        writeBytes(path, PageExport::pdf(m_job.pages(), QFileInfo(path).completeBaseName()));
}

void TForm11::exportImagePdf() {
    const QString path =
        chooseSaveFile("PRINT", NM(PrintTexts::BookFileName) + ".pdf", PdfFilter, "pdf");
    if (!path.isEmpty())
        writeBytes(path,
                   PageExport::imagePdf(m_job.pages(), 150, QFileInfo(path).completeBaseName()));
}

void TForm11::saveJob() {
    const QString path =
        chooseSaveFile("PRINT", NM(PrintTexts::JobFileName) + ".ppback", JobFilter, "ppback");
    if (path.isEmpty())
        return;
    QString failed;
    // failed receives the path that could not be written, which may differ from the chosen one.
    if (!m_job.save(path, &failed))
        Dialogs::instance().message(NM(WindowTitle),
                                    NM(CannotWrite) + " " + QDir::toNativeSeparators(failed),
                                    MsgType::Error);
}

void TForm11::loadJob() {
    MessageRequest request;
    request.caption = NM(LoadJob);
    request.message = NM(LoadQuestion);
    request.type = MsgType::Confirmation;
    request.buttons = MsgButton::Yes | MsgButton::No;
    request.defaultResult = MsgResult::Yes;
    // Confirmation comes first, since loading replaces the pages.
    if (Dialogs::instance().question(request) != MsgResult::Yes)
        return;
    FileDialogRequest open;
    open.directory = m_programFolder + "/PRINT";
    open.filter = NM(JobFilter);
    const QString path = Dialogs::instance().openFileName(open);
    if (path.isEmpty())
        return;
    QString damaged;
    // Only Loaded clears the undo steps and shows the first page; the two failures only report.
    switch (m_job.load(path, &damaged)) {
    case PrintJob::LoadResult::Incomplete:
        Dialogs::instance().message(NM(LoadJob), NM(IncompleteJob), MsgType::Warning);
        return;
    case PrintJob::LoadResult::Damaged:
        Dialogs::instance().message(
            NM(LoadJob), "Invalid file " + QDir::toNativeSeparators(damaged), MsgType::Error);
        return;
    case PrintJob::LoadResult::Loaded:
        if (!damaged.isEmpty()) // the paper colour was unreadable: white paper
            Dialogs::instance().message(
                NM(LoadJob), "Invalid file " + QDir::toNativeSeparators(damaged), MsgType::Error);
        m_undo.clear(); // the steps belong to the pages replaced
        m_current = 0;
        refreshPages();
        return;
    }
}

void TForm11::layoutOptionChanged() {
    // Marks the layout as changed so the caller saves the look after the preview closes.
    m_settingsChanged = true;
    rebuild();
}

TForm11::~TForm11() {
    // The book document is the job's: the editor must not keep it, nor its markers.
    RxRichEdit3->setDocument(m_idleDocument);
    if (m_editMode) {
        // Takes the markers out of the job's document and prepares its layout, as leaving edit
        // mode does, but without rebuilding the pages.
        EditMarkers::hide(m_job.document(), m_job.layout.paper);
        RichText::prepareUnwrapped(m_job.document());
    }
}

void TForm11::done(int result) {
    // The settings are stored first, then edit mode is left so the edits reach the pages, and then
    // the drawing undo steps are dropped.
    storeSettings();
    leaveEditMode();
    m_undo.clear();
    QDialog::done(result);
}

void TForm11::setEditMode(bool on) {
    // Repeated calls do nothing, which also ends the loop between the toggled signal and this
    // method.
    if (on == m_editMode)
        return;
    QTextDocument& document = m_job.document();
    m_editMode = on;
    if (on) {
        // Drawing mode stays on, its toolbar waits until edit mode ends.
        DrawBar->hide();
        applyDrawingTool();
        // Without a look owner there are no title lines, so the two-lines command stays disabled.
        EditBar->setTitleSpace(
            m_lookOwner ? std::optional(EditMarkers::TitleSpace::fromLook(m_lookOwner->look()))
                        : std::nullopt);
        // The markers are shown before the undo is reset, so showing them cannot be undone.
        EditMarkers::show(document);
        // The markers are no change of the user's; the undo starts here.
        document.setUndoRedoEnabled(false);
        document.setUndoRedoEnabled(true);
        document.setModified(false);
        // The default font is kept and put back around setDocument, so that the editor's own font
        // does not replace it.
        const QFont font = document.defaultFont();
        RxRichEdit3->setDocument(&document);
        document.setDefaultFont(font);
        RxRichEdit3->moveCursor(QTextCursor::Start);
        EditBar->refreshCommands();
        PrintPreview1->hide();
        RxRichEdit3->show();
        EditBar->show();
        RxRichEdit3->setFocus();
    } else {
        // Read before the documents are swapped and the markers are hidden.
        const bool changed = document.isModified();
        const QFont font = document.defaultFont();
        RxRichEdit3->setDocument(m_idleDocument);
        document.setDefaultFont(font);
        EditMarkers::hide(document, m_job.layout.paper);
        RichText::prepareUnwrapped(document); // the editor may have changed the layout options
        RxRichEdit3->hide();
        EditBar->hide();
        PrintPreview1->show();
        // The drawing toolbar returns if drawing mode is still on.
        DrawBar->setVisible(m_drawMode);
        // Only a modified document is paginated again, which also clears the drawing undo and goes
        // back to the first page.
        if (changed)
            rebuild();
        applyDrawingTool();
    }
    QToolButton* mode = button("EditMode");
    // Puts the button in step when the mode changed from code, blocked so that toggled does not
    // call back in.
    if (mode->isChecked() != on) {
        const QSignalBlocker blocker(mode);
        mode->setChecked(on);
    }
    refreshState();
}
