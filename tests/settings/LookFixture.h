#pragma once
// A fresh program folder with a settings file, the LYRAVOX folder, the Czech language table and
// scripted dialogs, for the look tests.

#include "settings/Cipher.h"
#include "settings/LanguageTable.h"
#include "settings/LookFile.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

// Readable failure output for texts.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << text.toStdString();
}

class LookFixture : public ::testing::Test {
protected:
    LookFixture() {
        QDir().mkpath(folder.path("LYRAVOX"));
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        table = installBuiltInLanguage("Czech");
    }

    // A look file with exactly this INI text.
    void writeLook(const QString& fileName, const QString& text) {
        ASSERT_TRUE(CryptFile(Cipher::settingsPassword(), LookFile::path(fileName), text));
    }
    // The text of the last plain message box (questions and input boxes left out).
    QString lastMessage() const {
        for (auto it = dialogs.shown.crbegin(); it != dialogs.shown.crend(); ++it)
            if (!it->isQuestion)
                return it->text;
        return {};
    }
    static QByteArray bytesOf(const QString& file) {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
};
