// Qt's own texts follow the installed language table: Czech buttons and file-dialog labels with
// the Czech table, Qt's English with the English one, and each table replaces the previous
// translation.
#include "settings/QtTranslations.h"

#include "settings/LanguageTable.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<LanguageTable> install(const char* language) {
    return installBuiltInLanguage(language);
}

// What a real button box and the file dialog's label show now.
struct QtTexts {
    QString cancelButton;
    QString lookIn;
};
QtTexts qtTexts() {
    QDialogButtonBox box(QDialogButtonBox::Cancel);
    return {box.button(QDialogButtonBox::Cancel)->text(),
            QCoreApplication::translate("QFileDialog", "Look in:")};
}

} // namespace

TEST(QtTranslations, FileNamesByLanguage) {
    const struct {
        const char* language;
        const char* file;
    } cases[] = {{"Czech", "qtbase_cs"},   {"czech", "qtbase_cs"}, {"ENGLISH", "qtbase_en"},
                 {"English", "qtbase_en"}, {"Klingon", ""},        {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(QtTranslations::fileNameFor(c.language), QString::fromLatin1(c.file))
            << c.language;
}

TEST(QtTranslations, QtTextsFollowTheInstalledTable) {
    const QtTexts untranslated = qtTexts();
    EXPECT_EQ(untranslated.cancelButton, "Cancel");
    EXPECT_EQ(untranslated.lookIn, "Look in:");
    {
        auto czech = install("Czech");
        ASSERT_TRUE(czech);
        EXPECT_EQ(qtTexts().cancelButton, QString::fromUtf8("Zrušit"));
        EXPECT_EQ(qtTexts().lookIn, QString::fromUtf8("Hledat v:"));
        // The English table replaces the Czech translation; it does not stack on it.
        auto english = install("English");
        ASSERT_TRUE(english);
        EXPECT_EQ(qtTexts().cancelButton, "Cancel");
        EXPECT_EQ(qtTexts().lookIn, "Look in:");
        auto czechAgain = install("Czech");
        EXPECT_EQ(qtTexts().cancelButton, QString::fromUtf8("Zrušit"));
    }
    // Without a table Qt speaks its own English again.
    EXPECT_EQ(qtTexts().cancelButton, "Cancel");
}
