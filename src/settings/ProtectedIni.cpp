/*
 * Reads and writes the password-ciphered INI files. A read takes the file's bytes, deciphers them
 * with the settings password, decodes UTF-16LE and parses the text, and a small cache keyed by
 * file name and exact bytes lets an unchanged file skip deciphering and parsing. The typed readers
 * parse the document on each call and fall back to the caller's default. The typed writers check
 * the value by its kind, parse the file again, set that one key and write the rendered document
 * back whole through an atomic save; a missing file is reported, never created.
 */
#include "settings/ProtectedIni.h"

#include "platform/Messages.h"
#include "settings/BuiltinResources.h"
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/LanguageTable.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <vector>

namespace {

// The bytes of a protected file; a missing or unreadable file is reported.
std::optional<QByteArray> readProtectedFile(const QString& file) {
    QFile in(file);
    // A missing file and one that cannot be opened are both reported; an empty file gives empty
    // bytes, not nullopt.
    if (!QFileInfo::exists(file) || !in.open(QIODevice::ReadOnly)) {
        ShowFileNotFound(file);
        return std::nullopt;
    }
    return in.readAll();
}

// The settings file is read for nearly every value and on every rendering. The last few
// parsed files are kept with the very bytes they were parsed from, so reading an unchanged
// file costs a read and a comparison instead of deciphering and parsing it again. Whatever
// writes a file, the next read sees its new bytes.
class ParsedFiles {
public:
    // A hit needs both the same name and the same bytes, so a file rewritten by any means misses.
    // The caller gets its own copy of the document.
    std::optional<IniDocument> find(const QString& file, const QByteArray& bytes) const {
        const QMutexLocker lock(&m_mutex);
        for (const Entry& entry : m_entries)
            if (entry.file == file && entry.bytes == bytes)
                return entry.document;
        return std::nullopt;
    }
    void keep(const QString& file, const QByteArray& bytes, const IniDocument& document) {
        const QMutexLocker lock(&m_mutex);
        // Any older entry of the same file is removed first, so each file has at most one entry.
        std::erase_if(m_entries, [&](const Entry& entry) { return entry.file == file; });
        // New entries go to the front and find never reorders them, so a fifth file drops the
        // entry that was kept longest ago.
        m_entries.insert(m_entries.begin(), {file, bytes, document});
        if (m_entries.size() > Kept)
            m_entries.pop_back();
    }

private:
    static constexpr size_t Kept = 4;
    struct Entry {
        QString file;
        QByteArray bytes;
        IniDocument document;
    };
    mutable QMutex m_mutex;
    std::vector<Entry> m_entries;
};

ParsedFiles& parsedFiles() {
    static ParsedFiles files;
    return files;
}

} // namespace

std::optional<IniDocument> ReadIniC(const QString& file) {
    const auto bytes = readProtectedFile(file);
    if (!bytes)
        return std::nullopt;
    // A hit still costs the file read, and a missing file is still reported.
    if (auto kept = parsedFiles().find(file, *bytes))
        return kept;
    IniDocument document =
        IniDocument::parse(Cipher::fromUtf16le(Cipher::apply(Cipher::settingsPassword(), *bytes)));
    parsedFiles().keep(file, *bytes, document);
    return document;
}

void ShowFileNotFound(const QString& file) {
    SMS(NMOr(100001187, QStringLiteral("File not found:")) + u' ' + file);
}

void ShowFileNotWritten(const QString& file) {
    SMS(NMOr(100001600, QStringLiteral("The file could not be written:")) + u' ' + file);
}

bool WriteWholeFile(const QString& file, const QByteArray& bytes) {
    // QSaveFile writes beside the target and replaces it only on commit, so any failure leaves the
    // old file untouched.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

QString ReadStringC(const QString& file, const QString& section, const QString& key,
                    const QString& def) {
    const auto ini = ReadIniC(file);
    // A missing file gives the default after the not-found message.
    return ini ? ini->readString(section, key, def) : def;
}

int ReadIntegerC(const QString& file, const QString& section, const QString& key, int def) {
    const auto ini = ReadIniC(file);
    return ini ? ini->readInteger(section, key, def) : def;
}

bool ReadBoolC(const QString& file, const QString& section, const QString& key, bool def) {
    const auto ini = ReadIniC(file);
    return ini ? ini->readBool(section, key, def) : def;
}

bool WriteStringC(const QString& file, const QString& section, const QString& key,
                  const QString& value) {
    return CryptINIFileToFile(file, section, key, value, u'S');
}

bool WriteIntegerC(const QString& file, const QString& section, const QString& key, int value) {
    return CryptINIFileToFile(file, section, key, QString::number(value), u'I');
}

bool WriteBoolC(const QString& file, const QString& section, const QString& key, bool value) {
    // These words are the ones CryptINIFileToFile turns into "1" and "0".
    return CryptINIFileToFile(file, section, key, value ? "True" : "False", u'B');
}

bool CryptINIFileToFile(const QString& file, const QString& section, const QString& key,
                        const QString& value, QChar kind) {
    QString stored;
    if (kind == u'S') {
        stored = value;
    } else if (kind == u'I') {
        // An integer is trimmed, parsed and written back as a plain number, so " 42 " is stored as
        // "42". Text that does not parse stores nothing.
        const auto number = IniDocument::parseInteger(value.trimmed());
        if (!number)
            return false;
        stored = QString::number(*number);
    } else if (kind == u'B') {
        if (value == QLatin1String("True"))
            stored = QStringLiteral("1");
        else if (value == QLatin1String("False"))
            stored = QStringLiteral("0");
        else
            return false;
    } else {
        // Any other kind is refused without a message.
        return false;
    }
    if (!IniDocument::canStore(section, key, stored)) {
        // A line break would write lines of its own (a new section or key) into the file.
        SMS(NMOr(100073101, QStringLiteral("The value cannot be stored: a line break or an "
                                           "impossible key name in")) +
            u' ' + section + u'/' + key);
        return false;
    }
    // A missing file is reported and never created here.
    auto ini = ReadIniC(file);
    if (!ini)
        return false;
    // Only this key changes, and the rest of the parsed document is rendered back with it.
    ini->setValue(section, key, stored);
    return CryptFile(Cipher::settingsPassword(), file, ini->render());
}

bool CryptFile(const QString& password, const QString& file, const QString& text) {
    // Reverses the read path: UTF-16LE encoding, then the cipher, then one whole-file write.
    if (!WriteWholeFile(file, Cipher::apply(password, Cipher::utf16le(text)))) {
        ShowFileNotWritten(file);
        return false;
    }
    return true;
}

std::optional<QString> DeCryptFile(const QString& password, const QString& file) {
    const auto bytes = readProtectedFile(file);
    if (!bytes)
        return std::nullopt;
    return Cipher::fromUtf16le(Cipher::apply(password, *bytes));
}

// A missing resource gives nullopt with no message here.
std::optional<QString> DeCryptStream(const QString& password, const QString& resourceName) {
    const auto bytes = BuiltinResources::bytes(resourceName);
    if (!bytes)
        return std::nullopt;
    return Cipher::fromUtf16le(Cipher::apply(password, *bytes));
}

bool SaveResourceAsFile(const QString& resourceName, const QString& file) {
    const auto bytes = BuiltinResources::bytes(resourceName);
    // Returns false either when the resource is missing or when the write fails; no message is
    // shown here.
    return bytes && WriteWholeFile(file, *bytes);
}
