/*
 * Declares the Qt-backed overrides of the Dialogs calls. Each call opens a modal dialog and
 * returns only when it closes. A cancel gives an empty string or list, std::nullopt, false or
 * MsgResult::None rather than an error.
 */
#pragma once
// The dialog seam implemented with real Qt dialogs, installed by the program at start.

#include "platform/Dialogs.h"

class QtDialogs final : public Dialogs {
public:
    void message(const QString& caption, const QString& text, MsgType type) override;
    MsgResult question(const MessageRequest& request) override;
    std::optional<QString> inputBox(const QString& caption, const QString& prompt,
                                    const QString& value) override;
    QString openFileName(const FileDialogRequest& request) override;
    QStringList openFileNames(const FileDialogRequest& request) override;
    QString saveFileName(const FileDialogRequest& request) override;
    QString existingDirectory(const QString& caption, const QString& directory) override;
    std::optional<QFont> chooseFont(const QFont& initial, const QString& title) override;
    std::optional<QColor> chooseColor(const QColor& initial, const QString& title) override;
    bool print(QPrinter& printer, const PrintDialogRequest& request) override;
    std::optional<QPageLayout> pageSetup(const QPageLayout& layout, const QString& title) override;
};
