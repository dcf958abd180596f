#pragma once
// TForm11 "Náhled tisku": the pages of the song book with thumbnails; header and footer,
// contents pages, page deletion and selection, edit mode on the book document, drawing on
// pages with undo, print job save and load, PDF and RTF exports, the song and key list.

#include "print/DrawingUndo.h"
#include "print/ui/PageThumbnails.h"

#include <QDialog>
#include <memory>
#include <optional>

class LookOwner;
class PageCanvas;
class PreviewDrawBar;
class PreviewEditBar;
class PreviewPrinting;
class TForm31;
class PrintJob;
class QBoxLayout;
class QLayout;
class QCheckBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTextDocument;
class QTextEdit;
class QToolButton;

class TForm11 : public QDialog {
    Q_OBJECT
public:
    // The job (document, layout, song and key list) stays the caller's.
    TForm11(PrintJob& job, const QString& programFolder, QWidget* parent = nullptr);
    ~TForm11() override;

    // The look whose header, footer and contents settings the window edits; without one those
    // two settings buttons are disabled.
    void setLookOwner(LookOwner* owner);

    // Rebuild without asking (window activation): pages, contents and flags anew.
    void rebuild();
    int currentPage() const { return m_current; }
    void showPage(int page);
    // The window closes with OK when a layout option was changed here (the look is saved).
    bool settingsChanged() const { return m_settingsChanged; }

    PageThumbnails* ThumbnailPreview1;
    QScrollArea* PrintPreview1;
    PageCanvas* pageLabel;  // the page picture, drawn on in drawing mode
    QTextEdit* RxRichEdit3; // the book document in edit mode
    PreviewEditBar* EditBar;
    PreviewDrawBar* DrawBar;
    TForm31* FormattedText; // the text tool's window; keeps its text between uses
    QLabel* StatusBar1;     // "Stránka n z c" and the zoom
    QCheckBox* CheckBoxDvaSloupce;
    QCheckBox* CheckBoxIgnorujNoveStranky;
    QCheckBox* CheckBoxVynutitDvaSloupce;
    QSlider* TrackBarNahledy; // "Velikost náhledů"
    QSpinBox* EditZoomTisku;  // print scale in per cent, 20..400

    QToolButton* button(const QString& name) const;
    bool editMode() const { return m_editMode; }
    int drawingSteps() const { return m_undo.steps(); }

    // Closing deletes the drawing undo files and leaves edit mode.
    void done(int result) override;

private:
    // The page view's zoom range and step, in percent.
    static constexpr int ZoomMin = 20;
    static constexpr int ZoomMax = 400;
    static constexpr int ZoomStep = 10;

    QToolButton* addButton(const QString& name, int text, const char* icon,
                           void (TForm11::*handler)());
    void addSeparator(QLayout* toolbar);
    void resizeEvent(QResizeEvent* event) override;
    void refreshPages();
    void refreshState();
    void firstPage() { showPage(0); }
    void previousPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage();
    void printAll();
    void printCurrentPage();
    void printSelectedPages();
    void zoomOut();
    void zoomIn();
    void zoom100();
    void zoomWidth();
    void zoomHeight();
    void zoomPage();
    void zoomTo(qreal zoom);
    qreal thumbnailHeight() const;
    void createPageMenu();
    void restoreSettings();
    void storeSettings() const;
    void refreshPageMenu();
    void moveCurrentPage(int to);
    void askRebuild();
    void setEditMode(bool on);
    void leaveEditMode() { setEditMode(false); }
    void setDrawMode(bool on);
    void applyDrawingTool();
    void strokeFinished(QPointF from, QPointF to, bool commit);
    void drawingUndo();
    // The text tool: the formatted-text window; on OK the point of its text field over the
    // page canvas.
    std::optional<QPointF> askFormattedText(QPointF click);
    QList<int> selectedPages() const;
    void headerFooterSettings();
    void contentsSettings();
    void exportContentsRtf();
    void exportSongList();
    void exportRtf();
    void importRtf();
    void appendOnNewPage(const QTextDocument& text);
    void copyToClipboard(const QTextDocument& text);
    qreal zoomScale() const { return m_zoom / 100.0; }
    void insertHeaderFooter();
    void insertContents();
    void deleteCurrentPage();
    void deleteSelectedPages();
    void selectOdd();
    void selectEven();
    void saveJob();
    void loadJob();
    void exportPdf();
    void exportImagePdf();
    void layoutOptionChanged();
    bool writeBytes(const QString& path, const QByteArray& bytes);
    QString chooseSaveFile(const QString& folder, const QString& name, int filterText,
                           const QString& suffix);

    QBoxLayout* m_commands = nullptr; // the two command toolbars, side by side or stacked
    PrintJob& m_job;
    QString m_programFolder;
    QString m_settingsFile; // the program settings, when the program folder has them
    LookOwner* m_lookOwner = nullptr;
    DrawingUndo m_undo;
    std::unique_ptr<PreviewPrinting> m_printing;
    // The editor's own document outside edit mode (its child): the book document is lent
    // only while editing.
    QTextDocument* m_idleDocument = nullptr;
    int m_current = 0;
    int m_zoom = 100;
    bool m_settingsChanged = false;
    bool m_editMode = false;
    bool m_drawMode = false;
};
