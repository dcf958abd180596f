#pragma once
// The look in force: every value of a look file held as the text the file stores, with typed
// access for the windows, rendering, chord pictures and printing.

#include "settings/ColorText.h"
#include "settings/LookFont.h"
#include "settings/LookKeys.h"

#include <QHash>
#include <QPageLayout>
#include <QString>

class IniDocument;

class Look {
public:
    // The values the program starts with before any look is loaded.
    Look();

    // The stored text of a key (empty for an unknown key).
    QString value(const QString& key) const;
    // Sets a key's stored text, normalised by its kind; unknown keys are ignored.
    void setValue(const QString& key, const QString& stored);

    LookFont font(const QString& key) const;
    void setFont(const QString& key, const LookFont& font);
    TColor color(const QString& key) const;
    void setColor(const QString& key, TColor color);
    bool flag(const QString& key) const;
    void setFlag(const QString& key, bool on);
    int number(const QString& key) const;
    void setNumber(const QString& key, int value);
    // Texts as the windows show them ("Znak" gives a blank for "Mezera").
    QString text(const QString& key) const;
    void setText(const QString& key, const QString& text);

    // Margins, paper and orientation as a page layout (A4 portrait for unknown paper codes).
    QPageLayout pageLayout() const;
    void setPageLayout(const QPageLayout& layout);

    // Applies the reading rules of every key: missing keys take their read default, except
    // fonts, which keep their current value.
    void readFrom(const IniDocument& ini);
    // Every key in save order and the marker last.
    IniDocument toIni() const;

    // The values that the "Původní" button of a window sets.
    void reset(LookKeys::ResetBy window);

    bool operator==(const Look& other) const { return m_values == other.m_values; }

private:
    QString normalised(const LookKeys::Key& key, const QString& stored) const;
    QHash<QString, QString> m_values;
};
