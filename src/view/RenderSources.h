#pragma once
// What the renderer asks of other features: chord pictures (the chord bank) and the pictures
// of "<Picture:" tags (the picture store). Both are optional; the main window wires them.

#include <QImage>
#include <QList>
#include <QString>
#include <optional>

class Look;
class QTextDocument;
struct ChordPosition;

// Builds the chord pictures or the chord list of a rendered song at the picture place.
class ChordPictureSource {
public:
    virtual ~ChordPictureSource() = default;
    // `place` is the document position of "---PictureChord---" or of "DefaultZobrazeniAkordu";
    // `pictures` is the look switch `Check20` (off: the chord list only).
    virtual void buildChordPictures(QTextDocument& document, qsizetype place,
                                    const QList<ChordPosition>& chords, const Look& look,
                                    bool pictures) = 0;
};

// The pictures of "<Picture:" tags, by the path written in the tag (relative to IMAGE).
class SongPictureSource {
public:
    virtual ~SongPictureSource() = default;
    // The full path shown when the picture is missing.
    virtual QString fullPath(const QString& tagPath) const = 0;
    // The picture, or nothing when it is missing or not readable.
    virtual std::optional<QImage> picture(const QString& tagPath) const = 0;
};

// Pictures from the folder IMAGE below a program folder; a path that leaves the folder is
// refused like a missing picture.
class ImageFolderPictures final : public SongPictureSource {
public:
    explicit ImageFolderPictures(QString programFolder) : m_folder(std::move(programFolder)) {}
    QString fullPath(const QString& tagPath) const override;
    std::optional<QImage> picture(const QString& tagPath) const override;

private:
    QString m_folder;
};
