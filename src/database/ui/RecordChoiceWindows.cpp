/*
 * Builds one dialog for both bulk choices: an optional caption, a combo box filled with the given
 * entries, and OK and Cancel buttons. The subclasses supply only a title, a caption and the
 * entries. The stored value is the index of the chosen entry as text, so the order of the entries
 * is the stored encoding.
 */
#include "database/ui/RecordChoiceWindows.h"

#include "database/RecordsTexts.h"
#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QStringList ratingEntries() {
    // Index 0 is the no-rating entry. Index i from 1 to 5 is the rating word followed by i, so an
    // entry's index equals the rating value it stores.
    QStringList entries{NM(100000265)};
    for (int i = 1; i <= 5; ++i)
        entries.append(NM(100000266) + u' ' + QString::number(i));
    return entries;
}

QStringList columnLayoutEntries() {
    return {NM(100001625), NM(100001616), NM(100001474), NM(100001617)};
}

RecordChoiceWindow::RecordChoiceWindow(const QString& title, const QString& label,
                                       const QStringList& entries, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(title);
    Label1 = new QLabel(label, this);
    Label1->setObjectName("Label1");
    // An empty caption hides the label. TForm20 passes an empty caption.
    Label1->setVisible(!label.isEmpty());
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems(entries);
    ComboBox1->setCurrentIndex(0);
    Label1->setBuddy(ComboBox1);
    const DialogButtons buttons =
        makeDialogButtons(this, NM(RecordsTexts::Ok), NM(RecordsTexts::Cancel));
    Button1 = buttons.accept;
    Button2 = buttons.reject;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ComboBox1);
    layout->addLayout(buttons.row);
    setMinimumWidth(280);
}

QString RecordChoiceWindow::chosenValue() const {
    // If the combo box has no current item, currentIndex returns -1, and qMax turns that into "0".
    return QString::number(qMax(0, ComboBox1->currentIndex()));
}

TForm20::TForm20(QWidget* parent)
    : RecordChoiceWindow(NM(100000830), QString(), ratingEntries(), parent) {
    setObjectName("Form20");
}

TForm43::TForm43(QWidget* parent)
    : RecordChoiceWindow(NM(100001508), NM(100001704), columnLayoutEntries(), parent) {
    setObjectName("Form43");
}
