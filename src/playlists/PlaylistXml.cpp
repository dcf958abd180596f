#include "playlists/PlaylistXml.h"

#include <QDomDocument>
#include <QStringList>

namespace PlaylistXml {

namespace {

constexpr char Database[] = "KOBEZ_DATABASE";
constexpr char Id[] = "KOBEZ_ID";
constexpr char SongName[] = "KOBEZ_SONGNAME";
constexpr char Artist[] = "KOBEZ_ARTIST";

QString cdata(const QString& value) {
    QString text = value;
    text.replace(QStringLiteral("]]>"), QStringLiteral("]]]]><![CDATA[>"));
    return QStringLiteral("<![CDATA[") + text + QStringLiteral("]]>");
}

QString element(const char* name, const QString& value) {
    const QString tag = QString::fromLatin1(name);
    return u'<' + tag + u'>' + cdata(value) + QStringLiteral("</") + tag + u'>';
}

} // namespace

std::optional<QList<Entry>> parse(const QByteArray& bytes, QString* error) {
    QDomDocument document;
    QString message;
    int line = 0;
    if (!document.setContent(bytes, &message, &line)) {
        if (error)
            *error = QStringLiteral("%1 (%2)").arg(message).arg(line);
        return std::nullopt;
    }
    QList<Entry> entries;
    const QDomElement root = document.documentElement();
    for (QDomElement e = root.firstChildElement(QStringLiteral("playlist")); !e.isNull();
         e = e.nextSiblingElement()) {
        Entry entry;
        entry.database = e.firstChildElement(QString::fromLatin1(Database)).text();
        entry.id = e.firstChildElement(QString::fromLatin1(Id)).text();
        entry.songName = e.firstChildElement(QString::fromLatin1(SongName)).text();
        entry.artist = e.firstChildElement(QString::fromLatin1(Artist)).text();
        entries.append(entry);
    }
    return entries;
}

QByteArray encode(const QList<Entry>& entries) {
    QStringList lines{QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?><KobezPlayList>")};
    const QList<Entry> written = entries.isEmpty() ? QList<Entry>{Entry{}} : entries;
    for (const Entry& entry : written) {
        if (entries.isEmpty()) {
            lines.append(QStringLiteral("<playlist>"));
            lines.append(QStringLiteral("</playlist>"));
            break;
        }
        lines.append(QStringLiteral("<playlist>"));
        lines.append(element(Database, entry.database));
        lines.append(element(Id, entry.id));
        lines.append(element(SongName, entry.songName));
        lines.append(element(Artist, entry.artist));
        lines.append(QStringLiteral("</playlist>"));
    }
    lines.append(QStringLiteral("</KobezPlayList>"));
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace PlaylistXml
