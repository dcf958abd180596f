/*
 * Lists the machine's sound outputs with the default output moved to the front, and builds the
 * sink for a position in that list. names() and createSink() both read the list through outputs(),
 * so a position taken from names() picks the same device while the system's list is unchanged.
 * With no outputs, the silent sink on the given clock stands in.
 */
#include "audio/AudioDevices.h"

#include "audio/DeviceSink.h"
#include "audio/SilentSink.h"

#include <QMediaDevices>

namespace {

// The default output first, then the others in the system's order.
QList<QAudioDevice> outputs() {
    QList<QAudioDevice> list = QMediaDevices::audioOutputs();
    const QAudioDevice preferred = QMediaDevices::defaultAudioOutput();
    // Starting at 1 skips the case where the default is already first; a default not in the list
    // leaves the order as it is.
    for (qsizetype i = 1; i < list.size(); ++i) {
        if (list[i] == preferred) {
            list.move(i, 0);
            break;
        }
    }
    return list;
}

} // namespace

namespace AudioDevices {

QString noDeviceName() {
    return QStringLiteral("No sound device");
}

QStringList names() {
    QStringList result;
    for (const QAudioDevice& device : outputs())
        result << device.description();
    if (result.isEmpty())
        result << noDeviceName();
    return result;
}

bool haveDevices() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

std::unique_ptr<AudioSink> createSink(int index, SinkClock* clock) {
    const QList<QAudioDevice> list = outputs();
    if (list.isEmpty())
        return std::make_unique<SilentSink>(clock);
    // A position outside the list falls back to the first, default, device: with three devices,
    // index 5 or -1 gives entry 0.
    return std::make_unique<DeviceSink>(list.value(index < 0 || index >= list.size() ? 0 : index));
}

} // namespace AudioDevices
