/*
 * Runs the cadence chart dialog: twelve clickable key labels and twelve hidden "7" marks sit over
 * a CircleOfFifthsPicture, and the dialog steps through its twelve pictures. Buttons, arrow keys,
 * the wheel, clicks on a key label and the main window's current key all end in ZmenitObr.
 * ZmenitObr normalises the index, redraws, shows the seventh mark when CheckBox1 is on, updates
 * LabelInfo and re-places the labels. setKeyNames feeds both the outer labels and the inner ring's
 * minor names.
 */
#include "theory/ui/CadenceWindow.h"

#include "settings/ColorText.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "theory/CircleOfFifths.h"
#include "theory/TheoryNotes.h"
#include "theory/ui/CircleOfFifthsPicture.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWheelEvent>

TForm22::TForm22(const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile), m_keyNames(TheoryNotes::defaultKeyNames()) {
    setObjectName("Form22");
    setWindowTitle(NM(100098120));
    Image1 = new CircleOfFifthsPicture(this);
    Image1->setObjectName("Image1");
    Image1->installEventFilter(this);
    QFont keyFont = font();
    keyFont.setPointSize(keyFont.pointSize() + 5);
    keyFont.setBold(true);
    // The key labels are children of the picture outside any layout, so placeLabels positions them
    // by hand, and the event filter turns a click on one into a choice of key.
    for (int i = 0; i < 12; ++i) {
        auto* label = new QLabel(Image1);
        label->setObjectName(QString("Label%1").arg(i + 1));
        label->setFont(keyFont);
        label->setAlignment(Qt::AlignCenter);
        label->setCursor(Qt::PointingHandCursor);
        label->installEventFilter(this);
        keyLabels.append(label);
    }
    for (int p = 0; p < 12; ++p) {
        auto* mark = new QLabel("7", Image1);
        mark->setObjectName(QString("Label%1").arg(13 + p));
        mark->setFont(keyFont);
        mark->setStyleSheet("color: #A00000");
        mark->hide();
        seventhMarks.append(mark);
    }

    auto* legend = new QGridLayout;
    const int legendTexts[6] = {100098121, 100098122, 100098123, 100098124, 100098125, 100098126};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(NM(legendTexts[i]), this);
        label->setObjectName(QString("LabelLegend%1").arg(i + 1));
        label->setStyleSheet(
            QString("color: %1; font-weight: bold")
                .arg(toQColor(TColor(CircleOfFifthsPicture::LegendColours[i])).name()));
        // i % 3 is the row and i / 3 the column, so the three major colours form the first column
        // and the three minor ones the second.
        legend->addWidget(label, i % 3, i / 3);
    }
    auto* explanation = new QLabel(NM(100098127) + "\n" + NM(100098128), this);
    explanation->setObjectName("LabelExplanation");
    explanation->setWordWrap(true);
    LabelInfo = new QLabel(this);
    LabelInfo->setObjectName("LabelInfo");

    CheckBox1 = new QCheckBox(NM(100098129), this);
    CheckBox1->setObjectName("CheckBox1");
    // Toggling rewrites the stored option and redraws the current picture, so its mark shows or
    // hides at once.
    CheckBox1->setChecked(ReadBoolC(m_settingsFile, "Nastaveni", "Setakotd", false));
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        WriteBoolC(m_settingsFile, "Nastaveni", "Setakotd", on);
        ZmenitObr(m_picture);
    });
    const auto button = [this](const QString& name, int text) {
        auto* b = new QPushButton(NM(text), this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        return b;
    };
    Button1 = button("Button1", 100098131);
    Button2 = button("Button2", 100098130);
    Button3 = button("Button3", 100098132);
    Button4 = button("Button4", 100098133);
    Button5 = button("Button5", 100001116);
    connect(Button1, &QPushButton::clicked, this, &TForm22::previous);
    connect(Button2, &QPushButton::clicked, this, &TForm22::next);
    connect(Button3, &QPushButton::clicked, this, &TForm22::currentKey);
    connect(Button4, &QPushButton::clicked, this, &TForm22::accept);
    connect(Button5, &QPushButton::clicked, this, &TForm22::reject);
    Button3->setEnabled(false); // until the main window gives its key

    auto* navigation = new QHBoxLayout;
    navigation->addWidget(Button1);
    navigation->addWidget(Button2);
    navigation->addWidget(Button3);
    navigation->addStretch();
    navigation->addWidget(CheckBox1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(LabelInfo, 1);
    buttons->addWidget(Button4);
    buttons->addWidget(Button5);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Image1, 1);
    layout->addLayout(legend);
    layout->addWidget(explanation);
    layout->addLayout(navigation);
    layout->addLayout(buttons);

    // Runs only after CheckBox1 and LabelInfo exist, since setKeyNames calls ZmenitObr, which
    // reads both.
    setKeyNames(m_keyNames);
    ZmenitObr(CircleOfFifths::PictureOfC);
}

void TForm22::setCurrentKey(std::function<int()> key) {
    m_currentKey = std::move(key);
    Button3->setEnabled(bool(m_currentKey));
}

void TForm22::setKeyNames(const QStringList& names) {
    m_keyNames = TheoryNotes::twelveOrDefault(names);
    const QList<int> order = CircleOfFifths::circleOrder();
    QStringList minors;
    for (int i = 0; i < 12; ++i) {
        // Label i sits at circle position i, so it shows the name of key order[i]; the minor names
        // follow the same order, each with "mi" appended.
        keyLabels[i]->setText(m_keyNames[order[i]]);
        minors += m_keyNames[CircleOfFifths::relativeMinor(order[i])] + "mi";
    }
    Image1->setMinorNames(minors);
    ZmenitObr(m_picture);
}

int TForm22::chosenKey() const {
    return CircleOfFifths::keyOfPicture(m_picture);
}

void TForm22::ZmenitObr(int picture) {
    // Any integer folds into 0..11: -1 gives ((-1 % 12) + 12) % 12 = 11, and 13 gives 1.
    m_picture = ((picture % 12) + 12) % 12;
    Image1->setPicture(m_picture);
    for (QLabel* mark : seventhMarks)
        mark->hide();
    if (CheckBox1->isChecked())
        seventhMarks[m_picture]->show();
    const int key = chosenKey();
    // The minor is named from m_keyNames, which is why setKeyNames ends by redrawing.
    LabelInfo->setText(NM(100098134).arg(CircleOfFifths::accidentalText(key)) + "    " +
                       NM(100098135).arg(m_keyNames[CircleOfFifths::relativeMinor(key)] + "mi"));
    placeLabels();
}

void TForm22::next() {
    ZmenitObr(m_picture == 11 ? 0 : m_picture + 1);
}

void TForm22::previous() {
    ZmenitObr(m_picture == 0 ? 11 : m_picture - 1);
}

void TForm22::currentKey() {
    // Does nothing until setCurrentKey supplies a callable; the returned key index becomes the
    // picture of that key.
    if (m_currentKey)
        ZmenitObr(CircleOfFifths::pictureOfKey(m_currentKey()));
}

void TForm22::placeLabels() {
    for (int i = 0; i < 12; ++i) {
        QLabel* label = keyLabels[i];
        label->adjustSize();
        label->resize(label->width() + 8, label->height());
        const QPointF at = Image1->position(i, false);
        label->move(int(at.x() - label->width() / 2.0), int(at.y() - label->height() / 2.0));
    }
    // The "7" sits beside the dominant of its picture.
    for (int p = 0; p < 12; ++p) {
        // Picture p has its tonic at circle position p + 1 and its dominant at p + 2, so picture
        // 11 (C) puts its mark by position 1.
        const int dominant = (p + 2) % 12;
        const QPointF at = Image1->position(dominant, false);
        // The mark moves outwards by 16% of the centre-to-dominant vector, then 8 px right and 16
        // px up, so it sits beside the key disc.
        const QPointF out = (at - QPointF(Image1->width() / 2.0, Image1->height() / 2.0)) * 0.16;
        seventhMarks[p]->adjustSize();
        seventhMarks[p]->move(int(at.x() + out.x() + 8), int(at.y() + out.y() - 16));
    }
}

bool TForm22::eventFilter(QObject* watched, QEvent* event) {
    // The labels have absolute positions inside the picture, so these must be recomputed on each
    // resize.
    if (watched == Image1 && event->type() == QEvent::Resize)
        placeLabels();
    if (event->type() == QEvent::MouseButtonPress) {
        // indexOf gives -1 for the picture and for any object that is not a key label, so only
        // clicks on a key label are consumed; label i maps through circleOrder to a key index and
        // then to its picture.
        const int index = keyLabels.indexOf(qobject_cast<QLabel*>(watched));
        if (index >= 0) {
            ZmenitObr(CircleOfFifths::pictureOfKey(CircleOfFifths::circleOrder()[index]));
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm22::keyPressEvent(QKeyEvent* event) {
    // Focus moves to the matching button before stepping; all other keys keep the dialog's default
    // handling.
    if (event->key() == Qt::Key_Right) {
        Button2->setFocus();
        next();
        return;
    }
    if (event->key() == Qt::Key_Left) {
        Button1->setFocus();
        previous();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm22::wheelEvent(QWheelEvent* event) {
    // Scrolling down (negative delta) steps forward and scrolling up steps back; a horizontal-only
    // scroll changes nothing but is still accepted, so the parent never gets it.
    if (event->angleDelta().y() < 0)
        next();
    else if (event->angleDelta().y() > 0)
        previous();
    event->accept();
}
