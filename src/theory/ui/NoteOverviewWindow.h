#pragma once
// TForm23, the note-writing overview: the same notes written for piano, guitar and bass, and
// where each sounds, drawn as a staff picture with its captions.

#include <QDialog>

class QPushButton;

class NoteOverviewPicture;

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget* parent = nullptr);

    NoteOverviewPicture* Image1;
    QPushButton* Button1; // "Zavřít"
};
