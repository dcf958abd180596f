#pragma once
// Protected INI files (settings, looks, backups): INI text as UTF-16LE enciphered on disk,
// read and written one value at a time. Every read deciphers and parses the whole file; every
// write deciphers, changes one value and replaces the whole file, so a value is durable as
// soon as the write returns. A missing file shows the file-not-found message.

#include "settings/IniDocument.h"

#include <QString>
#include <optional>

// The whole file deciphered and parsed, for reading many values at once; nothing (after the
// file-not-found message) when it is missing.
std::optional<IniDocument> ReadIniC(const QString& file);

QString ReadStringC(const QString& file, const QString& section, const QString& key,
                    const QString& def);
int ReadIntegerC(const QString& file, const QString& section, const QString& key, int def);
bool ReadBoolC(const QString& file, const QString& section, const QString& key, bool def);

bool WriteStringC(const QString& file, const QString& section, const QString& key,
                  const QString& value);
bool WriteIntegerC(const QString& file, const QString& section, const QString& key, int value);
bool WriteBoolC(const QString& file, const QString& section, const QString& key, bool value);

// The single writer behind the write operations. Kind 'S' text, 'I' integer (the value text is
// converted to an integer; unreadable text writes nothing), 'B' truth value ("True" or "False";
// any other text writes nothing). Returns whether the value was written.
bool CryptINIFileToFile(const QString& file, const QString& section, const QString& key,
                        const QString& value, QChar kind);

// Enciphers the text and writes it as the whole file (written aside, then renamed into place).
// Shows a message and returns false when the file cannot be written.
bool CryptFile(const QString& password, const QString& file, const QString& text);
// Deciphers a whole file; a missing file shows the file-not-found message.
std::optional<QString> DeCryptFile(const QString& password, const QString& file);
// Deciphers a built-in resource; empty when there is no such resource.
std::optional<QString> DeCryptStream(const QString& password, const QString& resourceName);
// Copies a built-in resource byte for byte into a file.
bool SaveResourceAsFile(const QString& resourceName, const QString& file);

// The message shown for a missing file: text 100001187, a blank and the path.
void ShowFileNotFound(const QString& file);
// The message shown when a file cannot be written: text 100001600, a blank and the path.
void ShowFileNotWritten(const QString& file);
// Writes bytes as the whole file through a save file; false on failure, no message.
bool WriteWholeFile(const QString& file, const QByteArray& bytes);
