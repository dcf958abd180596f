// Label notations of other programs converted in one scan: the same result as the ordered list of
// replace-alls that defines the conversion, which this test keeps as the reference.
#include "exchange/LabelNotation.h"

#include <QList>
#include <QRandomGenerator>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The conversion as it is defined: 91 replace-alls over the whole text, one after the other.
QString sequentialConversion(const QString& text) {
    // Each replace works on the output of the previous one, so order settles overlaps. If the
    // one-digit passes came first, the "1." pass would turn ".11." into ".1<Label:1>"; that is why
    // 10 to 20 go first.
    QString r = text;
    const auto label = [](const QString& name) { return "<Label:" + name + ">"; };
    for (int n = 10; n <= 20; ++n)
        r.replace("." + QString::number(n) + ".", label(QString::number(n)));
    // ".n." is replaced before "n.", else ".1." would keep its leading dot and become
    // ".<Label:1>".
    for (int n = 1; n <= 9; ++n)
        r.replace("." + QString::number(n) + ".", label(QString::number(n)));
    for (int n = 1; n <= 9; ++n)
        r.replace(QString::number(n) + ".", label(QString::number(n)));
    // These six tags end in a digit and a colon. They are renamed to "…XX:" around the "n:" pass,
    // so "<Note1:" does not become "<Note<Label:1>".
    static const char* const kept[] = {
        "<Note1:", "<Note2:", "<Color1:", "<Color2:", "<Color3:", "<Color4:"};
    for (const char* tag : kept) {
        const QString name = QString::fromLatin1(tag);
        r.replace(name, name.chopped(1) + "XX:");
    }
    for (int n = 1; n <= 9; ++n)
        r.replace(QString::number(n) + ":", label(QString::number(n)));
    // Renaming back also turns any "…XX:" form already in the input into the plain tag, so
    // "<Color3XX:x>" comes out as "<Color3:x>".
    for (const char* tag : kept) {
        const QString name = QString::fromLatin1(tag);
        r.replace(name.chopped(1) + "XX:", name);
    }
    static const std::pair<const char*, const char*> others[] = {
        {".*.", "S"},   {"*.", "S"},    {".*:", "S"},    {".M.", "M"},    {".M2.", "M2"},
        {".*/:", "S"},  {".Rec.", "R"}, {".Rec:", "R"},  {".Rec:.", "R"}, {".Ref.:", "R"},
        {".Ref.", "R"}, {".Ref:", "R"}, {".Ref:.", "R"}, {"(r):", "R"},   {"(r)", "R"},
        {".R2", "R2"},  {".R2.", "R2"}, {".R2:", "R2"},  {".R3:", "R3"},  {".R1", "R1"},
        {".R1.", "R1"}, {".R1:", "R1"}, {".R1:.", "R1"}, {".RF:", "R"},   {".RF.", "R"},
        {".RF:.", "R"}, {".RF:", "R"},  {"RF.", "R"},    {"RF:", "R"},    {"RF:.", "R"},
        {".R:.", "R"},  {".R.:", "R"},  {".R:", "R"},    {".R.", "R"},    {"R.:", "R"},
        {"R:", "R"},    {"R.", "R"}};
    for (const auto& [find, name] : others)
        r.replace(QString::fromLatin1(find), label(QString::fromLatin1(name)));
    // The repeat marks are handled last, so only slashes and backslashes left after all labels
    // change. "/:/ \\:\\" gives "|:| |:|".
    r.replace(QStringLiteral("/:"), QStringLiteral("|:"));
    r.replace(QStringLiteral(":/"), QStringLiteral(":|"));
    r.replace(QStringLiteral("\\:"), QStringLiteral("|:"));
    r.replace(QStringLiteral(":\\"), QStringLiteral(":|"));
    return r;
}

// Each case checks both the one-scan convert and the reference list. "Ref.: text" stays unchanged
// because no pattern matches it. "Cena 3.50" shows that a decimal point matches "3." like any
// other.
TEST(LabelNotation, ConvertsTheNotationsOfOtherPrograms) {
    const QList<std::pair<QString, QString>> cases{
        {"1. Lorem", "<Label:1> Lorem"},
        {".Ref.: text", "<Label:R> text"},
        {"Ref.: text", "Ref.: text"},
        {".R1. text", ".R<Label:1> text"}, // "1." comes before ".R1"
        {"/: la la :/", "|: la la :|"},
        {"Cena 3.50 Kč", "Cena <Label:3>50 Kč"},
        {".11. jedenáct", "<Label:11> jedenáct"}, // the two-digit labels come first
        {".20.", "<Label:20>"},
        {"<Note1:a> 2: b", "<Note1:a> <Label:2> b"},
        {"R: refrén", "<Label:R> refrén"},
        {"<Color3XX:x>", "<Color3:x>"},
        {"/:/ \\:\\", "|:| |:|"},
        {"<Note2:/", "<Note2:|"},
        {"", ""},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(LabelNotation::convert(input), expected) << input.toStdString();
        EXPECT_EQ(sequentialConversion(input), expected) << input.toStdString();
    }
}

// Texts where patterns overlap, share characters with labels and tags, or meet the repeat marks.
TEST(LabelNotation, OverlappingPatternsResolveAsTheOrderedList) {
    const QStringList cases{
        ".10.",      ".1.0.",    ".101.",     "..1..",     ".1.1.",       "1.1.1",     "11.",
        ".R.R.",     ".R:.R:.",  ".RF:.",     "RF:.RF:",   ".Rec:.",      ".Ref.:.",   "(r):(r)",
        ".R2.R2:",   ".R1:.",    ".*/:/",     ".*.*.",     "*.*:",        ".M2.M.",    "R.:R:",
        "<Note1:1:", "<Note11:", "<Color41:", "<Note1XX:", "1<Note2:2:",  ".<Note1:.", "/:\\:/",
        ":/:\\:",    "\\:/",     "R:/",       ".R/:",      "R1/:",        "9:/",       ".20.2.",
        ".19.9.",    "2:.R:",    "(r)/:",     ".Rec.1.",   "<Label:1>1.", "x.R.:/y",   ":\\\\:",
    };
    // Each input must give exactly what the ordered list gives, whatever that is. The cases are
    // not compared with fixed expectations.
    for (const QString& input : cases)
        EXPECT_EQ(LabelNotation::convert(input), sequentialConversion(input))
            << input.toStdString();
}

// Every short text over the characters the patterns are made of, and longer texts built from
// pattern fragments, give the same result both ways.
TEST(LabelNotation, AgreesWithTheOrderedListOnGeneratedTexts) {
    // Nine characters, so lengths 1 to 4 give 9 + 81 + 729 + 6561 = 7380 texts.
    const QString alphabet = ".:1R/\\F*e";
    for (int length = 1; length <= 4; ++length) {
        qsizetype count = 1;
        for (int i = 0; i < length; ++i)
            count *= alphabet.size();
        for (qsizetype k = 0; k < count; ++k) {
            QString text;
            // k is read as a base-9 number, lowest digit first, and each digit picks a character.
            // For length 2, k = 10 gives digits 1 and 1, so the text is "::".
            for (qsizetype x = k, i = 0; i < length; ++i, x /= alphabet.size())
                text += alphabet[x % alphabet.size()];
            // ASSERT_EQ ends the test at the first mismatch rather than reporting thousands.
            ASSERT_EQ(LabelNotation::convert(text), sequentialConversion(text))
                << text.toStdString();
        }
    }
    // Pieces include fragments of tags such as "N", "ote" and "X", so random joins can rebuild
    // tags and "XX:" forms across piece boundaries.
    const QStringList pieces{
        ".",  ":",  "1",  "2",       "0",         "9",        "R",          "F",    "e",
        "c",  "f",  "M",  "*",       "(",         "r",        ")",          "/",    "\\",
        " ",  "<",  "X",  "<Note1:", "<Note2XX:", "<Color3:", "<Color4XX:", ".Rec", ".Ref",
        "RF", ".1", "10", "20",      "2.",        "e1",       "N",          "ote",  "R1",
        "R2", "R3", ".*", "|",       "\n"};
    // The fixed seed repeats the same 20000 texts each run. Each text joins 1 to 11 pieces, since
    // bounded excludes its upper limit.
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        QString text;
        for (int j = random.bounded(1, 12); j > 0; --j)
            text += pieces[random.bounded(int(pieces.size()))];
        ASSERT_EQ(LabelNotation::convert(text), sequentialConversion(text)) << text.toStdString();
    }
}

} // namespace
