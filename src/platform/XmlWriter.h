#pragma once
// One small XML writer for the program's files (song exchange, playlists): elements written in
// the order asked, CDATA sections split at "]]>" so no value can end its section early, and every
// character XML 1.0 forbids (control characters, lone surrogates, U+FFFE/U+FFFF) dropped, since
// any parser refuses a file holding one. Lines end with CR LF; the file is written whole.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class XmlWriter {
public:
    using Attributes = QList<QPair<QString, QString>>;

    // The declaration `<?xml version="1.0" encoding="utf-8" standalone="yes"?>` (standalone
    // only when asked); the next output follows on the same line.
    void declaration(bool standalone = true);
    void startElement(const QString& name, const Attributes& attributes = {});
    // Closes the innermost open element.
    void endElement();
    // `<name attributes/>`.
    void emptyElement(const QString& name, const Attributes& attributes = {});
    // `<name>value</name>` with the value escaped; an empty value gives `<name></name>`.
    void textElement(const QString& name, const QString& value);
    // `<name><![CDATA[value]]></name>`.
    void cdataElement(const QString& name, const QString& value);
    // Escaped character data or a CDATA section inside the open element.
    void characters(const QString& text);
    void cdata(const QString& text);
    // Ends the current line (CR LF).
    void lineBreak();

    const QString& text() const { return m_text; }
    QByteArray toUtf8() const { return m_text.toUtf8(); }
    // Writes the document whole (QSaveFile); false with `error` (the system's reason) otherwise.
    bool save(const QString& path, QString* error = nullptr) const;

    // The text without the characters XML 1.0 forbids.
    static QString allowedText(const QString& text);
    // `&`, `<`, `>` and (for attributes) `"` escaped, forbidden characters dropped.
    static QString escaped(const QString& text, bool attribute = false);
    // One or more CDATA sections holding `text` exactly (forbidden characters dropped).
    static QString cdataSection(const QString& text);

private:
    QString m_text;
    QStringList m_open;
};
