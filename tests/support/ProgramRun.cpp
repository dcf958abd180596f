/*
 * Runs a program with its input piped in and gathers its exit code and both outputs decoded as
 * UTF-8.
 */
#include "support/ProgramRun.h"

#include <QProcess>

ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!input.isEmpty())
        process.write(input);
    // Input is closed even when none was written, so a program that reads to end of input can
    // finish.
    process.closeWriteChannel();
    const bool finished = process.waitForFinished(60000);
    ProgramRun run;
    run.code = finished && process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}
