#pragma once
// The chord list beside the song view (`ListBox1`) and the chord pictures inside the song, both
// drawn from the chords window's bank: the renderer places the pictures through
// `pictureSource`, the list shows the chords of the last rendering and previews one in the
// chords window on a double click.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class ChordPictureSource;
class QListWidget;
class QWidget;
class TForm17;

class SongChordList : public QObject {
public:
    // `chordsWindow` makes the chords window when first needed; `namesH` tells whether the key
    // box names B natural "H".
    SongChordList(std::function<TForm17&()> chordsWindow, std::function<bool()> namesH,
                  QString settingsFile, QWidget* parent);
    ~SongChordList() override;

    QListWidget* list() const { return m_list; }
    // The pictures for the next rendering, with the stored "always all chords" choice.
    ChordPictureSource* pictureSource();
    // The list anew from the last rendering, or emptied when no song is shown.
    void rendered();
    void clear();

    // Shows or hides the list.
    void ZobrazAkordy();
    // Previews the chord of the double-clicked item in the chords window.
    void ListBox1DblClick();
    void ZobrazeniAkorduVNahledu(const QString& chordMark);

private:
    class Pictures;
    std::function<TForm17&()> m_chordsWindow;
    QString m_settingsFile;
    std::unique_ptr<Pictures> m_pictures;
    QListWidget* m_list;
};
