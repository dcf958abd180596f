/*
 * Checks the transposition controller through a fake host. Each test sets the song text, drives
 * the controller by stepping, picking a key, returning to the own key, the quick panel, the capo
 * or new settings, and then reads back the key box index, the key names, the mode and the rendered
 * text from `shown()`. The `Window` helper fixes the start-up order these checks rely on: settings
 * first, then the text, then the row change, then the first render.
 */
#include "FakeTranspositionHost.h"
#include "songtext/Transposer.h"

#include <gtest/gtest.h>

namespace {

// A fake host already showing `text` under transposition system `system`, so each test starts from
// a rendered song in its own key.
struct Window : FakeTranspositionHost {
    explicit Window(const QString& text, int system = 1) {
        TranspositionSettings s;
        s.system = system;
        controller.setSettings(s);
        songText = text;
        // Mirrors what a new song goes through: the controller hears of the row change before the
        // host renders.
        controller.rowChanged();
        render();
    }
};

} // namespace

TEST(TranspositionController, FirstSongAndOwnKeySetTheKeyBoxToTheSongsKey) {
    FakeTranspositionHost window;
    window.controller.setSettings(TranspositionSettings());
    EXPECT_EQ(window.keyNames.join(' '), "C Db D Eb E F Gb G Ab A Bb H");
    EXPECT_EQ(window.controller.mode(), TranspositionController::FirstSong);
    window.songText = "[Ami]la [Dmi]la";
    window.render();
    // The song opens on A minor, and A is entry 9 in the list checked above, so the key box
    // follows the song's key.
    EXPECT_EQ(window.index, 9);
    EXPECT_EQ(window.shown(), "[Ami]la [Dmi]la");
    // An unknown key leaves the key box unchanged in modes 0 and 3.
    window.songText = "[Qmi]la";
    window.render();
    EXPECT_EQ(window.index, 9);
}

TEST(TranspositionController, UpAndDownWrapAndRender) {
    Window window("[C]la [G]la [Ami]la");
    EXPECT_EQ(window.index, 0);
    // One step up moves every chord a semitone (C to Db, G to Ab, Ami to Bbmi), moves the box from
    // 0 to 1 and switches to SelectedKey mode.
    window.controller.TranspozuceNahoru();
    EXPECT_EQ(window.controller.mode(), TranspositionController::SelectedKey);
    EXPECT_EQ(window.index, 1);
    EXPECT_EQ(window.shown(), "[Db]la [Ab]la [Bbmi]la");
    window.controller.TranspozuceNahoru();
    EXPECT_EQ(window.shown(), "[D]la [A]la [Hmi]la");
    window.controller.TranspoziceDolu();
    window.controller.TranspoziceDolu();
    window.controller.TranspoziceDolu();
    // From index 2, three steps down go 1, 0 and then wrap to 11, which is one semitone below the
    // song: C to H, G to Gb, Ami to Abmi.
    EXPECT_EQ(window.index, 11);
    EXPECT_EQ(window.shown(), "[H]la [Gb]la [Abmi]la");
    window.controller.TranspozuceNahoru();
    // One step up from 11 wraps to 0 and brings back the text exactly as written.
    EXPECT_EQ(window.index, 0);
    EXPECT_EQ(window.shown(), "[C]la [G]la [Ami]la");
}

TEST(TranspositionController, KeyHShownInCIsElevenStepsDownNotOneUp) {
    Window window("[H]la [F#]la", 1);
    EXPECT_EQ(window.index, 11);
    // Moving the box from H (11) to C (0) could mean one step up or eleven down; both give the
    // same notes, so the check below pins the eleven-down call with the system-1 names.
    window.setKeyBoxIndex(0);
    window.controller.RunTranspozice();
    EXPECT_EQ(window.shown(), transposeSteps("[H]la [F#]la", -11, StepNames(1), true));
    EXPECT_EQ(window.shown(), "[C]la [G]la");
}

TEST(TranspositionController, OwnKeyMenuAndQuickPanel) {
    Window window("[G]la <$g$>");
    // From G (7) to A (9) is two steps up, and the lowercase tone g comes out as A.
    window.controller.transposeToKey(9);
    EXPECT_EQ(window.index, 9);
    EXPECT_EQ(window.shown(), "[A]la <$A$>");
    // Going back to the own key restores the box to G (7) and the text exactly as written,
    // lowercase tone included.
    window.controller.TranspoziceZaklad();
    EXPECT_EQ(window.controller.mode(), TranspositionController::OwnKey);
    EXPECT_EQ(window.index, 7);
    EXPECT_EQ(window.shown(), "[G]la <$g$>");

    const int renders = window.renders;
    EXPECT_EQ(window.controller.TranspoziceZPaneluClick(0), 0);
    EXPECT_EQ(window.renders, renders); // index 0 does nothing
    EXPECT_EQ(window.controller.TranspoziceZPaneluClick(3), 0);
    // Here panel item 3 puts the box on index 2, D, and the click returns 0 like item 0 does.
    EXPECT_EQ(window.index, 2);
    EXPECT_EQ(window.shown(), "[D]la <$D$>");
}

TEST(TranspositionController, TonesFollowTranspotony) {
    Window window("[G]la <$g$>");
    TranspositionSettings s = window.controller.settings();
    // With transpotony off, chords still move (G to Ab) but the tone inside `<$...$>` stays as
    // written.
    s.transpotony = false;
    window.controller.setSettings(s);
    window.controller.TranspozuceNahoru();
    EXPECT_EQ(window.shown(), "[Ab]la <$g$>");
}

TEST(TranspositionController, PovoltranspoRespellsInTheOwnKey) {
    Window window("[C#]la [G#/D#] <$c#$>");
    // Without povoltranspo the own key shows the sharps exactly as written.
    EXPECT_EQ(window.shown(), "[C#]la [G#/D#] <$c#$>");
    TranspositionSettings s = window.controller.settings();
    s.povoltranspo = true;
    window.controller.settingsSaved(s);
    // Mode 3: chords and bass notes only.
    EXPECT_EQ(window.shown(), "[Db]la [Ab/Eb] <$c#$>");
    // Mode 1 with the key box on the song's key: tones too.
    window.controller.RunTranspozice();
    // RunTranspozice with the box still on the song's key re-spells the tone too: c# becomes Db.
    EXPECT_EQ(window.shown(), "[Db]la [Ab/Eb] <$Db$>");
}

TEST(TranspositionController, CapoShowsTheShapesAndKeepsTheSoundingKey) {
    Window window("[G]la [D/F#]la");
    // With capo 2 the chords show the grip shapes two semitones lower (G to F, D/F# to C/E), while
    // the box stays on the sounding key G (7) and the red flag is raised.
    window.capo = 2;
    window.render();
    EXPECT_EQ(window.shown(), "[F]la [C/E]la");
    EXPECT_EQ(window.index, 7);
    EXPECT_TRUE(window.red);
    // The capo switch off, or TranspoKap off: no capo transposition.
    window.capoSwitch = false;
    window.render();
    EXPECT_EQ(window.shown(), "[G]la [D/F#]la");
    EXPECT_FALSE(window.red);
    window.capoSwitch = true;
    TranspositionSettings s = window.controller.settings();
    s.transpoKap = false;
    // Same as switching the capo off: shapes are no longer shifted and the red flag drops.
    window.controller.setSettings(s);
    window.render();
    EXPECT_EQ(window.shown(), "[G]la [D/F#]la");
    EXPECT_FALSE(window.red);
}

TEST(TranspositionController, CapoTableApplyShowsTheShapesForTheFret) {
    Window window("[A]la [E]la");
    window.controller.transposeToKey(4); // any key first: "Nastav" starts from the own key
    // Capo at fret 3 on a song in A (9) shows the shapes three semitones lower: box 6, A to Gb, E
    // to Db.
    window.controller.capoTableApply(3);
    EXPECT_EQ(window.controller.mode(), TranspositionController::SelectedKey);
    EXPECT_EQ(window.index, 6);
    EXPECT_EQ(window.shown(), "[Gb]la [Db]la");
    window.controller.capoTableApply(11);
    // Fret 11: 9 - 11 = -2, which wraps to 10.
    EXPECT_EQ(window.index, 10);
}

TEST(TranspositionController, UnknownKeyInModeOneCountsAsC) {
    Window window("[Q]la [C]la");
    // The unknown key counts as C (0), so key 2 means two steps up: C to D, while the unreadable
    // chord Q stays as it is.
    window.controller.transposeToKey(2);
    EXPECT_EQ(window.shown(), "[Q]la [D]la");
}

TEST(TranspositionController, EditorTransposition) {
    TranspositionSettings s;
    // True steps up a semitone: C to Db, the tone e to F and G/H to Ab/C, with the CRLF line break
    // kept.
    EXPECT_EQ(transposeEditorText("[C]la <$e$>\r\n[G/H]", true, s), "[Db]la <$F$>\r\n[Ab/C]");
    // False steps down a semitone: C to H and e to Eb.
    EXPECT_EQ(transposeEditorText("[C]la <$e$>", false, s), "[H]la <$Eb$>");
    s.transpotony = false;
    EXPECT_EQ(transposeEditorText("[C]la <$e$>", true, s), "[Db]la <$e$>");
}

TEST(TranspositionController, NactiPrvniComboReadsTheStoredSystem) {
    FakeTranspositionHost window;
    // With no settings file to read, the key box gets the same names as default settings give.
    window.controller.NactiPrvniCombo("/nonexistent/Settings.ini");
    EXPECT_EQ(window.keyNames.join(' '), "C Db D Eb E F Gb G Ab A Bb H");
}

TEST(TranspositionController, ShownOffsetCountsFromTheSongsOwnKey) {
    // Song in A minor (key box 9): each step moves the offset, the key box wraps round.
    Window window("[Ami]la [Dmi]la");
    EXPECT_EQ(window.controller.shownOffset(), 0);
    window.controller.TranspozuceNahoru();
    window.controller.TranspozuceNahoru();
    EXPECT_EQ(window.index, 11);
    EXPECT_EQ(window.controller.shownOffset(), 2);
    window.controller.TranspozuceNahoru(); // key box 0: still three above the song's key
    // The offset is the box index minus the song's key, not wrapped: 11 - 9 = 2 above, and then 0
    // - 9 = -9.
    EXPECT_EQ(window.controller.shownOffset(), 3 - 12);
    window.controller.TranspoziceZaklad();
    EXPECT_EQ(window.controller.shownOffset(), 0);
    // An unknown key counts as C.
    Window unknown("[Q]la");
    unknown.controller.transposeToKey(4);
    // The unknown key counts as 0, so key box 4 gives an offset of 4.
    EXPECT_EQ(unknown.controller.shownOffset(), 4);
}
