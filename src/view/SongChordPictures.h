#pragma once
// The chord list and the chord pictures of a rendered song (`ZobrazseznamAkordu` and
// `ZvirazniObrAk`): the distinct chords of the chord position table become the chord list;
// with the look's `Check20` each chord's diagram is inserted at the picture place, in rows.
// The diagrams come from a chord dictionary that the main window wires in.

#include "view/RenderSources.h"

#include <QColor>
#include <QImage>
#include <QStringList>
#include <optional>

// A chord's fingering diagram, painted on a background.
struct ChordDiagramPicture {
    QImage image;
    bool hidden = false; // the dictionary marks the chord as not shown in songs
};

// The chord dictionary as the song view needs it.
class ChordDiagramSource {
public:
    virtual ~ChordDiagramSource() = default;
    // `name` is a chord mark without its brackets. A chord the dictionary does not hold is an
    // empty diagram titled with the name and "?" in red. `removeIndex`: a chord index in
    // braces is left out of the caption.
    virtual ChordDiagramPicture diagram(const QString& name, bool big, const QColor& background,
                                        bool removeIndex) = 0;
};

class SongChordPictures final : public ChordPictureSource {
public:
    struct Options {
        // "VzdyVsechnyAkordy": hidden chords get pictures too.
        bool alwaysAll = false;
        // Batch rendering: the song view's background when the print run started.
        std::optional<QColor> background;
    };

    SongChordPictures(ChordDiagramSource& diagrams, Options options)
        : m_diagrams(diagrams), m_options(options) {}

    void setOptions(Options options) { m_options = options; }

    void buildChordPictures(QTextDocument& document, qsizetype place,
                            const QList<ChordPosition>& chords, const Look& look,
                            bool pictures) override;

    // The chord list of the last rendering.
    const QStringList& chordList() const { return m_list; }
    // The list positions that got a picture, in order.
    const QList<int>& picturedItems() const { return m_pictured; }

    // Width of a picture: the chords window's width when it is captured with one diagram.
    static int pictureWidth(bool big) { return big ? 210 : 105; }

private:
    ChordDiagramSource& m_diagrams;
    Options m_options;
    QStringList m_list;
    QList<int> m_pictured;
};

namespace ChordPictureRows {

// Inserts the pictures at `place`, one character each, shown at their size divided by
// `divisor`, with a line break before every picture that would be the (perRow+1)-th of its row.
void insert(QTextDocument& document, qsizetype place, const QList<QImage>& pictures, int divisor,
            int perRow);

} // namespace ChordPictureRows
