// The note playback window and the piano, driven offscreen; their sound is captured in a WAV
// output and measured.
#include "audio/SilentSink.h"
#include "audio/SinkClock.h"
#include "audio/WavFileSink.h"
#include "settings/LanguageTable.h"
#include "settings/ProtectedIni.h"
#include "settings/SettingsFile.h"
#include "support/Screenshot.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"
#include "theory/FluidSynthOutput.h"
#include "theory/MidiGen.h"
#include "theory/SoundOutput.h"
#include "theory/ui/MusicToolWindows.h"
#include "theory/ui/NotePlaybackWindow.h"
#include "theory/ui/PianoKeyboard.h"
#include "theory/ui/PianoWindow.h"

#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sample rate used both to turn seconds into frames for rendering and to measure the captured
// sound; 0.8 s becomes 35280 frames.
constexpr int Rate = 44100;

// Each test gets a new settings file, a TEMP folder under the temporary program folder and the
// Czech language table before any window is built.
class TheoryWindows : public ::testing::Test {
protected:
    TheoryWindows() {
        // A new settings file means reads with a default of -1 see only what the test itself
        // wrote, as the Escape check relies on.
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        // The WAV sink writes TEMP/out.wav, so the folder has to exist before makeSound is called.
        QDir().mkpath(folder.path("TEMP"));
        useLanguage("Czech");
    }
    void useLanguage(const QString& name) {
        // The previous table is released before the next one is installed, so at most one table is
        // alive at a time.
        table.reset();
        table =
            installBuiltInLanguage(name);
        // An ASSERT inside a void helper returns only from this helper, not from the test that
        // called it.
        ASSERT_NE(table, nullptr);
    }
    // A sound output whose every sample goes into a WAV file that the test renders by hand.
    std::unique_ptr<SoundOutput> makeSound() {
        auto sink = std::make_unique<WavFileSink>(folder.path("TEMP", "out.wav"));
        // The SoundOutput owns the sink, so this pointer stays valid only while that output lives.
        // Each call repoints it, so renderedSound always reads the sink made last.
        wav = sink.get();
        return std::make_unique<SoundOutput>(std::move(sink), FluidSynthOutput::defaultSoundFont());
    }
    // Renders `seconds` of the output and returns them as measured from the written file.
    QVector<double> renderedSound(double seconds) {
        // Frames are pushed by hand rather than in real time, so the measured result does not
        // depend on how fast the test machine runs.
        wav->render(qint64(seconds * Rate));
        // The file is read back only after finish has succeeded.
        EXPECT_TRUE(wav->finish());
        return readWavFile(folder.path("TEMP", "out.wav")).mono;
    }
    // A missing child records a failure that carries its object name and returns nullptr.
    template <class T> T* find(QWidget& w, const QString& name) {
        T* child = w.findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name.toStdString();
        return child;
    }
    QString settings() const { return SettingsFile::path(); }

    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
    WavFileSink* wav = nullptr;
};

} // namespace

TEST_F(TheoryWindows, NoteButtonsSoundTheInstrumentInTwoOctaves) {
    // Written before the window is built, so the window starts with this instrument selected.
    WriteIntegerC(settings(), "Nastaveni", "Nastroj", 73); // flute
    auto sound = makeSound();
    TForm14 form(*sound, settings());
    form.show();
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->currentText(), "Flute");
    QTest::mouseClick(find<QPushButton>(form, "SpeedButton10"), Qt::LeftButton); // "A", octave 4
    // The pitch is searched between 80 and 1200 Hz in the 0.2 to 0.7 s stretch, with a 2 %
    // tolerance: 220 × 0.02 = 4.4.
    EXPECT_NEAR(fundamentalFrequency(renderedSound(0.8), Rate, 0.2, 0.7, 80, 1200), 220, 4.4);

    // A fresh output and window, so the second note is measured alone in a newly written file.
    auto again = makeSound();
    TForm14 second(*again, settings());
    second.show();
    QTest::mouseClick(find<QPushButton>(second, "SpeedButton24"),
                      Qt::LeftButton); // "H" of octave 5: note 71
    EXPECT_NEAR(fundamentalFrequency(renderedSound(0.8), Rate, 0.2, 0.7, 80, 1200), 493.9, 9.8);
}

TEST_F(TheoryWindows, ToneModePlaysTheButtonsFrequencyForTheLength) {
    // NastrojSet false puts the window in tone mode, shown by RadioButton2, and NastrojTime gives
    // the 300 ms length.
    WriteBoolC(settings(), "Nastaveni", "NastrojSet", false);
    WriteIntegerC(settings(), "Nastaveni", "NastrojTime", 300);
    auto sound = makeSound();
    TForm14 form(*sound, settings());
    form.show();
    EXPECT_TRUE(find<QRadioButton>(form, "RadioButton2")->isChecked());
    EXPECT_EQ(find<QLabel>(form, "Label22")->text(), "880Hz");
    QTest::mouseClick(find<QPushButton>(form, "SpeedButton22"), Qt::LeftButton);
    const QVector<double> sound1 = renderedSound(0.6);
    EXPECT_NEAR(dominantFrequency(sound1, Rate, 0.05, 0.25, 100, 2000), 880, 2);
    EXPECT_GT(peak(sound1, Rate, 0, 0.3), 0.5);
    // Silence after 0.31 s shows the tone stops at its length instead of ringing on.
    EXPECT_LT(peak(sound1, Rate, 0.31, 0.6), 0.01); // the tone lasts its 300 ms
}

TEST_F(TheoryWindows, LengthBoxOriginalAndOkWriteTheSettings) {
    auto sound = makeSound();
    TForm14 form(*sound, settings());
    form.show();
    auto* edit = find<QLineEdit>(form, "Edit1");
    EXPECT_EQ(edit->text(), "1000");
    // Sends the focus-out event straight to the box, so its leave handling runs without real focus
    // changes offscreen.
    const auto leave = [&] {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(edit, &out);
    };
    edit->clear();
    leave(); // leaving an empty box restores 1000
    EXPECT_EQ(edit->text(), "1000");
    edit->setText("50");
    leave();
    // A length of 50 comes back as 150. The generator's duration is one tenth of the box value:
    // 150 gives 15, and 1000 gives 100.
    EXPECT_EQ(edit->text(), "150");
    EXPECT_EQ(form.MidiGen1().duration(), 15);

    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(5);
    find<QRadioButton>(form, "RadioButton2")->setChecked(true);
    QTest::keyClick(&form, Qt::Key_Escape); // closes without writing
    // Still -1, so Escape wrote nothing.
    EXPECT_EQ(ReadIntegerC(settings(), "Nastaveni", "Nastroj", -1), -1);

    form.show();
    // Button1 restores 1000, instrument index 24 and RadioButton1.
    find<QPushButton>(form, "Button1")->click(); // "Původní"
    EXPECT_EQ(edit->text(), "1000");
    EXPECT_EQ(find<QComboBox>(form, "ComboBox1")->currentIndex(), 24);
    EXPECT_TRUE(find<QRadioButton>(form, "RadioButton1")->isChecked());
    find<QComboBox>(form, "ComboBox1")->setCurrentIndex(40);
    edit->setText("2500");
    find<QPushButton>(form, "Button2")->click(); // "OK"
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(ReadIntegerC(settings(), "Nastaveni", "Nastroj", -1), 40);
    EXPECT_EQ(ReadIntegerC(settings(), "Nastaveni", "NastrojTime", -1), 2500);
    EXPECT_TRUE(ReadBoolC(settings(), "Nastaveni", "NastrojSet", false));
}

TEST_F(TheoryWindows, PianoKeysPlayTheirNameAndFlash) {
    auto sound = makeSound();
    TForm14 form(*sound, settings());
    TForm40 piano(form.MidiGen1());
    auto* open = find<QPushButton>(form, "Button3");
    // Button3 stays disabled until setPianoWindow gives the window a piano.
    EXPECT_FALSE(open->isEnabled()); // no piano given yet
    form.setPianoWindow(&piano);
    form.show();
    open->click();
    ASSERT_TRUE(piano.isVisible());
    EXPECT_EQ(form.MidiGen1().duration(), 100);
    EXPECT_EQ(form.MidiGen1().controls().volume, 95);

    PianoKeyboard* keys = piano.Keyboard;
    const QVector<MidiMessage>& stream = form.MidiGen1().lastStream();
    // Finds the first note-on in the last stream. The status high nibble is 0x90 and the velocity
    // is above 0, because a zero velocity counts as a note-off. It returns -1 when there is none.
    const auto noteOn = [&]() {
        for (const MidiMessage& m : stream)
            if ((m.status & 0xF0) == 0x90 && m.data2 > 0)
                return int(m.data1);
        return -1;
    };
    for (int note : {24, 49, 60, 83}) { // C2, C#4, C5, B6
        QTest::mouseClick(keys, Qt::LeftButton, {}, keys->keyRect(note).center());
        EXPECT_EQ(noteOn(), note);
        EXPECT_EQ(keys->flashedKey(), note);
    }
    // QTRY polls while running the event loop, so the flash timer can clear the key within 5 s.
    QTRY_COMPARE_WITH_TIMEOUT(keys->flashedKey(), -1, 5000);

    QTest::mouseClick(find<QLabel>(piano, "Label1"), Qt::LeftButton); // "c'"
    EXPECT_EQ(noteOn(), 48);
    EXPECT_EQ(keys->flashedKey(), 48);
    // The label sits under the middle C.
    EXPECT_LE(std::abs(piano.Label1->geometry().center().x() -
                       (keys->x() + keys->keyRect(48).center().x())),
              2);
    QTest::keyClick(&piano, Qt::Key_Escape);
    EXPECT_FALSE(piano.isVisible());
}

TEST_F(TheoryWindows, ScreenshotsInBothLanguages) {
    // The language is reinstalled before the windows are built, so their titles come from that
    // table.
    for (const QString language : {"Czech", "English"}) {
        useLanguage(language);
        auto sound = makeSound();
        TForm14 form(*sound, settings());
        TForm40 piano(form.MidiGen1());
        form.setPianoWindow(&piano);
        form.show();
        piano.show();
        piano.resize(900, 200);
        // A lit key appears in the screenshot.
        piano.Keyboard->flash(49);
        saveScreenshot(&form, "TForm14_" + language);
        saveScreenshot(&piano, "TForm40_" + language);
        EXPECT_EQ(form.windowTitle(), language == "Czech" ? "Přehrávání not" : "Note playback");
        EXPECT_EQ(piano.windowTitle(), language == "Czech" ? "Klavír" : "Piano");
    }
}

TEST_F(TheoryWindows, TheMusicToolsShareOneGeneratorAndTheNoteWindowOpensThePiano) {
    // Time advances only when the test moves this clock and pumps the sink.
    ManualSinkClock clock;
    auto sink = std::make_unique<SilentSink>(&clock);
    SilentSink* silent = sink.get();
    MusicToolWindows tools(std::move(sink), settings(), nullptr);
    // The output waits for the first sound: an idle program keeps no audio stream open.
    EXPECT_EQ(silent->state(), AudioSink::State::Stopped);
    tools.noteWindow().show();
    find<QPushButton>(tools.noteWindow(), "Button3")->click();
    EXPECT_TRUE(tools.piano().isVisible());
    // The first key press opens the stream, changing Stopped to Playing.
    tools.piano().pressKey(60);
    EXPECT_TRUE(tools.MidiGen1().isPlaying());
    EXPECT_EQ(silent->state(), AudioSink::State::Playing);
    clock.advanceMilliseconds(100);
    silent->pump();
    // 100 ms at 44100 Hz is 4410 frames.
    EXPECT_EQ(silent->framesPlayed(), 4410);
}
