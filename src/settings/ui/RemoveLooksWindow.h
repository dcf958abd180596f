#pragma once
// TForm27 "Odstranit vzhledy": removes look files other than the current one.

#include <QDialog>

class QListWidget;
class QPushButton;

class TForm27 : public QDialog {
    Q_OBJECT
public:
    explicit TForm27(QWidget* parent = nullptr);

    // Lists the look files again; the current look cannot be removed.
    void refresh(const QString& currentLookFile);

    QListWidget* FileListBox1;
    QPushButton* ButtonOdstranit;
    QPushButton* ButtonOK;

private:
    void ButtonOdstranitClick();
    QString m_current;
};
