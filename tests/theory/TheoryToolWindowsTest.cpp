// The theory windows driven offscreen: fretboards and scales, intervals and chords, ear
// training, the cadence chart and the note-writing overview. What they play is checked in the
// generator's messages and, for pitch, in an offline render measured from its WAV file.
#include "audio/WavFileSink.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"
#include "theory/CircleOfFifths.h"
#include "theory/FluidSynthOutput.h"
#include "theory/MidiGen.h"
#include "theory/SoundOutput.h"
#include "theory/ui/CadenceWindow.h"
#include "theory/ui/CircleOfFifthsPicture.h"
#include "theory/ui/EarTrainingWindow.h"
#include "theory/ui/FretboardWindow.h"
#include "theory/ui/IntervalsWindow.h"
#include "theory/ui/KeyboardStrip.h"
#include "theory/ui/NewScaleWindow.h"
#include "theory/ui/NoteOverviewWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Used to turn seconds into frames and by the frequency measurement.
constexpr int Rate = 44100;

// Frequency of a note in the project's numbering (C4 = 48, so A4 = 57 is 220 Hz).
double frequency(int note) {
    // frequency(69) = 220 · 2^(12/12) = 440 Hz, and frequency(48), C4, ≈ 130.8 Hz.
    return 220.0 * std::pow(2.0, (note - 57) / 12.0);
}

// Each test gets a fresh program folder, a new INI, Czech texts, a sound output that writes a WAV
// file, and a generator on that output's synth.
class TheoryToolWindows : public ::testing::Test {
protected:
    // midi is made after sound because TMidiGen takes a pointer to sound's synth. Members are
    // destroyed in reverse order, so midi goes before sound.
    TheoryToolWindows() {
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        useLanguage("Czech");
        sound = makeSound();
        midi = std::make_unique<TMidiGen>(&sound->synth());
    }
    // The old table is released before the new one is installed. The ASSERT returns only from this
    // helper.
    void useLanguage(const QString& name) {
        table.reset();
        table = installBuiltInLanguage(name);
        ASSERT_NE(table, nullptr);
    }
    // wav keeps a raw pointer to the sink, whose ownership moves into SoundOutput. The pointer
    // stays usable while sound lives.
    std::unique_ptr<SoundOutput> makeSound() {
        auto sink = std::make_unique<WavFileSink>(folder.path("SETTINGS", "out.wav"));
        wav = sink.get();
        return std::make_unique<SoundOutput>(std::move(sink), FluidSynthOutput::defaultSoundFont());
    }
    // 0.8 s gives 35280 frames rendered. The file is closed before it is read back as mono
    // samples.
    QVector<double> renderedSound(double seconds) {
        wav->render(qint64(seconds * Rate));
        EXPECT_TRUE(wav->finish());
        return readWavFile(folder.path("SETTINGS", "out.wav")).mono;
    }
    // The note-on keys of the last play, in message order.
    QList<int> playedNotes() const {
        QList<int> notes;
        for (const MidiMessage& m : midi->lastStream())
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                notes += m.data1;
        return notes;
    }
    // Ticks of the same messages, in step with playedNotes().
    QList<int> noteTicks() const {
        QList<int> ticks;
        for (const MidiMessage& m : midi->lastStream())
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                ticks += int(m.tick);
        return ticks;
    }
    // A missing child fails the test with its object name, and the pointer is returned as found.
    template <class T> T* find(QWidget& w, const QString& name) {
        T* child = w.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QString settings() const { return SettingsFile::path(); }

    TempProgramFolder folder;
    // Message boxes take their answers from dialogs.answers, and lastText() holds the last shown
    // text.
    ScriptedDialogs dialogs;
    std::unique_ptr<LanguageTable> table;
    WavFileSink* wav = nullptr;
    std::unique_ptr<SoundOutput> sound;
    std::unique_ptr<TMidiGen> midi;
};

// The label's fill is read from the Window role of its palette.
QColor background(QLabel* label) {
    return label->palette().color(QPalette::Window);
}

} // namespace

TEST_F(TheoryToolWindows, FretboardNamesFretsMarksNotesAndPlaysAFretAtItsPitch) {
    TForm18 form(*midi, settings());
    form.NactiNastroj2();
    form.show();
    EXPECT_EQ(form.visibleStrings(), 6);
    const QStringList names{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "Bb", "H"};
    // String 1 (E4) shows F, F#, G ... G#; its hints carry the octave.
    for (int k = 1; k <= 16; ++k) {
        // pitch = 52 + k. For k = 5 that is 57, "A", and the hint is "A4".
        const int pitch = 12 * 4 + 4 + k;
        EXPECT_EQ(form.fretLabel(1, k)->text(), names[pitch % 12]);
        EXPECT_EQ(form.fretLabel(1, k)->toolTip(), names[pitch % 12] + QString::number(pitch / 12));
    }
    // String 6 is 28 in the content test's guitar tuning, and fret 5 gives 33, A in octave 2.
    EXPECT_EQ(form.fretLabel(6, 5)->toolTip(), "A2");

    // The four-string bass hides strings 5 and 6.
    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(1);
    EXPECT_EQ(form.visibleStrings(), 4);
    EXPECT_FALSE(form.fretLabel(5, 1)->isVisible());
    EXPECT_FALSE(find<QComboBox>(form, "ComboBox6")->isVisible());
    EXPECT_EQ(find<QComboBox>(form, "ComboBox2")->currentText(), "G");
    EXPECT_TRUE(form.changed());
    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(0);

    // Marking "A" paints every A label red and no other.
    auto* mark = find<QComboBox>(form, "ComboBox8");
    // activated is emitted by hand because setCurrentIndex from code does not emit it in Qt.
    mark->setCurrentIndex(9);
    emit mark->activated(9);
    // Hidden labels of unused strings are skipped.
    for (QLabel* label : form.fretLabels) {
        if (!label->isVisible())
            continue;
        EXPECT_EQ(background(label) == QColor(255, 0, 0), label->text() == "A")
            << label->objectName().toStdString();
    }

    // A click on string 1, fret 5 (A, octave 4) plays A one octave up: note 69, 440 Hz.
    QTest::mouseClick(form.fretLabel(1, 5), Qt::LeftButton);
    // The label A4 is 57, and it plays an octave up as 69. frequency(69) is 440 Hz.
    EXPECT_EQ(playedNotes(), QList<int>{69});
    EXPECT_NEAR(fundamentalFrequency(renderedSound(0.8), Rate, 0.1, 0.6, 80, 1500), 440, 8);
}

TEST_F(TheoryToolWindows, FretboardShowsAndPlaysScalesAndStringsAndKeepsItsSettings) {
    TForm18 form(*midi, settings());
    form.NactiNastroj2();
    form.show();
    auto* types = find<QComboBox>(form, "ComboBox16");
    // At least the 17 shipped types.
    ASSERT_GE(types->count(), 17);
    EXPECT_EQ(types->currentText(), "dur - interval <2-2-1-2-2-2-1>");
    find<QComboBox>(form, "ComboBox17")->setCurrentIndex(2); // D
    // D with steps 2-2-1-2-2-2-1 gives 2, 4, 6, 7, 9, 11, 13 and 14, so the last two wrap to C#
    // and D.
    EXPECT_EQ(find<QLabel>(form, "Label99")->text(), "D  E  F#  G  A  H  C#  D");
    // D labels carry the root colour, E the second degree's, C (not in the scale) white.
    const QHash<QString, QColor> expected{{"D", QColor(0xFF, 0xD4, 0x55)},
                                          {"E", QColor(0xFF, 0xAA, 0x00)},
                                          {"C", QColor(Qt::white)}};
    for (QLabel* label : form.fretLabels) {
        if (label->isVisible() && expected.contains(label->text())) {
            EXPECT_EQ(background(label), expected[label->text()]) << label->text().toStdString();
        }
    }
    find<QPushButton>(form, "Button3")->click(); // "Přehraj stupnici"
    // D4 is 12 · 4 + 2 = 50, followed by the scale steps, with notes 80 ticks apart.
    EXPECT_EQ(playedNotes(), (QList<int>{50, 52, 54, 55, 57, 59, 61, 62}));
    EXPECT_EQ(noteTicks(), (QList<int>{0, 80, 160, 240, 320, 400, 480, 560}));

    find<QPushButton>(form, "Button2")->click(); // all strings, lowest first, 1.2 s apart
    // The guitar's open strings 28, 33, 38, 43, 47 and 52 sound an octave up, 120 ticks apart.
    EXPECT_EQ(playedNotes(), (QList<int>{40, 45, 50, 55, 59, 64}));
    EXPECT_EQ(noteTicks(), (QList<int>{0, 120, 240, 360, 480, 600}));
    find<QToolButton>(form, "SpeedButton6")->click();
    // The lowest string alone, 40.
    EXPECT_EQ(playedNotes(), QList<int>{40});

    // A new scale type from TForm25, then the delete asks first.
    TForm25 create(&form);
    create.Edit1->setText("moje");
    // Box 0 is set to index 3 and box 1 is left at 0. Button1 then shows a message and does not
    // accept.
    create.stepBoxes[0]->setCurrentIndex(3);
    create.Button1->click(); // the second step is 0
    EXPECT_EQ(dialogs.lastText(), NM(100000863));
    // Box 2 stays at 0 and is dropped: 3, 4, 0 and 5 give "<3-4-5>".
    create.stepBoxes[1]->setCurrentIndex(4);
    create.stepBoxes[3]->setCurrentIndex(5);
    create.Button1->click();
    EXPECT_EQ(create.result(), QDialog::Accepted);
    EXPECT_EQ(create.scaleType(), "moje - interval <3-4-5>");

    // With No the delete is refused and the count stays at 17.
    dialogs.answers.enqueue(MsgResult::No);
    find<QPushButton>(form, "Button5")->click();
    EXPECT_EQ(types->count(), 17);
    dialogs.answers.enqueue(MsgResult::Yes);
    // The last type is deleted and the selection falls back to index 0.
    types->setCurrentIndex(16);
    find<QPushButton>(form, "Button5")->click();
    EXPECT_EQ(types->count(), 16);
    EXPECT_EQ(types->currentIndex(), 0);

    // Closing with changes asks; Yes keeps them.
    find<QCheckBox>(form, "CheckBox1")->setChecked(true);
    dialogs.answers.enqueue(MsgResult::Yes);
    // Escape with changes asks first, and Yes accepts the window.
    QTest::keyClick(&form, Qt::Key_Escape);
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(dialogs.lastText(), NM(100000757));
    ASSERT_TRUE(form.currentSettings().save(settings()));
    const FretboardSettings stored = FretboardSettings::load(settings());
    EXPECT_EQ(stored.scaleTypes.size(), 16);
    EXPECT_EQ(stored.scaleRoot, 2);
    EXPECT_TRUE(stored.autoScale);
    // Once the list is 16 long, key 17 is left empty.
    EXPECT_EQ(ReadStringC(settings(), "Nastaveni", "StupniceIntervalyHodnota17", "x"), "");

    // Reopened: the saved root and the automatic scale come back.
    TForm18 again(*midi, settings());
    again.NactiNastroj2();
    EXPECT_EQ(find<QComboBox>(again, "ComboBox17")->currentText(), "D");
    EXPECT_EQ(find<QLabel>(again, "Label99")->text(), "D  E  F#  G  A  H  C#  D");
    EXPECT_FALSE(again.changed());
}

TEST_F(TheoryToolWindows, FretboardTakesTheSongsKeyAndShowsAMalformedScaleAsItsRoot) {
    // Type 1 is stored without brackets.
    WriteBoolC(settings(), "Nastaveni", "PamatujAutomatickyPisen", true);
    WriteStringC(settings(), "Nastaveni", "StupniceIntervalyHodnota1", "zlá - interval 2-2");
    TForm18 form(*midi, settings());
    // The callback gives song key 7, G, which the window uses as the root.
    form.setSongKey([] { return 7; });
    form.NactiNastroj2();
    EXPECT_EQ(find<QComboBox>(form, "ComboBox17")->currentText(), "G");
    // Moving away and back re-runs the type change, so the malformed type is parsed and reported.
    find<QComboBox>(form, "ComboBox16")->setCurrentIndex(1);
    find<QComboBox>(form, "ComboBox16")->setCurrentIndex(0);
    EXPECT_EQ(dialogs.lastText(), NM(100000759));
    EXPECT_EQ(find<QLabel>(form, "Label99")->text(), "G");
}

TEST_F(TheoryToolWindows, IntervalsNameTheMarkedChordAndKeepTheLimit) {
    TForm29 form(*midi, settings());
    form.show();
    auto* grid = find<QTableWidget>(form, "AdvStringGrid1");
    // One grid row per interval table row.
    ASSERT_EQ(grid->rowCount(), 26);
    EXPECT_EQ(grid->item(7, 2)->text(), "tercie velká");
    EXPECT_EQ(grid->item(7, 4)->text(), "E");
    // Clicking rows marks them: C, E, G, Bb is C7.
    for (int row : {0, 7, 14, 23})
        form.VyberRadek(row);
    EXPECT_EQ(grid->item(23, 5)->text(), "X");
    EXPECT_EQ(form.chordName(), "C7");
    // Column 3 shows the distance from the previous marked tone: 4 - 0 and 10 - 7.
    EXPECT_EQ(grid->item(7, 3)->text(), "4");
    EXPECT_EQ(grid->item(23, 3)->text(), "3");
    EXPECT_TRUE(form.playChord());
    // C4 is 48, followed by 52, 55 and 58.
    EXPECT_EQ(playedNotes(), (QList<int>{48, 52, 55, 58}));
    form.VyberRadek(23); // unmarks
    EXPECT_EQ(form.chordName(), "C");

    // Without the major third C and G name no chord; the key of the minor third makes C minor.
    form.VyberRadek(7);
    EXPECT_EQ(form.chordName(), "C" + NM(100098091));
    // Key 3 of the strip is 3 semitones above C, which adds the minor third and plays 51.
    QTest::mouseClick(form.Keyboard, Qt::LeftButton, {}, form.Keyboard->keyRect(3).center());
    EXPECT_EQ(form.chordName(), "Cmi");
    EXPECT_EQ(playedNotes(), QList<int>{51});

    // More than seven marks refuse the eighth and say why.
    find<QPushButton>(form, "Button1")->click();
    EXPECT_TRUE(form.markedRows().isEmpty());
    // Eight keys are clicked, 0 to 7, and only seven marks stay.
    for (int s = 0; s <= 7; ++s)
        QTest::mouseClick(form.Keyboard, Qt::LeftButton, {}, form.Keyboard->keyRect(s).center());
    EXPECT_EQ(form.markedRows().size(), 7);
    EXPECT_EQ(dialogs.lastText(), NM(100000980));

    // A chord type on the first tone D: D9- marks D, F#, A, C, Eb and colours the ninth above
    // the octave.
    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(2);
    auto* types = find<QComboBox>(form, "ComboBox3");
    // Index 12 is "9-" in chordTypes() order, shown on root D.
    EXPECT_EQ(types->itemText(12), "D9-");
    types->setCurrentIndex(12);
    emit types->activated(12);
    EXPECT_EQ(form.chordName(), "D9-");
    // D is 50, with +4, +7 and +10, and the flat ninth +13 gives 63. Key 2 + 13 gets a colour.
    EXPECT_EQ(playedNotes(), (QList<int>{50, 54, 57, 60, 63}));
    EXPECT_NE(form.Keyboard->keyColour(2 + 13), QColor(Qt::black));
    // Afterwards only D, F and A are played: 50, 53 and 57.
    find<QPushButton>(form, "Button3")->click(); // "Základ mol"
    EXPECT_EQ(form.chordName(), "Dmi");
    EXPECT_TRUE(find<QRadioButton>(form, "RadioButton5")->isChecked());
    EXPECT_EQ(playedNotes(), (QList<int>{50, 53, 57}));

    // Flats rename the first tone box and the tone column.
    find<QRadioButton>(form, "RadioButton2")->setChecked(true);
    // The flat spelling at index 3 shows in the box, and the marks are cleared.
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->itemText(3), "Eb");
    EXPECT_TRUE(form.markedRows().isEmpty());
}

TEST_F(TheoryToolWindows, IntervalsMarkAScaleAndSwitchTheChordBoxAutomatically) {
    TForm29 form(*midi, settings());
    form.show();
    auto* scales = find<QComboBox>(form, "ComboBox2");
    ASSERT_GE(scales->count(), 18);
    EXPECT_EQ(scales->itemText(1), "dur");
    emit scales->activated(1);
    QList<int> semitones;
    for (int row : form.markedRows())
        semitones += form.AdvStringGrid1->item(row, 0)->text().toInt();
    std::sort(semitones.begin(), semitones.end());
    EXPECT_EQ(semitones, (QList<int>{0, 2, 4, 5, 7, 9, 11}));

    find<QCheckBox>(form, "CheckBox2")->setChecked(true);
    // Rows 0, 9, 16 and 24 are 0, 3, 6 and 9 semitones.
    for (int row : {0, 9, 16, 24}) // C, Eb, Gb, A: Cdim
        form.VyberRadek(row);
    EXPECT_EQ(form.chordName(), "Cdim");
    // Index 15 is "dim", the last chord type.
    EXPECT_EQ(find<QComboBox>(form, "ComboBox3")->currentIndex(), 15);
}

TEST_F(TheoryToolWindows, EarTrainingRoundUnderAFixedSeedSolvesWithHintsAndSavesSettings) {
    // Difficulty 3 gives four notes. Sorting is on, and the second naming radio button is chosen.
    WriteIntegerC(settings(), "Nastaveni", "NastaveniSluchOB", 3); // four notes
    WriteBoolC(settings(), "Nastaveni", "NastaveniSluchSort", true);
    WriteBoolC(settings(), "Nastaveni", "NastaveniSluchRB1", false);
    WriteBoolC(settings(), "Nastaveni", "NastaveniSluchRB2", true);
    TForm30 form(*midi, settings());
    form.show();
    EXPECT_TRUE(find<QRadioButton>(form, "RadioButton2")->isChecked());
    EXPECT_EQ(form.Keyboard->keyCaption(1), "Db");
    EXPECT_EQ(form.Keyboard->keyHint(1), "Db4");
    // Disabled while no exercise has been drawn.
    EXPECT_FALSE(find<QPushButton>(form, "SpeedButton2")->isEnabled());

    // Set before SpeedButton1, so the drawn notes are fixed.
    form.setRandomSeed(12345);
    find<QPushButton>(form, "SpeedButton1")->click();
    const auto& notes = form.exercise().notes();
    ASSERT_EQ(notes.size(), 4);
    QStringList answers;
    QList<int> pitches;
    for (const auto& n : notes) {
        answers += n.answer;
        // Pitch in the project's numbering, the same keys the generator plays.
        pitches += 12 * n.octave + n.semitone;
    }
    EXPECT_TRUE(std::is_sorted(pitches.begin(), pitches.end()));
    EXPECT_EQ(form.lastPlayed(), answers[0] + ",100;" + answers.mid(1).join(','));
    EXPECT_EQ(playedNotes(), pitches);
    // Ticks 100 apart, matching the ",100;" in the play string.
    EXPECT_EQ(noteTicks(), (QList<int>{0, 100, 200, 300}));
    EXPECT_EQ(midi->duration(), 80);

    // A hint shows the first answer; then the notes are found in order.
    find<QPushButton>(form, "SpeedButton4")->click();
    EXPECT_EQ(form.answerLabels[0]->text(), notes[0].display);
    EXPECT_TRUE(form.answerLabels[1]->text().isEmpty());
    for (int j = 0; j < 4; ++j) {
        // Keyboard key 0 is C4 = 48, so pitch 52 is key 4.
        const int key = pitches[j] - 12 * 4; // keys start at C of octave 4
        QTest::mouseClick(form.Keyboard, Qt::LeftButton, {}, form.Keyboard->keyRect(key).center());
        EXPECT_EQ(playedNotes(), QList<int>{pitches[j]});
        // A found note's key turns dark green.
        EXPECT_EQ(form.answerKeys[j]->palette().color(QPalette::Window), QColor(0, 0x80, 0));
        EXPECT_EQ(form.answerLabels[j]->text(), notes[j].display);
    }
    EXPECT_FALSE(find<QLabel>(form, "LabelResult")->text().isEmpty());

    // "Jen základní tóny" and "Jen jedna oktáva" disable black keys and the upper octave.
    find<QCheckBox>(form, "CheckBox2")->setChecked(true);
    find<QCheckBox>(form, "CheckBox1")->setChecked(true);
    // Key 1 is black and key 12 is the upper octave's C, both disabled; key 11 stays enabled.
    EXPECT_FALSE(form.Keyboard->isKeyEnabled(1));
    EXPECT_FALSE(form.Keyboard->isKeyEnabled(12));
    EXPECT_TRUE(form.Keyboard->isKeyEnabled(11));
    EXPECT_FALSE(find<QLabel>(form, "Label5")->isVisible());
    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(0);
    find<QPushButton>(form, "SpeedButton1")->click();
    ASSERT_EQ(form.exercise().notes().size(), 1);
    const auto& only = form.exercise().notes().first();
    // With one octave the note lies in octave 4.
    EXPECT_EQ(only.octave, 4);
    EXPECT_EQ(form.Keyboard->isKeyEnabled(only.semitone), true);
    // The played note sounds at its pitch in an offline render.
    EXPECT_NEAR(fundamentalFrequency(renderedSound(0.7), Rate, 0.1, 0.5, 60, 1500),
                frequency(12 * only.octave + only.semitone), 4);

    find<QLineEdit>(form, "Edit1")->setText("");
    find<QPushButton>(form, "Button1")->click(); // "Reset"
    // After Reset the box reads "3" and the first naming radio button is chosen.
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->currentText(), "3");
    EXPECT_TRUE(find<QRadioButton>(form, "RadioButton1")->isChecked());
    find<QComboBox>(form, "ComboBox2")->setCurrentIndex(4);
    ASSERT_TRUE(form.currentSettings().save(settings()));
    // Box index 4 is stored as NastaveniSluchTon 4.
    EXPECT_EQ(ReadIntegerC(settings(), "Nastaveni", "NastaveniSluchTon", -1), 4);
    EXPECT_EQ(ReadIntegerC(settings(), "Nastaveni", "NastaveniSluchRychlost", -1), 100);
}

TEST_F(TheoryToolWindows, CadenceChartStepsRoundTheCircleAndChoosesTheKey) {
    TForm22 form(settings());
    // songKey is captured by reference, so Button3 reads its value when clicked.
    int songKey = 5;
    form.setCurrentKey([&] { return songKey; });
    form.show();
    // The chart opens on picture 11, C, matching pictureOfKey(0).
    EXPECT_EQ(form.picture(), 11);
    EXPECT_EQ(form.chosenKey(), 0);
    EXPECT_EQ(form.keyLabels[0]->text(), "C");
    EXPECT_EQ(form.keyLabels[10]->text(), "Bb");
    find<QPushButton>(form, "Button2")->click(); // "Další"
    EXPECT_EQ(form.picture(), 0);
    EXPECT_EQ(form.chosenKey(), 7);
    // Left steps back one picture.
    QTest::keyClick(&form, Qt::Key_Left);
    EXPECT_EQ(form.picture(), 11);
    find<QPushButton>(form, "Button3")->click(); // the song is in F
    // F is 5, and pictureOfKey(5) is 10.
    EXPECT_EQ(form.picture(), 10);
    EXPECT_EQ(CircleOfFifths::pictureName(form.picture()), "Kadence11");
    // The seventh marker of the shown picture only, and the setting is kept.
    find<QCheckBox>(form, "CheckBox1")->setChecked(true);
    // isVisibleTo is checked relative to the window, so only the marker of picture 10 shows.
    EXPECT_TRUE(form.seventhMarks[10]->isVisibleTo(&form));
    EXPECT_FALSE(form.seventhMarks[11]->isVisibleTo(&form));
    // The setting is written as soon as the box is ticked.
    EXPECT_TRUE(ReadBoolC(settings(), "Nastaveni", "Setakotd", false));
    // Clicking the label "D" shows D.
    QTest::mouseClick(form.keyLabels[2], Qt::LeftButton);
    EXPECT_EQ(form.chosenKey(), 2);
    find<QPushButton>(form, "Button4")->click(); // "Transponuj"
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST_F(TheoryToolWindows, ScreenshotsInBothLanguages) {
    // The language table is reinstalled before each window is built, so titles and items come from
    // it.
    for (const QString language : {"Czech", "English"}) {
        useLanguage(language);
        TForm18 fretboard(*midi, settings());
        fretboard.NactiNastroj2();
        fretboard.show();
        find<QComboBox>(fretboard, "ComboBox17")->setCurrentIndex(9);
        saveScreenshot(&fretboard, "TForm18_" + language);
        TForm25 scale;
        scale.show();
        saveScreenshot(&scale, "TForm25_" + language);
        TForm29 intervals(*midi, settings());
        intervals.show();
        intervals.SlozAkord();
        saveScreenshot(&intervals, "TForm29_" + language);
        TForm30 ear(*midi, settings());
        ear.show();
        // A fixed seed keeps the ear-training screenshot the same on every run.
        ear.setRandomSeed(3);
        ear.newExercise();
        ear.UkazJeden();
        saveScreenshot(&ear, "TForm30_" + language);
        TForm22 cadence(settings());
        cadence.show();
        cadence.ZmenitObr(1);
        saveScreenshot(&cadence, "TForm22_" + language);
        TForm23 overview;
        overview.show();
        saveScreenshot(&overview, "TForm23_" + language);
        const bool czech = language == "Czech";
        // The titles and instrument names must follow the installed language.
        EXPECT_EQ(fretboard.windowTitle(), czech ? "Hmatníky a stupnice" : "Fretboards and scales");
        EXPECT_EQ(intervals.windowTitle(), czech ? "Intervaly a akordy" : "Intervals and chords");
        EXPECT_EQ(ear.windowTitle(), czech ? "Trénování hudebního sluchu" : "Ear training");
        EXPECT_EQ(fretboard.ComboBox1->itemText(2),
                  czech ? "Baskytara - 5 strun" : "Bass guitar - 5 strings");
    }
}
