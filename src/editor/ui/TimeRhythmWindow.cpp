/*
 * Builds the time-and-rhythm dialog: three combo boxes, each starting with an empty item, for the
 * numerator (1..32), the denominator (1 to 32 in powers of two) and a rhythm from twelve
 * consecutive language texts. Below them is a group of four radio buttons for the form. choice()
 * reads the current texts and the checked button back into a TimeAndRhythm.
 */
#include "editor/ui/TimeRhythmWindow.h"

#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The rhythms offered, language texts 100050040 on.
constexpr int FirstRhythm = 100050040;
// Texts 100050040 through 100050051.
constexpr int RhythmCount = 12;

// The empty first item is the initial choice, so an untouched combo gives an empty string in
// choice().
QComboBox* combo(QWidget* parent, const char* name, const QStringList& items) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->addItem(QString());
    box->addItems(items);
    return box;
}

} // namespace

TForm28::TForm28(QWidget* parent) : QDialog(parent) {
    setObjectName("Form28");
    setWindowTitle(NM(100050030));
    QStringList numerators;
    for (int n = 1; n <= 32; ++n)
        numerators.append(QString::number(n));
    ComboBox1 = combo(this, "ComboBox1", numerators);
    ComboBox2 = combo(this, "ComboBox2", {"1", "2", "4", "8", "16", "32"});
    QStringList rhythms;
    for (int i = 0; i < RhythmCount; ++i)
        rhythms.append(NM(FirstRhythm + i));
    ComboBox3 = combo(this, "ComboBox3", rhythms);
    ComboBox3->setMinimumWidth(180);

    auto* grid = new QGridLayout;
    auto* timeLabel = new QLabel(NM(100001342) + u':', this);
    timeLabel->setObjectName("Label1");
    auto* rhythmLabel = new QLabel(NM(100001343) + u':', this);
    rhythmLabel->setObjectName("Label2");
    auto* time = new QHBoxLayout;
    time->addWidget(ComboBox1);
    time->addWidget(new QLabel(QStringLiteral("/"), this));
    time->addWidget(ComboBox2);
    time->addStretch();
    grid->addWidget(timeLabel, 0, 0);
    grid->addLayout(time, 0, 1);
    grid->addWidget(rhythmLabel, 1, 0);
    grid->addWidget(ComboBox3, 1, 1);

    auto* form = new QGroupBox(NM(100050031), this);
    form->setObjectName("RadioGroup1");
    auto* formLayout = new QVBoxLayout(form);
    // Texts 100050032..100050035, named RadioButton1..RadioButton4.
    for (int i = 0; i < 4; ++i) {
        RadioButton[i] = new QRadioButton(NM(100050032 + i), form);
        RadioButton[i]->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        formLayout->addWidget(RadioButton[i]);
    }
    // Radio buttons sharing a parent are mutually exclusive, and checking the first means one form
    // is always chosen.
    RadioButton[0]->setChecked(true);

    const DialogButtons dialogButtons = makeDialogButtons(this, NM(100000365), NM(100000303));
    Button1 = dialogButtons.accept;
    Button2 = dialogButtons.reject;

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(form);
    layout->addLayout(dialogButtons.row);
}

TimeAndRhythm TForm28::choice() const {
    TimeAndRhythm c;
    c.numerator = ComboBox1->currentText();
    c.denominator = ComboBox2->currentText();
    c.rhythm = ComboBox3->currentText();
    // Takes the index of the checked button as the form.
    for (int i = 0; i < 4; ++i)
        if (RadioButton[i]->isChecked())
            c.form = TimeAndRhythm::Form(i);
    return c;
}
