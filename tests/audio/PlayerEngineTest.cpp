// The MP3 player engine on silent outputs driven by a test clock: song changes, the delayed
// start, pause, stop, the end of the recording, repeat, devices and their watch.
#include "audio/PlayerEngine.h"

#include "audio/AudioSink.h"
#include "audio/SilentSink.h"
#include "audio/SinkClock.h"
#include "audio/SinkProvider.h"
#include "settings/LanguageTable.h"
#include "settings/SettingsFile.h"
#include "support/ScriptedDialogs.h"
#include "support/SoundMeasure.h"
#include "support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Silent outputs on one test clock; devices can be made to disappear.
class TestSinks : public SinkProvider {
public:
    // Every sink this provider makes shares the fixture's clock, so advancing that one clock moves
    // whatever output the engine has open.
    explicit TestSinks(ManualSinkClock& clock) : m_clock(clock) {}
    QStringList names() const override { return deviceNames; }
    // A device counts as present only when its index lies inside `usable` and its flag is set. Any
    // index out of range, including -1, is absent, and tests clear a flag to make a device vanish
    // while its name stays listed.
    bool available(int index) const override {
        return index >= 0 && index < usable.size() && usable[index];
    }
    // Each call hands ownership of a new sink to the caller. It keeps only a non-owning pointer to
    // that sink, the index asked for and a running count, so tests can check which device the
    // engine opened last.
    std::unique_ptr<AudioSink> create(int index) override {
        auto sink = std::make_unique<SilentSink>(&m_clock);
        last = sink.get();
        lastIndex = index;
        ++created;
        return sink;
    }
    QStringList deviceNames{"Speakers", "Headphones"};
    // One flag per entry of `deviceNames`, at the same index.
    QVector<bool> usable{true, true};
    SilentSink* last = nullptr;
    int lastIndex = -1;
    int created = 0;

private:
    ManualSinkClock& m_clock;
};

// Records what the main window would show.
class RecordingHost : public PlayerHost {
public:
    void showPlayerButtons(const PlayerButtons& b) override { buttons = b; }
    // The second argument is ignored; only the state is recorded.
    void showPlayerState(PlayerState s, bool) override { state = s; }
    // Besides the latest text, each status is appended to a history so tests can check the order
    // of messages.
    void showPlayerStatus(const QString& text) override {
        status = text;
        statusHistory << text;
    }
    // The history keeps every countdown text in order, so a run such as "3s", "2s", "1s" can be
    // compared as a whole.
    void showCountdown(const QString& text) override {
        countdown = text;
        countdownHistory << text;
    }
    void showMediaHints(const QString& mp3, const QString& file, bool fileEnabled) override {
        mp3Hint = mp3;
        fileHint = file;
        fileButton = fileEnabled;
    }
    PlayerButtons buttons;
    PlayerState state = PlayerState::Stopped;
    QString status, countdown, mp3Hint, fileHint;
    QStringList statusHistory, countdownHistory;
    bool fileButton = false;
};

class PlayerEngineTest : public ::testing::Test {
protected:
    // The settings file and the English language table are set up before the engine exists. The
    // example recording is copied into the temporary MP3 folder, which is where a song's `mp3`
    // value is looked up.
    PlayerEngineTest() {
        EXPECT_TRUE(VytvorNovyINIFile(SettingsFile::path()));
        table = installBuiltInLanguage("English");
        QDir().mkpath(folder.path("MP3"));
        QDir().mkpath(folder.path("FILE"));
        QFile::copy(sourceDir() + "/resources/audio/ExampleKobez.mp3",
                    folder.path("MP3", "ExampleKobez.mp3"));
        auto provider = std::make_unique<TestSinks>(clock);
        // The raw pointer is taken before the move, because `provider` is empty afterwards; the
        // engine owns the provider from here on and the fixture only observes it.
        sinks = provider.get();
        engine = std::make_unique<PlayerEngine>(std::move(provider));
        // Set before any song is shown, so the engine's first report already reaches `host`.
        engine->setHost(&host);
    }
    // Builds a song in Database.db2. Tests pass a new id to make the engine treat the result as
    // another song, even when the recording is the same.
    PlayerSong song(const QString& mp3 = "ExampleKobez.mp3", const QString& id = "1") {
        PlayerSong s;
        s.database = "Database.db2";
        s.songId = id;
        s.mp3 = mp3;
        return s;
    }
    // Lets `ms` of sound play and runs the position timer once.
    void play(int ms) {
        // The clock moves first, the sink is pumped next and the engine's timer runs last, so the
        // position it reads includes the whole `ms`. This needs a sink to exist already, because
        // `last` starts as null.
        clock.advanceMilliseconds(ms);
        sinks->last->pump();
        engine->timer1Tick();
    }

    // Declared first, so the folder is created before and removed after everything that writes
    // into it.
    TempProgramFolder folder;
    std::unique_ptr<LanguageTable> table;
    ScriptedDialogs dialogs;
    // Declared before `sinks` and `engine`, so the clock outlives the provider and the sinks that
    // hold a reference to it.
    ManualSinkClock clock;
    TestSinks* sinks = nullptr;
    RecordingHost host;
    std::unique_ptr<PlayerEngine> engine;
};

} // namespace

TEST_F(PlayerEngineTest, ASongWithARecordingIsReadyToPlayAndOneWithoutDisablesEverything) {
    PlayerSong s = song();
    s.tonality = "A";
    ASSERT_TRUE(engine->songShown(s));
    EXPECT_TRUE(host.buttons.play && host.buttons.effects && host.buttons.openMp3);
    EXPECT_FALSE(host.buttons.pause || host.buttons.stop);
    // Index 9 for "A" counts semitones up from "C" at index 0, which is also the value an unknown
    // name falls back to below.
    EXPECT_EQ(engine->originalKeyIndex(), 9);
    EXPECT_EQ(engine->currentPath(), folder.path("MP3", "ExampleKobez.mp3"));
    EXPECT_TRUE(host.mp3Hint.endsWith(engine->currentPath()));
    EXPECT_EQ(engine->deviceNames(), sinks->deviceNames);
    // The example lasts 5.4 s (5400 ms below) and is shown as "00:05".
    EXPECT_EQ(engine->totalText(), "00:05");
    // The section end is the stream length rounded down to a multiple of 100 bytes; for example,
    // 86437 bytes gives 86400.
    EXPECT_EQ(engine->sectionEnd(), (engine->stream().lengthBytes() / 100) * 100);
    // Kilobits per second come from file size over 5.4 s. One kbps is 125 bytes a second, so an
    // 86400-byte file gives 86400 / 675 = 128.
    EXPECT_EQ(engine->bitrateKbps(), qRound(QFile(engine->currentPath()).size() / (5.4 * 125)));

    // "Eb" is not one of the twelve names: the key stays "C".
    s = song("", "2");
    s.tonality = "Eb";
    ASSERT_TRUE(engine->songShown(s));
    EXPECT_EQ(engine->originalKeyIndex(), 0);
    // A song with no recording leaves every button off, equal to a default PlayerButtons.
    EXPECT_EQ(host.buttons, PlayerButtons());
    // F9 on it: the missing-file message with the empty path.
    engine->play();
    EXPECT_EQ(dialogs.lastText(), NM(100001187) + " ");
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
}

TEST_F(PlayerEngineTest, PositionFollowsTheClockAndTheRecordingStopsAtItsEnd) {
    engine->songShown(song());
    engine->play();
    EXPECT_EQ(engine->state(), PlayerState::Playing);
    EXPECT_TRUE(host.buttons.pause && host.buttons.stop);
    EXPECT_EQ(host.state, PlayerState::Playing);
    play(2000);
    EXPECT_NEAR(engine->positionSeconds(), 2.0, 0.001);
    EXPECT_EQ(engine->timeText(), "00:02 / 00:05");
    // 2 s of 5.4 s is 37.04 %, which rounds to 37.
    EXPECT_EQ(engine->positionPercent(), qRound(2.0 * 100 / 5.4));
    EXPECT_EQ(host.status, "ExampleKobez.mp3 - Playing:  00:02 / 00:05");
    EXPECT_EQ(engine->lengthMs(), 5400);

    // Pausing freezes the position, so a further second of clock time leaves it at 2 s. The second
    // pause call resumes, and one more second then gives 3 s.
    engine->pause();
    play(1000);
    EXPECT_EQ(engine->state(), PlayerState::Paused);
    EXPECT_NEAR(engine->positionSeconds(), 2.0, 0.001);
    EXPECT_EQ(engine->statusText(), NM(100000797));
    engine->pause();
    play(1000);
    EXPECT_NEAR(engine->positionSeconds(), 3.0, 0.001);

    // The rest plays out: without repeat the player stops by itself.
    play(3000);
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    EXPECT_FALSE(engine->started());
    EXPECT_TRUE(host.buttons.play);
    EXPECT_FALSE(host.buttons.pause || host.buttons.stop);
    EXPECT_EQ(host.state, PlayerState::Stopped);
    // Stopping at the end also clears the status text.
    EXPECT_EQ(host.status, "");
}

TEST_F(PlayerEngineTest, RepeatPlaysTheSectionAgainAndTempoShortensTheShownTime) {
    engine->songShown(song());
    engine->setRepeat(true);
    engine->setSectionStartPercent(50);
    engine->play();
    // A start at 50 % of 5.4 s puts the position at 2.7 s.
    EXPECT_NEAR(engine->positionSeconds(), 2.7, 0.01);
    play(3000); // past the end of the section
    EXPECT_EQ(engine->state(), PlayerState::Playing);
    // From 2.7 s, three seconds run past the 5.4 s end. The engine goes back to the section start
    // and keeps playing, and the 0.3 s overshoot is not carried over.
    EXPECT_NEAR(engine->positionSeconds(), 2.7, 0.01);
    engine->stop();

    // At 150 % the shown times are those of the faster playback.
    engine->setSectionStartPercent(0);
    engine->setRepeat(false);
    // A tempo of +50 means 150 % speed, so 5.4 s takes 3.6 s: 3600 ms, shown as "00:03".
    engine->setTempoPercent(50);
    engine->play();
    EXPECT_EQ(engine->totalText(), "00:03"); // 5.4 s / 1.5
    EXPECT_EQ(engine->lengthMs(), 3600);
    // 3700 ms runs past the 3600 ms length, so playback ends on its own.
    play(3700);
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
}

TEST_F(PlayerEngineTest, DelayedStartCountsDownThenPlaysOnlyTheSameStream) {
    engine->songShown(song());
    engine->setDelay(3);
    // With a three-second delay, play only starts the countdown: "3s" is shown at once and the
    // state stays Stopped.
    engine->play();
    EXPECT_EQ(host.countdown, "3s");
    EXPECT_EQ(host.status, NM(100001533) + " 3s");
    EXPECT_TRUE(engine->countdownRunning());
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    // Each tick lowers the shown seconds by one. The tick that would reach zero clears the text
    // and starts playback, so a 3 s delay needs three ticks.
    engine->timer3Tick();
    engine->timer3Tick();
    EXPECT_EQ(host.countdownHistory, QStringList({"3s", "2s", "1s"}));
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    engine->timer3Tick();
    EXPECT_EQ(host.countdown, "");
    EXPECT_EQ(engine->state(), PlayerState::Playing);

    // Stop and a song change cancel a countdown: nothing plays after it.
    engine->stop();
    engine->play();
    // A countdown stopped before its end leaves nothing behind, and later ticks do not start
    // playback.
    engine->stop();
    EXPECT_EQ(host.countdown, "");
    for (int i = 0; i < 3; ++i)
        engine->timer3Tick();
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    engine->play();
    engine->timer3Tick();
    // The new id makes this another song even with the same recording, and showing it cancels the
    // running countdown.
    engine->songShown(song("ExampleKobez.mp3", "7"));
    for (int i = 0; i < 3; ++i)
        engine->timer3Tick();
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    EXPECT_FALSE(engine->countdownRunning());
}

TEST_F(PlayerEngineTest, ReRenderingTheSameSongKeepsPlayingAndAnotherRecordingStops) {
    engine->songShown(song());
    engine->play();
    play(500);
    EXPECT_FALSE(engine->songShown(song())); // transposed or restyled: same song
    EXPECT_EQ(engine->state(), PlayerState::Playing);
    PlayerSong changedFile = song();
    // Changing only the `file` field makes it a different song, so playback stops and the section
    // start returns to 0.
    changedFile.file = "notes.pdf";
    EXPECT_TRUE(engine->songShown(changedFile));
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    EXPECT_EQ(engine->sectionStart(), 0);
}

TEST_F(PlayerEngineTest, RecordingPathsStayInsideTheirFolder) {
    QDir().mkpath(folder.path("MP3", "sub"));
    // One copy sits in a subfolder of MP3 and one directly in the program folder, outside MP3, to
    // show how relative values are resolved.
    QFile::copy(folder.path("MP3", "ExampleKobez.mp3"), folder.path("MP3", "sub/x.mp3"));
    QFile::copy(folder.path("MP3", "ExampleKobez.mp3"), folder.path("", "outside.mp3"));
    QFile note(folder.path("FILE", "chords.txt"));
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    struct Case {
        QString value;
        bool found;
    };
    // Backslashes work as separators. ".." is accepted while the resolved path stays inside MP3
    // and refused once it leaves, and a name that does not exist is refused.
    const Case cases[] = {
        {"sub\\x.mp3", true},
        {"sub/../ExampleKobez.mp3", true},
        {"..\\outside.mp3", false},
        {"../outside.mp3", false},
        {folder.path("", "outside.mp3"), true}, // an absolute path is taken as it is
        {"missing.mp3", false},
    };
    // Each case gets a fresh id, so none is taken for the song already shown.
    int id = 0;
    for (const Case& c : cases) {
        engine->songShown(song(c.value, QString::number(++id)));
        EXPECT_EQ(engine->currentExists(), c.found) << c.value.toStdString();
        EXPECT_EQ(host.buttons.play, c.found) << c.value.toStdString();
    }
    // A song with only a `file` value, found under FILE, enables the file button and puts the full
    // path in its hint.
    PlayerSong withFile = song("", "99");
    withFile.file = "chords.txt";
    engine->songShown(withFile);
    EXPECT_TRUE(host.fileButton);
    EXPECT_TRUE(host.fileHint.endsWith(folder.path("FILE", "chords.txt")));
}

TEST_F(PlayerEngineTest, AnUndecodableRecordingShowsNoTimesAndNeverDividesByZero) {
    QFile bad(folder.path("MP3", "bad.mp3"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // 3000 zero bytes make a file that exists but cannot be decoded.
    bad.write(QByteArray(3000, '\0'));
    bad.close();
    engine->songShown(song("bad.mp3"));
    // A timer tick on it must not fail: every derived value stays at 0 or empty instead of
    // dividing by a zero length.
    engine->timer1Tick();
    EXPECT_EQ(engine->totalText(), "");
    EXPECT_EQ(engine->lengthMs(), 0);
    EXPECT_EQ(engine->positionPercent(), 0);
    EXPECT_EQ(engine->bitrateKbps(), 0);
    engine->play();
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    EXPECT_FALSE(engine->started());
}

TEST_F(PlayerEngineTest, AnotherDeviceRestartsPlaybackAndALostDeviceIsReopened) {
    engine->songShown(song());
    engine->play();
    play(1000);
    // Switching to device 1 while playing opens a new sink for index 1 and restarts from the
    // section start, not from the second already played.
    engine->RefreshZarizeni(1);
    EXPECT_EQ(sinks->lastIndex, 1);
    EXPECT_EQ(engine->deviceIndex(), 1);
    EXPECT_EQ(engine->state(), PlayerState::Playing);
    EXPECT_NEAR(engine->positionSeconds(), 0.0, 0.001); // from the section start

    // The chosen device goes away: the watch re-opens the list and says so.
    sinks->usable[1] = false;
    // The device watch finds device 1 gone, shows the message, falls back to device 0 and stops,
    // while the recording stays loaded.
    engine->timer2Tick();
    EXPECT_EQ(dialogs.lastText(), NM(100000824));
    EXPECT_EQ(engine->deviceIndex(), 0);
    EXPECT_EQ(engine->state(), PlayerState::Stopped);
    EXPECT_TRUE(engine->stream().isLoaded());

    // Choosing a device that is not there says so too.
    const int shown = dialogs.shown.size();
    // Device 1 is still marked unusable, so choosing it adds exactly one dialog.
    engine->RefreshZarizeni(1);
    EXPECT_EQ(dialogs.shown.size(), shown + 1);
}

TEST_F(PlayerEngineTest, RecordingEndsWithItsSectionEvenWithRepeatAndCompletesTheFile) {
    engine->songShown(song());
    engine->setRepeat(true);
    // The section runs from 20 % to 60 %, which is 40 % of 5.4 s, or 2.16 s of audio. At 70 %
    // speed that takes 2.16 / 0.7 ≈ 3.09 s.
    engine->setSectionStartPercent(20);
    engine->setSectionEndPercent(60);
    engine->setTempoPercent(-30); // 70 %: the take is longer than the section
    QStringList finished;
    // Each finished take is collected as "ok <path>" or "failed <path>", so the comparison below
    // also proves the signal came exactly once.
    QObject::connect(engine.get(), &PlayerEngine::recordingFinished,
                     [&](const QString& path, bool ok, const QString&) {
                         finished << (ok ? "ok " : "failed ") + path;
                     });
    const QString take = folder.path("MP3", "take.wav");
    ASSERT_TRUE(engine->startRecording(take, 160));
    EXPECT_TRUE(engine->recording());
    // Steps of 100 ms run until the engine stops, bounded at 60 steps (6 s), so playback that
    // never ends cannot hang the test.
    for (int i = 0; i < 60 && engine->state() != PlayerState::Stopped; ++i)
        play(100);
    EXPECT_EQ(engine->state(), PlayerState::Stopped); // no repeat while recording
    EXPECT_FALSE(engine->recording());
    ASSERT_EQ(finished, QStringList{"ok " + take});
    // Measured from the file: 40 % of 5.4 s at 70 % speed, within a position tick.
    const MeasuredWav wav = readWavFile(take);
    ASSERT_EQ(wav.sampleRate, 44100);
    EXPECT_NEAR(wav.mono.size() / 44100.0, 0.4 * 5.4 / 0.7, 0.15);
    // No temporary or hidden file from the take is left in the folder once it is complete.
    EXPECT_TRUE(QDir(folder.path("MP3")).entryList({"*.tmp", ".*take*"}, QDir::Files).isEmpty());
}

TEST_F(PlayerEngineTest, StopAndASongChangeCompleteAnMp3TakeAndTheSongsOwnFileIsRefused) {
    engine->songShown(song());
    // Recording onto the song's own MP3 is refused with an error text and does not start.
    EXPECT_FALSE(engine->startRecording(engine->currentPath(), 160));
    EXPECT_EQ(engine->recordingError(), NM(100095060));
    EXPECT_FALSE(engine->recording());

    const QString take = folder.path("MP3", "take.mp3");
    ASSERT_TRUE(engine->startRecording(take, 128));
    play(1500);
    EXPECT_FALSE(QFile::exists(take)); // written under a temporary name until complete
    engine->stop();
    EXPECT_FALSE(engine->recording());
    ASSERT_TRUE(QFile::exists(take));
    // The completed take loads back as an MP3 stream whose length is about the 1.5 s played.
    Mp3Stream back;
    ASSERT_TRUE(back.load(take));
    EXPECT_NEAR(back.bytesToSeconds(back.lengthBytes()), 1.5, 0.15);

    const QString second = folder.path("MP3", "second.wav");
    ASSERT_TRUE(engine->startRecording(second, 128));
    play(500);
    engine->songShown(song("", "2")); // another song: the take is completed
    EXPECT_FALSE(engine->recording());
    // About 0.5 s of 44.1 kHz samples were written before the song change completed the take.
    EXPECT_NEAR(readWavFile(second).mono.size() / 44100.0, 0.5, 0.05);
}
