// The chord list beside the song view and the chord pictures inside the song: the chords
// window's bank draws the diagrams, the song view's chord pictures place them; the list shows
// and hides with its command and previews a chord on a double click.
#include "app/ui/MainActions.h"
#include "app/ui/MainWindow.h"
#include "app/ui/SongPage.h"
#include "chords/ChordBank.h"
#include "chords/ChordPictures.h"
#include "chords/ui/ChordsWindow.h"
#include "settings/ProtectedIni.h"
#include "view/SongChordPictures.h"

#include <QComboBox>
#include <QListWidget>
#include <QSplitter>

namespace {

constexpr char S[] = "Nastaveni";

// The song view's chord diagrams from the bank of the chords window.
class BankDiagrams final : public ChordDiagramSource {
public:
    BankDiagrams(std::function<TForm17&()> chords, std::function<bool()> namesH)
        : m_chords(std::move(chords)), m_namesH(std::move(namesH)) {}

    ChordDiagramPicture diagram(const QString& name, bool big, const QColor& background,
                                bool removeIndex) override {
        const ChordPictures pictures(m_chords().bank(), m_namesH());
        const ChordPictures::Picture picture =
            pictures.picture(UpravaAkordView(name), big ? DiagramSize::Big : DiagramSize::Small,
                             background, removeIndex);
        return {picture.image, picture.hidden};
    }

private:
    std::function<TForm17&()> m_chords;
    std::function<bool()> m_namesH;
};

} // namespace

// The chord list's state: the diagram source and the pictures of the last rendering. A child
// object of the main window, which deletes it.
class ChordListState : public QObject {
public:
    ChordListState(std::function<TForm17&()> chords, std::function<bool()> namesH, QObject* parent)
        : QObject(parent), diagrams(std::move(chords), std::move(namesH)), pictures(diagrams, {}) {}
    BankDiagrams diagrams;
    SongChordPictures pictures;
};

void TForm1::wireChordList() {
    m_chordList =
        new ChordListState([this]() -> TForm17& { return chordsWindow(); },
                           [this] { return m_songPage->keyNamesH(); }, this);
    m_actions->connectCommand("Ovladani_Seznam_Akordu", this, [this] { ZobrazAkordy(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
}

ChordPictureSource* TForm1::chordPictureSource() {
    SongChordPictures::Options options;
    options.alwaysAll = ReadBoolC(m_settingsPath, S, "VzdyVsechnyAkordy", false);
    m_chordList->pictures.setOptions(options);
    return &m_chordList->pictures;
}

void TForm1::showChordList() {
    ListBox1->clear();
    ListBox1->addItems(m_chordList->pictures.chordList());
}

void TForm1::ZobrazAkordy() {
    if (!ListBox1->isHidden()) {
        ListBox1->hide();
        return;
    }
    showChordList();
    ListBox1->show();
}

void TForm1::ListBox1DblClick() {
    if (const QListWidgetItem* item = ListBox1->currentItem())
        ZobrazeniAkorduVNahledu(item->text());
}

void TForm1::ZobrazeniAkorduVNahledu(const QString& chordMark) {
    TForm17& chords = chordsWindow();
    chords.setRequestedChord(UpravaAkordView(chordMark.mid(1, chordMark.size() - 2)));
    const QRect geometry = chords.geometry();
    chords.setPreviewMode(true, ReadBoolC(m_settingsPath, S, "VelkeIco", false));
    chords.exec();
    chords.setPreviewMode(false);
    chords.setRequestedChord({});
    chords.setGeometry(geometry);
}
