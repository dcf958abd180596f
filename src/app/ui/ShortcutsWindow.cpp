#include "app/ui/ShortcutsWindow.h"

#include "settings/LanguageTable.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Language texts mark line breaks with a lone carriage return.
QString lines(int number) {
    QString text = NM(number);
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
    NactiPopisky();
}

void TForm33::NactiPopisky() {
    setWindowTitle(NM(100001430));
    Memo1->setPlainText(lines(100000226));
    Memo2->setPlainText(lines(100000227));
    Memo3->setPlainText(lines(100001595));
}
