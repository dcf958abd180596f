#pragma once
// The edit-mode toolbar of the print preview: undo, select all, clipboard, page break,
// contents mark, fonts of the selection and of empty lines, highlighter, the remembered font
// and the caret to the start or end, all working on the document editor.

#include "print/EditMarkers.h"

#include <QFont>
#include <QWidget>
#include <optional>

class QTextEdit;
class QToolButton;

class PreviewEditBar : public QWidget {
    Q_OBJECT
public:
    PreviewEditBar(QTextEdit* editor, QWidget* parent = nullptr);

    QToolButton* button(const QString& name) const;
    // The font the font-change command starts from.
    QFont rememberedFont() const { return m_font; }
    // The title lines of the look for the two-lines command; without them it is disabled.
    void setTitleSpace(const std::optional<EditMarkers::TitleSpace>& space);
    // Undo and copy enabled as the editor's document and selection allow (after the editor
    // was given another document).
    void refreshCommands();

private:
    void changeFont();
    void emptyLinesFont();
    void highlight();
    void rememberFont();
    void pageBreak();
    void contentsMark();

    QTextEdit* m_editor;
    QFont m_font;
    std::optional<EditMarkers::TitleSpace> m_titleSpace;
};
