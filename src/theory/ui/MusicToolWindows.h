#pragma once
// The windows that sound notes, created once for the life of the main window: the note playback
// window TForm14 with the shared generator `MidiGen1`, and the piano TForm40 it opens. They play
// on one sound output.

#include <memory>

class AudioSink;
class QString;
class QWidget;
class SoundOutput;
class TForm14;
class TForm40;
class TMidiGen;

class MusicToolWindows {
public:
    // `sink` (owned) is the output, e.g. AudioDevices::createSink(0); the windows' parent is
    // `parent`.
    MusicToolWindows(std::unique_ptr<AudioSink> sink, const QString& settingsFile, QWidget* parent);
    ~MusicToolWindows();

    TForm14& noteWindow() { return *m_form14; }
    TForm40& piano() { return *m_form40; }
    TMidiGen& MidiGen1();
    SoundOutput& sound() { return *m_sound; }

private:
    std::unique_ptr<SoundOutput> m_sound;
    std::unique_ptr<TForm14> m_form14;
    std::unique_ptr<TForm40> m_form40;
};
