#pragma once
// `Zvirazni`: formats or hides every span of one tag kind in the rendered document, with the
// style of that kind; `Smaz` and the picture tags belong here too.

#include <QMetaObject>
#include <QString>
#include <optional>

struct RenderContext;

// The style numbers of `Zvirazni`.
namespace TagStyle {
enum : int {
    Chord = 2,
    SongName = 3,
    Artist = 4,
    Note1 = 5,
    Tab = 6,
    HighLight = 7,
    Label = 8,
    Note2 = 12,
    Tone = 13,
    Capo = 14,
    Mp3Key = 15,
    Colour1 = 16, // to 19
    Hidden = 20
};
} // namespace TagStyle

class TagFormatter {
public:
    TagFormatter(RenderContext& context, QString capoText, QString mp3KeyName);
    ~TagFormatter();
    TagFormatter(const TagFormatter&) = delete;
    TagFormatter& operator=(const TagFormatter&) = delete;

    // Every span from `opening` to the next `closing` (exact case): hidden when `hide`,
    // otherwise formatted by `style`. An opening without a closing after it is plain text.
    void Zvirazni(const QString& opening, const QString& closing, int style, bool hide);
    // Every occurrence replaced, without regard to case.
    void Smaz(const QString& searched, const QString& replacement = QString());
    // The picture tags: a picture from the song picture source, or the tag removed.
    void pictures();

private:
    // Formats the span [start, end) (the text between opening and closing, or the whole mark
    // for chords); returns the position after the span's closing string.
    qsizetype format(qsizetype start, qsizetype end, qsizetype closingEnd, int style);
    qsizetype replaceSentence(qsizetype start, qsizetype end, const QString& opening,
                              const QString& sentence, bool show);
    // False when the document's text surely lacks `text`: most passes find nothing, and one
    // plain-text copy answers for all of them until the document changes.
    bool mayContain(const QString& text, Qt::CaseSensitivity cs);

    RenderContext& m_context;
    QString m_capoText;
    QString m_mp3KeyName;
    std::optional<QString> m_text; // the document's plain text, until its next change
    QMetaObject::Connection m_changes;
};
