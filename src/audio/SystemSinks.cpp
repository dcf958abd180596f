/*
 * Passes the player's choice of outputs to AudioDevices. Availability re-reads the current list,
 * so an index past its end reports unusable.
 */
#include "audio/SystemSinks.h"

#include "audio/AudioDevices.h"
#include "audio/AudioSink.h"

QStringList SystemSinks::names() const {
    return AudioDevices::names();
}

bool SystemSinks::available(int index) const {
    return index >= 0 && index < AudioDevices::names().size();
}

std::unique_ptr<AudioSink> SystemSinks::create(int index) {
    return AudioDevices::createSink(index, m_clock);
}
