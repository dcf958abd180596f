#pragma once
// What the renderer asks of other features: chord pictures (the chord bank) and the pictures
// of "<Picture:" tags (the picture store). Both are optional; the main window wires them.

#include <QImage>
#include <QList>
#include <QSize>
#include <QSizeF>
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

// A picture of a "<Picture:" tag as read from its file.
struct SongPicture {
    QImage image;   // the pixels, decoded smaller when the file is very large
    QSize pixels;   // the picture's own size in its file
    QSizeF density; // the density its JFIF header states (`GetDPIFromJPG`); 0 when unknown
};

// The pictures of "<Picture:" tags, by the path written in the tag (relative to IMAGE).
class SongPictureSource {
public:
    virtual ~SongPictureSource() = default;
    // The full path shown when the picture is missing.
    virtual QString fullPath(const QString& tagPath) const = 0;
    // The picture, or nothing when it is missing, refused or not readable.
    virtual std::optional<SongPicture> picture(const QString& tagPath) const = 0;
};

// Pictures from the folder IMAGE below a program folder (`PicturePaths`): a path that leaves
// the folder is refused like a missing picture. Pictures larger than `MaxDecodedPixels` are
// decoded scaled down, so that a large photo still shows rather than failing to allocate.
class ImageFolderPictures final : public SongPictureSource {
public:
    static constexpr qint64 MaxDecodedPixels = 16'000'000;

    explicit ImageFolderPictures(QString programFolder) : m_folder(std::move(programFolder)) {}
    QString fullPath(const QString& tagPath) const override;
    std::optional<SongPicture> picture(const QString& tagPath) const override;

private:
    QString m_folder;
};
