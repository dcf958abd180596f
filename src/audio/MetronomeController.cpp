/*
 * Loads and saves the metronome settings through the settings file helpers, and runs the click
 * track. RunMetronom builds a MetronomeSource and an output from the sink provider and starts it,
 * while a 10 ms timer compares the beat the output has played with the last flash colour.
 * ZastavMetronom tears both down, sink before source, and clears the flash.
 */
#include "audio/MetronomeController.h"

#include "audio/AudioSink.h"
#include "audio/MetronomeSource.h"
#include "audio/SinkProvider.h"
#include "settings/ProtectedIni.h"

#include <QTimer>

namespace {
constexpr char S[] = "Nastaveni";
}

MetronomeSettings loadMetronomeSettings(const QString& file) {
    MetronomeSettings s;
    s.bpm = ReadIntegerC(file, S, "MSP1", 120);
    s.amplitude = ReadIntegerC(file, S, "MSP2", 127);
    s.beatsIndex = ReadIntegerC(file, S, "CO2", 3);
    s.noteIndex = ReadIntegerC(file, S, "CO3", 2);
    s.accent = ReadBoolC(file, S, "MCH1", true);
    return s.clamped();
}

void saveMetronomeSettings(const QString& file, const MetronomeSettings& settings) {
    const MetronomeSettings s = settings.clamped();
    WriteIntegerC(file, S, "MSP1", s.bpm);
    WriteIntegerC(file, S, "MSP2", s.amplitude);
    WriteIntegerC(file, S, "CO2", s.beatsIndex);
    WriteIntegerC(file, S, "CO3", s.noteIndex);
    WriteBoolC(file, S, "MCH1", s.accent);
}

MetronomeController::MetronomeController(std::unique_ptr<SinkProvider> sinks, QObject* parent)
    : QObject(parent), m_sinks(std::move(sinks)), m_flashTimer(new QTimer(this)) {
    m_flashTimer->setInterval(10);
    connect(m_flashTimer, &QTimer::timeout, this, &MetronomeController::updateFlash);
}

MetronomeController::~MetronomeController() {
    // Stopping here ends pulling before the members go; m_sink, declared after m_source, is
    // destroyed first.
    if (m_sink)
        m_sink->stop();
}

bool MetronomeController::isRunning() const {
    return m_sink != nullptr;
}

void MetronomeController::RunMetronom() {
    if (isRunning()) {
        ZastavMetronom();
        return;
    }
    m_source = std::make_unique<MetronomeSource>(m_settings);
    // When no output is created, m_error is left as it was and nothing is emitted.
    m_sink = m_sinks->create(0);
    if (!m_sink) {
        m_source.reset();
        return;
    }
    m_sink->setBufferMilliseconds(bufferMilliseconds);
    if (!m_sink->start(m_source.get())) {
        m_error = m_sink->error();
        // The sink is released before the source it was given.
        m_sink.reset();
        m_source.reset();
        return;
    }
    m_error.clear();
    m_red = false;
    m_flashTimer->start();
    emit runningChanged(true);
}

// When already stopped, this only stops the timer and emits no runningChanged.
void MetronomeController::ZastavMetronom() {
    m_flashTimer->stop();
    const bool was = isRunning();
    if (m_sink)
        m_sink->stop();
    m_sink.reset();
    m_source.reset();
    if (m_red) {
        m_red = false;
        emit flashChanged(false);
    }
    if (was)
        emit runningChanged(false);
}

void MetronomeController::setSettings(const MetronomeSettings& settings) {
    m_settings = settings.clamped();
    // Forwarded to the running source, which takes it at its next pull under its lock.
    if (m_source)
        m_source->setSettings(m_settings);
}

void MetronomeController::setTempo(int bpm) {
    MetronomeSettings s = m_settings;
    s.bpm = bpm;
    setSettings(s);
}

void MetronomeController::updateFlash() {
    if (!m_source || !m_sink)
        return;
    // With no beat at or before the played frame, the flash stays off.
    const auto beat = m_source->beatAt(m_sink->framesPlayed());
    // Beat 0 turns it red, beat 1 back, and so on.
    const bool red = beat && beat->number % 2 == 0;
    if (red != m_red) {
        m_red = red;
        emit flashChanged(red);
    }
}
