/*
 * Maps pressed buttons to results, supplies the headless fallback that prints to stderr, and keeps
 * the one installed Dialogs pointer behind instance(). It also turns Delphi-style filters into
 * Qt's ";;"-joined name filters. Every box goes through instance(), so an installed implementation
 * serves all later boxes until install(nullptr).
 */
#include "platform/Dialogs.h"

#include <QStringList>
#include <cstdio>

MsgResult resultOf(MsgButton button) {
    switch (button) {
    case MsgButton::Yes:
        return MsgResult::Yes;
    case MsgButton::No:
        return MsgResult::No;
    case MsgButton::OK:
        return MsgResult::OK;
    case MsgButton::Cancel:
        return MsgResult::Cancel;
    case MsgButton::Abort:
        return MsgResult::Abort;
    case MsgButton::Retry:
        return MsgResult::Retry;
    case MsgButton::Ignore:
        return MsgResult::Ignore;
    case MsgButton::All:
        return MsgResult::All;
    case MsgButton::Help:
        // Help has no result of its own, so it reads as None. The return after the switch also
        // gives None for values that match no enumerator, such as two flags combined.
        return MsgResult::None;
    }
    return MsgResult::None;
}

void HeadlessDialogs::message(const QString& caption, const QString& text, MsgType) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
}

MsgResult HeadlessDialogs::question(const MessageRequest& request) {
    message(request.caption, request.message, request.type);
    return request.defaultResult;
}

namespace {

Dialogs* installed = nullptr;

} // namespace

Dialogs& Dialogs::instance() {
    // Built on the first call and kept for the program's life. The installed object is not owned,
    // so it must outlive its installation.
    static HeadlessDialogs console;
    return installed ? *installed : console;
}

void Dialogs::install(Dialogs* dialogs) {
    installed = dialogs;
}

QString qtNameFilter(const QString& delphiFilter) {
    const QStringList parts = delphiFilter.split(u'|');
    QStringList filters;
    // Parts are read two at a time, and a trailing description without patterns is dropped.
    // Example: "Text|*.txt;*.text" gives "Text (*.txt *.text)", while "PDF (*.pdf)|*.pdf" stays
    // "PDF (*.pdf)".
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(u';', u' ');
        // A description that already shows its patterns, "PDF (*.pdf)", keeps them once.
        const QString shown = QStringLiteral("(%1)").arg(patterns);
        filters << (parts[i].trimmed().endsWith(shown)
                        ? parts[i].trimmed()
                        : QStringLiteral("%1 %2").arg(parts[i], shown));
    }
    return filters.join(QStringLiteral(";;"));
}
