#pragma once
// The rating statistics: how many songs have each rating, how many none or an invalid one,
// the total and the overall rating of the rated songs.

#include <QDialog>

class QLabel;
class QPushButton;
class StringTable;

class TForm21 : public QDialog {
    Q_OBJECT
public:
    explicit TForm21(QWidget* parent = nullptr);

    // Counts the songs of `songs` (all rows, whatever the filter shows) and shows the result.
    void showStatistics(const StringTable& songs);

    // Count panels: ratings 1 to 5 in the rating colours, unrated white, invalid ratings.
    QLabel* Panel1;
    QLabel* Panel2;
    QLabel* Panel3;
    QLabel* Panel4;
    QLabel* Panel5;
    QLabel* Panel6;       // no rating
    QLabel* Panel7;       // invalid rating
    QLabel* Label8;       // total
    QLabel* Label9;       // rated songs
    QLabel* Label10;      // overall rating
    QPushButton* BitBtn1; // Zavřít
};
