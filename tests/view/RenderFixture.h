#pragma once
// Rendering a small song in a built-in look with the English texts, and reading the result
// back: block texts, formats and measured positions.

#include "database/SongDatabase.h"
#include "settings/LanguageTable.h"
#include "settings/LookKeys.h"
#include "view/RenderLooks.h"
#include "view/SongRenderer.h"

#include <QTextBlock>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class RenderFixture : public ::testing::Test {
protected:
    RenderFixture() {
        table =
            installBuiltInLanguage("ENGLISH");
        input.look = *RenderLooks::builtin("ZP1");
        input.record = QStringList(SongColumnCount, QString());
        setCell(SongColumn::Id, "1");
        setCell(SongColumn::Name, "Song");
        setCell(SongColumn::Artist, "Band");
    }

    void setCell(SongColumn c, const QString& value) { input.record[column(c)] = value; }
    void setCheck(int n, bool on) { input.look.setFlag(LookKeys::check(n), on); }
    void setValue(const QString& key, const QString& value) { input.look.setValue(key, value); }

    // Renders a song text (lines joined with CR LF) without the heading.
    const RenderResult& render(const QStringList& lines, bool heading = false) {
        setCell(SongColumn::DB, lines.join("\r\n"));
        input.settings.showHeading = heading;
        result = renderSong(input);
        return result;
    }

    QStringList blocks() const {
        QStringList texts;
        for (QTextBlock b = result.document->begin(); b.isValid(); b = b.next())
            texts.append(b.text());
        return texts;
    }
    QTextBlock block(int n) const { return result.document->findBlockByNumber(n); }
    // The number of the first block whose text contains `text`, -1 without one.
    int blockWith(const QString& text) const {
        for (QTextBlock b = result.document->begin(); b.isValid(); b = b.next())
            if (b.text().contains(text))
                return b.blockNumber();
        return -1;
    }
    // The character format at a position inside a block (after the character).
    QTextCharFormat formatAt(int blockNumber, int offset) const {
        QTextCursor cursor(block(blockNumber));
        cursor.setPosition(block(blockNumber).position() + offset + 1);
        return cursor.charFormat();
    }
    QFont lookFont(int n) const { return toQFont(input.look.font(LookKeys::font(n))); }

    std::unique_ptr<LanguageTable> table;
    RenderInput input;
    RenderResult result;
};
