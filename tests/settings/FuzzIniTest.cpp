// Feeds thousands of mutated settings files to the INI reader: every read must end with a
// value or the default, never a crash or a hang.
#include "settings/Cipher.h"
#include "settings/IniDocument.h"
#include "settings/ProtectedIni.h"
#include "support/Mutations.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

TEST(FuzzIni, MutatedFilesNeverCrashTheReader) {
    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    const QString file = folder.path("SETTINGS", "Fuzz.ini");
    const QByteArray plain = Cipher::utf16le("[Nastaveni]\r\nKontrolaSouboru=FileOK\r\n"
                                             "Cislo=0x1F\r\n[Druha]\r\nText=Žluť=kůň\r\n");
    QRandomGenerator random(20261212);
    for (int i = 0; i < 3000; ++i) {
        const QByteArray bytes = mutated(random, plain);
        const IniDocument direct = IniDocument::parse(Cipher::fromUtf16le(bytes));
        // A rendered document parses back to the same values.
        const IniDocument again = IniDocument::parse(direct.render());
        ASSERT_EQ(again.render(), direct.render());
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(Cipher::apply(Cipher::settingsPassword(), bytes));
        out.close();
        // Reading through the file gives what parsing the same bytes gives.
        ASSERT_EQ(ReadIntegerC(file, "Nastaveni", "Cislo", -1),
                  direct.readInteger("Nastaveni", "Cislo", -1));
        ASSERT_EQ(ReadStringC(file, "Druha", "Text", "?"), direct.readString("Druha", "Text", "?"));
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The unmutated file still reads correctly through the same path.
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(Cipher::apply(Cipher::settingsPassword(), plain));
    out.close();
    EXPECT_EQ(ReadIntegerC(file, "Nastaveni", "Cislo", -1), 31);
    EXPECT_EQ(ReadStringC(file, "Druha", "Text", ""), "Žluť=kůň");
}
