/*
 * Builds the transposition settings dialog and moves TranspositionSettings in and out of it. load
 * notes the given settings and shows them, choices reads the controls back, and exec restores the
 * noted settings after a cancel. save is run by the accept button: it refuses equal names in the
 * last two lists, then writes the file, notes what it wrote and only then accepts. Choosing an
 * item in a name list or clicking a natural's label switches the naming system box to index 4.
 */
#include "songtext/ui/TranspositionSettingsWindow.h"

#include "platform/ui/DialogButtons.h"
#include "platform/Messages.h"
#include "settings/LanguageTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// These are the object names of the six name lists, in the order of nameLists and of ownChoice.
const char* const NameListObjects[6] = {"ComboBox55", "ComboBox51", "ComboBox56",
                                        "ComboBox52", "ComboBox53", "ComboBox54"};
} // namespace

TForm3::TForm3(const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile) {
    setObjectName("Form3");
    setWindowTitle(NM(100000423));

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName("ComboBox1");
    ComboBox1->addItems(ChordNames::systemCaptions());

    // The scale: fixed labels for the naturals, name lists for the six other notes.
    auto* scale = new QGridLayout;
    const QStringList naturals{"C", "D", "E", "F", "G", "A"};
    int column = 0;
    int variable = 0;
    // Lays out twelve columns, with the note number in row 0 and its name control in row 1. The
    // naturals list and NameListObjects each have six entries, so ChordNames::VariableNotes has to
    // hold exactly six distinct notes of 0..11, and every other note takes the next natural label.
    for (int note = 0; note < 12; ++note) {
        if (std::find(ChordNames::VariableNotes.begin(), ChordNames::VariableNotes.end(), note) !=
            ChordNames::VariableNotes.end()) {
            auto* list = new QComboBox(this);
            list->setObjectName(NameListObjects[variable]);
            list->setEditable(true);
            list->addItems(ChordNames::ownChoiceNames(variable));
            list->setMinimumContentsLength(3);
            // The filter is on the line edit because eventFilter compares the watched object with
            // each list's lineEdit().
            list->lineEdit()->installEventFilter(this);
            connect(list, &QComboBox::activated, this, [this] { ComboBox1->setCurrentIndex(4); });
            nameLists[std::size_t(variable++)] = list;
            scale->addWidget(list, 1, column);
        } else {
            auto* label = new QLabel(naturals[noteLabels.size()], this);
            label->setObjectName("LabelNote" + label->text());
            label->setAlignment(Qt::AlignCenter);
            label->installEventFilter(this);
            noteLabels.append(label);
            scale->addWidget(label, 1, column);
        }
        auto* number = new QLabel(QString::number(note), this);
        number->setAlignment(Qt::AlignCenter);
        scale->addWidget(number, 0, column++);
    }

    CheckBox1 = new QCheckBox(NM(100030001), this);
    CheckBox1->setObjectName("CheckBox1");
    CheckBox2 = new QCheckBox(NM(100030002), this);
    CheckBox2->setObjectName("CheckBox2");
    CheckBox3 = new QCheckBox(NM(100030003), this);
    CheckBox3->setObjectName("CheckBox3");
    ComboBox3 = new QComboBox(this);
    ComboBox3->setObjectName("ComboBox3");
    ComboBox3->addItems(ChordNames::separatorNames());

    const DialogButtons dialogButtons = makeDialogButtons(this, NM(100000232), NM(100000303), false);
    Button1 = dialogButtons.accept;
    Button2 = dialogButtons.reject;
    // The accept button runs save, and save decides whether the dialog is accepted.
    connect(Button1, &QPushButton::clicked, this, &TForm3::save);

    auto* separator = new QHBoxLayout;
    auto* separatorLabel = new QLabel(NM(100030004), this);
    separatorLabel->setObjectName("LabelOddznak");
    separatorLabel->setBuddy(ComboBox3);
    separator->addWidget(separatorLabel);
    separator->addWidget(ComboBox3);
    separator->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ComboBox1);
    layout->addLayout(scale);
    layout->addWidget(CheckBox1);
    layout->addWidget(CheckBox2);
    layout->addWidget(CheckBox3);
    layout->addLayout(separator);
    layout->addLayout(dialogButtons.row);
}

void TForm3::load(const TranspositionSettings& settings) {
    // The settings are noted first so exec can put these values back after a cancel.
    m_noted = settings;
    ComboBox1->setCurrentIndex(qBound(0, settings.system, 4));
    for (int i = 0; i < 6; ++i) {
        QComboBox* list = nameLists[std::size_t(i)];
        const int choice = settings.ownChoice[std::size_t(i)];
        // A stored choice out of range falls back to item 0, and setEditText replaces any text
        // typed earlier into the editable field.
        list->setCurrentIndex(choice >= 0 && choice < list->count() ? choice : 0);
        list->setEditText(list->currentText());
    }
    CheckBox1->setChecked(settings.povoltranspo);
    CheckBox2->setChecked(settings.transpotony);
    CheckBox3->setChecked(settings.transpoKap);
    ComboBox3->setCurrentIndex(qBound(0, settings.oddznak, 2));
}

TranspositionSettings TForm3::choices() const {
    // Starts from default settings; only the fields the window shows are set from its controls.
    TranspositionSettings s;
    s.system = ComboBox1->currentIndex();
    // This stores the index of the text now in the field; typed text that matches no item gives
    // -1, which is stored as 0.
    for (int i = 0; i < 6; ++i)
        s.ownChoice[std::size_t(i)] =
            qMax(0, nameLists[std::size_t(i)]->findText(nameLists[std::size_t(i)]->currentText()));
    s.povoltranspo = CheckBox1->isChecked();
    s.transpotony = CheckBox2->isChecked();
    s.transpoKap = CheckBox3->isChecked();
    s.oddznak = ComboBox3->currentIndex();
    return s;
}

int TForm3::exec() {
    const int result = QDialog::exec();
    // Rejecting, by Storno or by closing, reloads the noted settings so a reused window shows no
    // abandoned edits.
    if (result != Accepted)
        load(m_noted);
    return result;
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress &&
        noteLabels.contains(qobject_cast<QLabel*>(watched))) {
        ComboBox1->setCurrentIndex(4);
    } else if (event->type() == QEvent::FocusOut) {
        // Leaving a name list whose text is not one of its items puts back its first item.
        for (QComboBox* list : nameLists) {
            if (list->lineEdit() == watched && list->findText(list->currentText()) < 0) {
                list->setCurrentIndex(0);
                list->setEditText(list->itemText(0));
            }
        }
    }
    // The event is always passed on and never consumed here.
    return QDialog::eventFilter(watched, event);
}

void TForm3::save() {
    // Lists 4 and 5 name notes 10 and 11 and must differ; if they match, a message is shown and
    // the dialog stays open.
    if (nameLists[4]->currentText() == nameLists[5]->currentText()) {
        SMS(NM(100000238));
        return;
    }
    const TranspositionSettings s = choices();
    s.save(m_settingsFile);
    // After this, a later cancel in a reused window returns to what was saved.
    m_noted = s;
    accept();
}
