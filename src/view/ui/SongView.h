#pragma once
// The song view: a scroll area that shows a rendered song document on the look's background,
// unchanged (no wrapping, no relayout), so what it shows is what the renderer measured.

#include <QAbstractScrollArea>
#include <memory>

class QTextDocument;

class SongView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit SongView(QWidget* parent = nullptr);
    ~SongView() override;

    // Shows the document from the top (shared with whoever else holds the rendered song).
    void setDocument(std::shared_ptr<QTextDocument> document);
    QTextDocument* document() const { return m_document.get(); }
    void clear();
    // The look's background ("Color2Color").
    void setBackground(const QColor& colour);
    QColor background() const;
    // The shown text (empty without a document).
    QString toPlainText() const;
    QSize sizeHint() const override;

signals:
    // Another document is shown, the view was cleared or its background changed: a view
    // that shows the same song differently (the page view) lays it out again.
    void contentChanged();

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateScrollBars();

    std::shared_ptr<QTextDocument> m_document;
};
