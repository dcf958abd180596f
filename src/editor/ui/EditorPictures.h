#pragma once
// The editor's picture commands: "Vložit obrázek" (`SpeedButton10Click`: the picture window,
// then the tag of the saved picture) and "Vložit obrázek bez editačního okna"
// (`SpeedButton47Click`: the tag of an existing file, copied into `IMAGE/` when it lies
// elsewhere).

#include <QObject>
#include <QString>

class QPlainTextEdit;
class TForm8;

class EditorPictures : public QObject {
    Q_OBJECT
public:
    // `editor` receives the tags; pictures live in `IMAGE/` below `programFolder`.
    EditorPictures(QPlainTextEdit* editor, QString programFolder, QObject* parent = nullptr);
    ~EditorPictures() override;

    void SpeedButton10Click();
    void SpeedButton47Click();

    // The picture window, created on first use.
    TForm8* window();

private:
    void insertTag(const QString& tagPath, bool caretBeforeClosing);

    QPlainTextEdit* m_editor;
    QString m_programFolder;
    QString m_openFolder; // where the next "without the window" dialog starts
    TForm8* m_window = nullptr;
};
