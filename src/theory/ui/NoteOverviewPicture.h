#pragma once
// The picture of the note-writing overview, drawn with QPainter: the same notes on staves for
// piano, guitar and bass, as written and as they sound, with the captions of the language table.

#include <QWidget>

class NoteOverviewPicture : public QWidget {
    Q_OBJECT
public:
    explicit NoteOverviewPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override { return {780, 380}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
