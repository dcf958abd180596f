#pragma once
// The window that removes database files from DATABASE (never the open one).

#include <QDialog>

class QListWidget;
class QPushButton;

class TForm26 : public QDialog {
    Q_OBJECT
public:
    explicit TForm26(QWidget* parent = nullptr);

    // Lists the "*.db2" files again; `currentFile` (the open database) cannot be removed.
    void refresh(const QString& currentFile);

    QListWidget* FileListBox1;
    QPushButton* Button1; // remove
    QPushButton* BitBtn1; // OK

private:
    void Button1Click();
    QString m_current;
};
