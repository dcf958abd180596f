/*
 * Ties the song view's chord pictures and the side list of chords to the bank of the chords
 * window. `BankDiagrams` draws each diagram on request from the bank, reached through the window
 * callback, and `SongChordPictures` wraps it for the renderer and keeps the chords of the last
 * rendering. A caller takes `pictureSource` before rendering and calls `rendered` after it, so the
 * list shows what that rendering used. A double click opens the chords window modally in preview
 * for one chord, then puts the window's state back.
 */
#include "app/ui/SongChordList.h"

#include "chords/ChordBank.h"
#include "chords/ChordPictures.h"
#include "chords/ui/ChordsWindow.h"
#include "settings/ProtectedIni.h"
#include "view/SongChordPictures.h"

#include <QListWidget>

namespace {

constexpr char S[] = "Nastaveni";

// The song view's chord diagrams from the bank of the chords window.
class BankDiagrams final : public ChordDiagramSource {
public:
    BankDiagrams(std::function<TForm17&()> chords, std::function<bool()> namesH)
        : m_chords(std::move(chords)), m_namesH(std::move(namesH)) {}

    ChordDiagramPicture diagram(const QString& name, bool big, const QColor& background,
                                bool removeIndex) override {
        // Built anew for each diagram from the current bank and naming, so a change to either
        // shows in the next picture with no cache to clear.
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

// The diagram source and the pictures of the last rendering.
class SongChordList::Pictures {
public:
    Pictures(std::function<TForm17&()> chords, std::function<bool()> namesH)
        : diagrams(std::move(chords), std::move(namesH)), pictures(diagrams, {}) {}
    BankDiagrams diagrams;
    SongChordPictures pictures;
};

// `chordsWindow` is copied into `m_chordsWindow` before it is moved into `Pictures`, because
// members are initialised in declaration order.
SongChordList::SongChordList(std::function<TForm17&()> chordsWindow, std::function<bool()> namesH,
                             QString settingsFile, QWidget* parent)
    : QObject(parent), m_chordsWindow(chordsWindow), m_settingsFile(std::move(settingsFile)),
      m_pictures(std::make_unique<Pictures>(std::move(chordsWindow), std::move(namesH))),
      m_list(new QListWidget(parent)) {
    m_list->setObjectName(QStringLiteral("ListBox1"));
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    m_list->setFont(font);
    m_list->setMinimumWidth(40);
    m_list->setMaximumWidth(100);
    connect(m_list, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });
}

SongChordList::~SongChordList() = default;

ChordPictureSource* SongChordList::pictureSource() {
    SongChordPictures::Options options;
    // Read at every rendering, so a changed setting applies to the next one; a missing entry means
    // false.
    options.alwaysAll = ReadBoolC(m_settingsFile, S, "VzdyVsechnyAkordy", false);
    m_pictures->pictures.setOptions(options);
    return &m_pictures->pictures;
}

void SongChordList::rendered() {
    m_list->clear();
    m_list->addItems(m_pictures->pictures.chordList());
}

void SongChordList::clear() {
    m_list->clear();
}

void SongChordList::ZobrazAkordy() {
    if (!m_list->isHidden()) {
        m_list->hide();
        return;
    }
    rendered();
    m_list->show();
}

void SongChordList::ListBox1DblClick() {
    if (const QListWidgetItem* item = m_list->currentItem())
        ZobrazeniAkorduVNahledu(item->text());
}

void SongChordList::ZobrazeniAkorduVNahledu(const QString& chordMark) {
    TForm17& chords = m_chordsWindow();
    // Strips the mark's first and last character: a four-character mark passes its two middle
    // ones.
    chords.setRequestedChord(UpravaAkordView(chordMark.mid(1, chordMark.size() - 2)));
    // Saved before preview mode and restored after the modal run, so the window returns to where
    // it was.
    const QRect geometry = chords.geometry();
    chords.setPreviewMode(true, ReadBoolC(m_settingsFile, S, "VelkeIco", false));
    chords.exec();
    chords.setPreviewMode(false);
    chords.setRequestedChord({});
    chords.setGeometry(geometry);
}
