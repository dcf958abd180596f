#pragma once
// The fields an XML song file's song element gives and the element names they are read from;
// shared by the readers of the import.

#include "exchange/XmlSongImport.h"

#include <QList>
#include <QString>

namespace XmlSongFields {

// The fields read from a song element, in this order.
enum Field {
    Text,
    Artist,
    Title,
    Seznam,
    PlayList,
    Poznamka,
    Mp3File,
    File,
    Tempo,
    Capo,
    Tonina,
    Hodnoceni,
    MyCol1,
    MyCol2,
    MyCol3,
    MyCol4,
    MyCol5,
    Karaoke,
    Id,
    FieldCount
};

// One song's values, FieldCount of them (empty where the song has no such element).
using SongValues = QList<QString>;

// The element names a song's fields are read from. Looked up from the entry after the last one
// found, in the order the program writes them, so that a file of this program finds each name
// at the first comparison.
class FieldNames {
public:
    explicit FieldNames(const XmlElementNames& names);
    // The fields an element fills (none for an element that is not read); names compare as
    // written, case included.
    template <typename Name> const QList<int>* find(Name name) {
        const qsizetype count = m_names.size();
        for (qsizetype i = 0; i < count; ++i) {
            const qsizetype at = (m_next + i) % count;
            if (m_names[at] == name) {
                m_next = (at + 1) % count;
                return &m_fields[at];
            }
        }
        return nullptr;
    }

private:
    void add(const QString& name, int field);
    QList<QString> m_names;
    QList<QList<int>> m_fields;
    qsizetype m_next = 0;
};

} // namespace XmlSongFields
