#pragma once
// The editing page "Editace": the song text editor `Memo1`, its toolbar of insert commands,
// the three quick-word buttons and the variables menu. Every command is one undoable step.

#include "editor/EditorInserts.h"
#include "editor/EditorSearch.h"

#include <QHash>
#include <QWidget>
#include <array>

class EditorHost;
class EditorPictures;
class Look;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class EditorPage : public QWidget {
    Q_OBJECT
public:
    explicit EditorPage(EditorHost& host, QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QWidget* Panel1;   // the toolbar
    QMenu* PopupMenu1; // "Vložit proměnnou 1" .. "Vložit proměnnou 15"
    std::array<QPushButton*, 3> SpeedButtonSlovo{}; // quick words 1..3

    // A toolbar button by object name (nullptr for none).
    QToolButton* tool(const QString& objectName) const { return m_tools.value(objectName); }
    const QHash<QString, QToolButton*>& tools() const { return m_tools; }

    // The language texts of the hints.
    void NactiPopisky();
    // `NastavPopiskyPromenne`: the variables menu captions from the look's variables.
    void NastavPopiskyPromenne(const Look& look);
    // The quick-word buttons' captions and hints from the look.
    void showQuickWords(const Look& look);
    // Bracketing chord names needs a chord bank.
    void setChordBankAvailable(bool available);

    // The insert commands.
    void insert(InsertCommand command);
    void insertLine();
    void insertVariable(int number);
    void insertQuickWord(int number);
    void insertTimeAndRhythm();
    void insertColorLegend();
    // The other commands.
    void removeChords();
    void bracketChordNames();
    void transpose(bool up);
    void loadTextFile();
    // The picture commands ("Vložit obrázek", "Vložit obrázek bez editačního okna").
    EditorPictures* pictures() const { return m_pictures; }
    // `HledejTextvMemo`'s search: selects the next hit (or nothing, at the start).
    void showSearchHit(const QString& searched, bool newSearch);

signals:
    // The editor lost the focus to another control of the window (`Memo1Exit`).
    void exited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    QToolButton* addTool(QWidget* row, const char* name, const QString& caption, int hint,
                         const std::function<void()>& command);
    // `Memo1KeyDown`: true when the key was a command of the editor.
    bool Memo1KeyDown(int key, Qt::KeyboardModifiers modifiers);
    void focusEditor();

    EditorHost& m_host;
    QHash<QString, QToolButton*> m_tools;
    QHash<QToolButton*, int> m_hints;
    EditorSearch m_search;
    EditorPictures* m_pictures = nullptr;
};
