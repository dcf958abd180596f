/*
 * Builds the chord naming of the exchange commands: the --names option, and a ChordProNaming whose
 * system comes from settingsOf.
 */
#include "cli/CliChordNaming.h"

#include "cli/CliCommand.h"

QCommandLineOption namesOption() {
    return {"names", "System 4: six names for 1, 3, 6, 8, 10, 11, e.g. C#,Es,F#,As,B,H.", "LIST"};
}

std::optional<ChordProNaming> namingOf(const QCommandLineParser& parser) {
    const auto system = settingsOf(parser);
    if (!system)
        return std::nullopt;
    ChordProNaming naming;
    naming.system = *system;
    return naming;
}
