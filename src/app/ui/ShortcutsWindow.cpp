/*
 * A dialog that shows three read-only, wrapping text columns of keyboard shortcuts from the
 * language table above one centred OK button. Once a predicate is set with setKeyActive, the lines
 * in the first two columns whose keys it rejects are greyed.
 */
#include "app/ui/ShortcutsWindow.h"

#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QTextBlock>
#include <QTextCursor>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Language texts mark line breaks with a lone carriage return.
QString lines(int number) {
    QString text = NM(number);
    // CR LF pairs are replaced first, so each pair becomes one line break rather than two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QPlainTextEdit* column(QWidget* parent, const char* name) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return memo;
}

} // namespace

TForm33::TForm33(QWidget* parent) : QDialog(parent) {
    setObjectName("Form33");
    Memo1 = column(this, "Memo1");
    Memo2 = column(this, "Memo2");
    Memo3 = column(this, "Memo3");
    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName("Button1");
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

    auto* columns = new QHBoxLayout;
    for (QPlainTextEdit* memo : {Memo1, Memo2, Memo3})
        columns->addWidget(memo);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addLayout(buttons);
    resize(1000, 460);
    // m_isActive is still empty here, so the texts load without greying.
    NactiPopisky();
}

void TForm33::NactiPopisky() {
    setWindowTitle(NM(100001430));
    Memo1->setPlainText(lines(100000226));
    Memo2->setPlainText(lines(100000227));
    Memo3->setPlainText(lines(100001595));
    greyInactiveKeys();
}

void TForm33::setKeyActive(std::function<bool(const QKeySequence&)> isActive) {
    m_isActive = std::move(isActive);
    // Reloading matters: setPlainText drops earlier formats, so greying always starts from fresh
    // text and follows the new predicate.
    NactiPopisky();
}

void TForm33::greyInactiveKeys() {
    if (!m_isActive)
        return;
    // A line reads "KEY - meaning" (or "KEY to KEY - meaning"); its first word is the key, and
    // a word that is no key sequence is the space bar.
    QTextCharFormat grey;
    grey.setForeground(QColor(0xA0, 0xA0, 0xA0));
    // Only the first two columns are checked; the third is never greyed.
    for (QPlainTextEdit* memo : {Memo1, Memo2}) {
        for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            if (!text.contains(QLatin1String(" - ")))
                continue;
            // The text up to the first space: "Ctrl+F - find" gives "Ctrl+F".
            const QString word = text.section(u' ', 0, 0);
            QKeySequence key = QKeySequence::fromString(word, QKeySequence::PortableText);
            if (key.isEmpty() || key[0].key() == Qt::Key_unknown)
                key = QKeySequence(Qt::Key_Space);
            // Lines whose key the predicate accepts keep their normal colour.
            if (m_isActive(key))
                continue;
            QTextCursor cursor(block);
            cursor.select(QTextCursor::BlockUnderCursor);
            // Extends the selection to the block's end so all of its text takes the grey format.
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.setCharFormat(grey);
        }
    }
}
