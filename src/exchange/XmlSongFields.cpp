/*
 * Builds the element-name lookup that both import readers use. KOBEZ_ID is entered first, then the
 * fixed names take fields from Seznam upwards, then the configured names. add merges a repeated
 * name into one entry that fills several fields.
 */
#include "exchange/XmlSongFields.h"

namespace XmlSongFields {

FieldNames::FieldNames(const XmlElementNames& names) {
    static const char* const fixed[] = {
        "KOBEZ_SEZNAM",    "KOBEZ_PLAY_LIST", "KOBEZ_POZNAMKA", "KOBEZ_MP3_FILE",
        "KOBEZ_FILE",      "KOBEZ_TEMPO",     "KOBEZ_CAPO",     "KOBEZ_TONINA",
        "KOBEZ_HODNOCENI", "KOBEZ_MYCOL1",    "KOBEZ_MYCOL2",   "KOBEZ_MYCOL3",
        "KOBEZ_MYCOL4",    "KOBEZ_MYCOL5",    "KOBEZ_KARAOKE",  "KOBEZ_ID"};
    // Entered first, to match the order the export writes. The last fixed name maps to Id again,
    // which add ignores.
    add(QStringLiteral("KOBEZ_ID"), Id);
    int field = Seznam;
    for (const char* name : fixed)
        add(QString::fromLatin1(name), field++);
    // If configured names coincide, for example artist and title named alike, that one element
    // fills both fields.
    add(names.songText, Text);
    add(names.artist, Artist);
    add(names.title, Title);
}

void FieldNames::add(const QString& name, int field) {
    const qsizetype at = m_names.indexOf(name);
    if (at >= 0) {
        // A field is listed once per name, however often it is added.
        if (!m_fields[at].contains(field))
            m_fields[at].append(field);
        return;
    }
    m_names.append(name);
    m_fields.append(QList<int>{field});
}

} // namespace XmlSongFields
