#include "cli/CliCommand.h"

#include "platform/Dialogs.h"

#include <cstdio>

namespace {

// Shows every message on stderr and answers questions with their default.
class CliDialogs final : public Dialogs {
public:
    int count = 0;
    void message(const QString&, const QString& text, MsgType) override {
        ++count;
        printError(text);
    }
    MsgResult question(const MessageRequest& request) override {
        message(request.caption, request.message, request.type);
        return request.defaultResult;
    }
    std::optional<QString> inputBox(const QString&, const QString&, const QString&) override {
        return std::nullopt;
    }
    QString openFileName(const FileDialogRequest&) override { return {}; }
    QStringList openFileNames(const FileDialogRequest&) override { return {}; }
    QString saveFileName(const FileDialogRequest&) override { return {}; }
    QString existingDirectory(const QString&, const QString&) override { return {}; }
    std::optional<QFont> chooseFont(const QFont&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
};

CliDialogs dialogs;

} // namespace

void printOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

int printError(const QString& text) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    return 1;
}

int shownMessageCount() {
    return dialogs.count;
}

void installCliDialogs() {
    Dialogs::install(&dialogs);
}
