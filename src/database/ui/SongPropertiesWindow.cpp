/*
 * A QDialog that edits one song's fields. fill loads a SongDialogState into the widgets, fields
 * reads them back, and Button1Click checks the result with SongDialog::check before accepting. The
 * constructor lays out one grid line per field, each with a numbered label, and NactiPopisky
 * captions those labels in the same order. Choice boxes map their index to stored values through
 * the SongChoice kept in m_state, so fill must run before fields or Button1Click. Two browse
 * buttons pick files, starting in a remembered folder when their checkbox is on.
 */
#include "database/ui/SongPropertiesWindow.h"

#include "database/SongDialogCheck.h"
#include "database/SongFilePaths.h"
#include "database/SongListColumns.h"
#include "platform/Messages.h"
#include "platform/ui/DialogButtons.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr char Section[] = "Nastaveni";

// The tempo box: an empty box becomes 100 when it is left.
class TempoBox final : public QSpinBox {
public:
    using QSpinBox::QSpinBox;
    // QSpinBox calls fixup for input it cannot accept. Blank input becomes the default tempo;
    // anything else gets the spin box's own correction.
    void fixup(QString& input) const override {
        if (input.trimmed().isEmpty())
            input = QString::number(SongDialog::DefaultTempo);
        else
            QSpinBox::fixup(input);
    }
};

// Sets the object name and returns the widget, so creation and naming fit in one expression.
template <typename W> W* named(W* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// The typing limit of a text field: typing stops at `limit` characters, while a longer stored
// value is shown whole and only ever shortened by the user.
void limitTyping(QLineEdit* field) {
    QObject::connect(field, &QLineEdit::textChanged, field, [field](const QString& text) {
        // The maximum length is the larger of TypingLimit and the current length. A stored text 20
        // characters over the limit keeps room for exactly its length. Deleting 5 characters
        // lowers the maximum by 5, so typing can only refill what was deleted, until the text is
        // back within the limit.
        field->setMaxLength(qMax(SongDialog::TypingLimit, int(text.size())));
    });
}

void setLimitedText(QLineEdit* field, const QString& text) {
    // The maximum length is set first, because QLineEdit::setText truncates text longer than the
    // current maximum.
    field->setMaxLength(qMax(SongDialog::TypingLimit, int(text.size())));
    field->setText(text);
}

// "URL": "http://" in front of the field's text, the caret at the end.
void addUrlPrefix(QLineEdit* field) {
    // The prefix is always prepended, even when the text already starts with it.
    field->setText(QStringLiteral("http://") + field->text());
    field->setFocus();
    // end(false) moves the caret without selecting.
    field->end(false);
}

} // namespace

TForm4::TForm4(const QString& settingsFile, QWidget* parent)
    : QDialog(parent), m_settingsFile(settingsFile) {
    setObjectName("Form4");
    Edit1 = named(new QLineEdit(this), "Edit1");
    ComboBox1 = named(new QComboBox(this), "ComboBox1");
    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    for (QComboBox* box : {ComboBox1, ComboBox2}) {
        box->setEditable(true);
        // NoInsert keeps typed names out of the drop-down list.
        box->setInsertPolicy(QComboBox::NoInsert);
        // The artists and groups are the user's own data, in whatever language they are.
        box->setProperty("userData", true);
    }
    Edit2 = named(new QLineEdit(this), "Edit2");
    Button3 = named(new QPushButton(this), "Button3");
    Edit3 = named(new QLineEdit(this), "Edit3");
    BitBtn1 = named(new QPushButton(this), "BitBtn1");
    CheckBox1 = named(new QCheckBox(this), "CheckBox1");
    Edit4 = named(new QLineEdit(this), "Edit4");
    BitBtn2 = named(new QPushButton(this), "BitBtn2");
    CheckBox2 = named(new QCheckBox(this), "CheckBox2");
    SpinEdit1 = named(new TempoBox(this), "SpinEdit1");
    // An out-of-range typed tempo is corrected to the nearest bound instead of being restored to
    // the previous value.
    SpinEdit1->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox4 = named(new QComboBox(this), "ComboBox4");
    ComboBox5 = named(new QComboBox(this), "ComboBox5");
    Edit5 = named(new QLineEdit(this), "Edit5");
    Edit6 = named(new QLineEdit(this), "Edit6");
    Edit7 = named(new QLineEdit(this), "Edit7");
    Button4 = named(new QPushButton(this), "Button4");
    Button5 = named(new QPushButton(this), "Button5");
    Button6 = named(new QPushButton(this), "Button6");
    ComboBox6 = named(new QComboBox(this), "ComboBox6");
    ComboBox7 = named(new QComboBox(this), "ComboBox7");
    // Texts come with the other captions.
    const DialogButtons saveRow = makeDialogButtons(this, QString(), QString(), false);
    Button1 = saveRow.accept;
    Button2 = saveRow.reject;
    limitTyping(Edit1);
    limitTyping(Edit2);

    // Enter anywhere clicks "Uložit": no other button takes it.
    for (QPushButton* b : {Button2, Button3, Button4, Button5, Button6, BitBtn1, BitBtn2})
        b->setAutoDefault(false);
    Button1->setDefault(true);

    auto* grid = new QGridLayout;
    int row = 0;
    // Labels are numbered Label1, Label2, … in creation order and kept in m_labels, whose order
    // NactiPopisky's captions follow.
    auto label = [&](QWidget* buddy) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("Label%1").arg(m_labels.size() + 1));
        l->setBuddy(buddy);
        m_labels.append(l);
        return l;
    };
    auto line = [&](QWidget* field, QWidget* extra = nullptr, QWidget* extra2 = nullptr) {
        grid->addWidget(label(field), row, 0);
        // A field with no extra widget spans columns 1 to 3. Otherwise it takes column 1, with the
        // extras in columns 2 and 3.
        grid->addWidget(field, row, 1, 1, extra ? 1 : 3);
        if (extra)
            grid->addWidget(extra, row, 2);
        if (extra2)
            grid->addWidget(extra2, row, 3);
        ++row;
    };
    // The order of these lines sets the label order, which must match the caption order built in
    // NactiPopisky.
    line(Edit1);
    line(ComboBox1);
    line(ComboBox2);
    line(Edit2, Button3);
    line(Edit3, BitBtn1, CheckBox1);
    line(Edit4, BitBtn2, CheckBox2);
    line(SpinEdit1);
    line(ComboBox3);
    line(ComboBox4);
    line(ComboBox5);
    line(Edit5, Button4);
    line(Edit6, Button5);
    line(Edit7, Button6);
    line(ComboBox6);
    line(ComboBox7);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 260);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(saveRow.row);

    connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm4::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm4::BitBtn2Click);
    connect(Button3, &QPushButton::clicked, this, [this] { addUrlPrefix(Edit2); });
    connect(Button4, &QPushButton::clicked, this, [this] { addUrlPrefix(Edit5); });
    connect(Button5, &QPushButton::clicked, this, [this] { addUrlPrefix(Edit6); });
    connect(Button6, &QPushButton::clicked, this, [this] { addUrlPrefix(Edit7); });
    // Each checkbox writes its setting as soon as it is toggled. fill blocks these signals while
    // it loads the stored values.
    connect(CheckBox1, &QCheckBox::toggled, this,
            [this](bool on) { WriteBoolC(m_settingsFile, Section, "PamatujCestuKMP3Check", on); });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) {
        WriteBoolC(m_settingsFile, Section, "PamatujCestuKSouboruCheck", on);
    });
    NactiPopisky();
}

void TForm4::NactiPopisky() {
    // The labels name the song columns from the name to the look, the song text left out, as
    // the song list's header does; only the name's label has a text of its own.
    const QStringList headers = SongList::songHeaderTexts();
    QStringList captions{NM(100000194)};
    for (int c = column(SongColumn::Artist); c <= column(SongColumn::Vzhled); ++c)
        if (c != column(SongColumn::DB))
            captions.append(headers[c]);
    // Each label takes the caption at its index, so the captions must be at least as many as the
    // labels.
    for (int i = 0; i < m_labels.size(); ++i)
        m_labels[i]->setText(captions[i] + u':');
    for (QPushButton* b : {BitBtn1, BitBtn2})
        b->setText(NM(100026001));
    for (QCheckBox* c : {CheckBox1, CheckBox2})
        c->setText(NM(100026002));
    for (QPushButton* b : {Button3, Button4, Button5, Button6}) {
        b->setText(NM(100026003));
        b->setToolTip(NM(100026004));
    }
    Button1->setText(NM(100000232));
    Button2->setText(NM(100001116));
}

void TForm4::fillChoice(QComboBox* box, const SongChoice& choice) {
    box->clear();
    // The SongChoice gives both the entries and which one starts selected.
    box->addItems(choice.texts);
    box->setCurrentIndex(choice.index);
}

QString TForm4::chosen(const QComboBox* box, const SongChoice& choice) {
    // The box index is mapped to a stored value by the SongChoice, so the shown text need not be
    // what is stored.
    return choice.valueAt(box->currentIndex());
}

void TForm4::fill(const SongDialogState& state, bool databaseUnsaved) {
    // The state is kept because fields() maps choices through it and Button1Click compares against
    // its original fields.
    m_state = state;
    m_databaseUnsaved = databaseUnsaved;
    setWindowTitle(SongDialog::title(state.newSong));
    const SongFields& f = state.fields;
    setLimitedText(Edit1, f[SongColumn::Name]);
    ComboBox1->clear();
    ComboBox1->addItems(state.artists);
    // The edit text is set after the items, so the stored artist shows even when it is not in the
    // list.
    ComboBox1->setEditText(f[SongColumn::Artist]);
    ComboBox2->clear();
    ComboBox2->addItems(state.groups);
    ComboBox2->setEditText(f[SongColumn::List]);
    setLimitedText(Edit2, f[SongColumn::Note]);
    Edit3->setText(f[SongColumn::MP3]);
    Edit4->setText(f[SongColumn::File]);
    // A stored tempo outside the box's range stays as it is unless the user changes it.
    SpinEdit1->setRange(qMin(SongDialog::MinimumTempo, state.tempo),
                        qMax(SongDialog::MaximumTempo, state.tempo));
    // The range is widened first so setValue does not clamp the stored tempo. A stored tempo above
    // MaximumTempo, for example, becomes the new maximum.
    SpinEdit1->setValue(state.tempo);
    fillChoice(ComboBox3, state.capo);
    fillChoice(ComboBox4, state.key);
    fillChoice(ComboBox5, state.rating);
    Edit5->setText(f[SongColumn::Column1]);
    Edit6->setText(f[SongColumn::Column2]);
    Edit7->setText(f[SongColumn::Column3]);
    fillChoice(ComboBox6, state.columns);
    fillChoice(ComboBox7, state.look);
    {
        // The signals are blocked so loading the checkboxes does not write their settings back.
        const QSignalBlocker b1(CheckBox1);
        const QSignalBlocker b2(CheckBox2);
        CheckBox1->setChecked(ReadBoolC(m_settingsFile, Section, "PamatujCestuKMP3Check", false));
        CheckBox2->setChecked(
            ReadBoolC(m_settingsFile, Section, "PamatujCestuKSouboruCheck", false));
    }
    Edit1->setFocus();
}

SongFields TForm4::fields() const {
    SongFields f;
    f[SongColumn::Name] = Edit1->text();
    f[SongColumn::Artist] = ComboBox1->currentText();
    f[SongColumn::List] = ComboBox2->currentText();
    f[SongColumn::Note] = Edit2->text();
    f[SongColumn::MP3] = Edit3->text();
    f[SongColumn::File] = Edit4->text();
    // The tempo is stored as the spin box's number in text form.
    f[SongColumn::Tempo] = QString::number(SpinEdit1->value());
    f[SongColumn::Capo] = chosen(ComboBox3, m_state.capo);
    f[SongColumn::TonalityMP3] = chosen(ComboBox4, m_state.key);
    f[SongColumn::Evaluation] = chosen(ComboBox5, m_state.rating);
    f[SongColumn::Column1] = Edit5->text();
    f[SongColumn::Column2] = Edit6->text();
    f[SongColumn::Column3] = Edit7->text();
    f[SongColumn::Sloupce] = chosen(ComboBox6, m_state.columns);
    f[SongColumn::Vzhled] = chosen(ComboBox7, m_state.look);
    return f;
}

void TForm4::Button1Click() {
    const SongFields f = fields();
    // The edited fields are checked against the ones fill loaded. A refusal shows its message and
    // leaves the dialog open.
    const SongDialogVerdict verdict = SongDialog::check(f, m_state.fields, m_databaseUnsaved);
    if (!verdict.accepted()) {
        SMS(NM(verdict.refusal));
        return;
    }
    // Only a Yes answer goes on to accept; Yes is the dialog's default button.
    if (verdict.askBeforeSave &&
        MujMessageDlg(NM(100001139), NM(100001688), MsgType::Warning,
                      MsgButton::Yes | MsgButton::No, MsgResult::Yes) != MsgResult::Yes)
        return;
    accept();
}

void TForm4::BitBtn1Click() {
    browse(Edit3, CheckBox1, SongFilePaths::Kind::MP3, "PamatujCestuKMP3", 100026005, 100026007);
}

void TForm4::BitBtn2Click() {
    browse(Edit4, CheckBox2, SongFilePaths::Kind::File, "PamatujCestuKSouboru", 100026006,
           100026008);
}

void TForm4::browse(QLineEdit* field, QCheckBox* remember, SongFilePaths::Kind kind,
                    const char* folderKey, int caption, int filter) {
    FileDialogRequest request;
    request.caption = NM(caption);
    request.filter = NM(filter);
    // The start folder is the kind's folder, unless the checkbox is on and the remembered path
    // still exists as a directory.
    request.directory = SongFilePaths::folder(kind);
    if (remember->isChecked()) {
        const QString last = ReadStringC(m_settingsFile, Section, folderKey, QString());
        if (!last.isEmpty() && QFileInfo(last).isDir())
            request.directory = last;
    }
    const QString file = Dialogs::instance().openFileName(request);
    // A cancelled dialog returns an empty name and leaves the field untouched.
    if (file.isEmpty())
        return;
    // The picked file's folder is stored whether or not the checkbox is on; the checkbox only
    // decides whether it is read.
    WriteStringC(m_settingsFile, Section, folderKey, QFileInfo(file).absolutePath());
    // The field gets the path in the form SongFilePaths stores for this kind, not necessarily the
    // absolute path picked.
    field->setText(SongFilePaths::storedPath(kind, file));
    field->setFocus();
}
