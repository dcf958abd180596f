#pragma once
// TForm11 "Náhled tisku": the pages of the song book with thumbnails; header and footer,
// contents pages, page deletion and selection, print job save and load, PDF exports.

#include <QDialog>

class PrintJob;
class QCheckBox;
class QLabel;
class QListWidget;
class QScrollArea;
class QToolButton;

class TForm11 : public QDialog {
    Q_OBJECT
public:
    // The job (document, layout, song and key list) stays the caller's.
    TForm11(PrintJob& job, const QString& programFolder, QWidget* parent = nullptr);

    // Rebuild without asking (window activation): pages, contents and flags anew.
    void rebuild();
    int currentPage() const { return m_current; }
    void showPage(int page);
    // The window closes with OK when a layout option was changed here (the look is saved).
    bool settingsChanged() const { return m_settingsChanged; }

    QListWidget* ThumbnailPreview1;
    QScrollArea* PrintPreview1;
    QLabel* pageLabel;  // the page picture
    QLabel* StatusBar1; // "Stránka n z c" and the zoom
    QCheckBox* CheckBoxDvaSloupce;
    QCheckBox* CheckBoxIgnorujNoveStranky;
    QCheckBox* CheckBoxVynutitDvaSloupce;

    QToolButton* button(const QString& name) const;

private:
    QToolButton* addButton(const QString& name, int text, void (TForm11::*handler)());
    void refreshPages();
    void refreshState();
    void firstPage() { showPage(0); }
    void previousPage() { showPage(m_current - 1); }
    void nextPage() { showPage(m_current + 1); }
    void lastPage();
    void zoomOut();
    void zoomIn();
    void zoom100();
    void askRebuild();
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

    PrintJob& m_job;
    QString m_programFolder;
    int m_current = 0;
    int m_zoom = 100;
    bool m_settingsChanged = false;
};
