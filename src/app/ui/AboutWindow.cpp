/*
 * Builds the about dialog from four centred labels stacked in a vertical layout on a filled green
 * background. The texts come from the language table, the program version and the system name. The
 * fixed-size constraint keeps the dialog at its content size, and it is centred on its screen each
 * time it is shown.
 */
#include "app/ui/AboutWindow.h"

#include "database/SongDatabase.h"
#include "settings/LanguageTable.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// A positive pointSize makes the label bold at that size; 0 leaves the label's inherited font
// alone.
QLabel* label(QWidget* parent, const char* name, const QString& text, int pointSize = 0) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    if (pointSize > 0) {
        QFont font = l->font();
        font.setPointSize(pointSize);
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

} // namespace

QString TForm2::systemName(const QString& prettyProductName) {
    const QString name = prettyProductName.trimmed();
    // A blank or whitespace-only name, e.g. "  ", is shown as "Unknown".
    return name.isEmpty() ? QStringLiteral("Unknown") : name;
}

QString TForm2::pdfCredit() {
    return QStringLiteral("PDF output: Qt PDF writer (QPdfWriter), The Qt Company, LGPL v3");
}

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    setObjectName("Form2");
    setWindowTitle(NM(100000229) + u' ' + NM(100000001));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(102, 185, 41));
    setPalette(p);
    setAutoFillBackground(true);

    Label1 = label(this, "Label1", NM(100000001), 20);
    Label2 = label(this, "Label2", QString::fromLatin1(SongDatabase::ProgramVersion), 14);
    Label3 =
        label(this, "Label3", QStringLiteral("OS: ") + systemName(QSysInfo::prettyProductName()));
    Label4 = label(this, "Label4", pdfCredit());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->setSpacing(12);
    for (QLabel* l : {Label1, Label2, Label3, Label4})
        layout->addWidget(l);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Label1->setMinimumWidth(420);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Moved after the base show event, so rect() has its laid-out size; with no screen of its own
    // the primary screen is used, and with neither the dialog stays where it is.
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}
