#pragma once
// TForm37 "Seznam tagů": a picture listing the tags of the song text with what each does.

#include <QDialog>

class QLabel;
class QPixmap;
class QPushButton;

class TForm37 : public QDialog {
    Q_OBJECT
public:
    explicit TForm37(QWidget* parent = nullptr);

    // The picture of the tag list in the installed language.
    static QPixmap tagListPicture();

    QLabel* Image1;
    QPushButton* Button1; // "OK"
};
