#pragma once
// Runs a program as a user would from a shell, for tests that check a command's exit code and
// output from outside.

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ProgramRun {
    int code = -1; // -1 when the program crashed or did not finish in time
    QString out;
    QString err;
};

// Runs `program` with `arguments`, `input` on its standard input, waiting up to a minute.
ProgramRun runProgram(const QString& program, const QStringList& arguments,
                      const QByteArray& input = {});

#ifdef LYRAVOX_CLI
// The built command-line tool (LYRAVOX_CLI is set by the test targets that run it).
inline ProgramRun cli(const QStringList& arguments, const QByteArray& input = {}) {
    return runProgram(QStringLiteral(LYRAVOX_CLI), arguments, input);
}
#endif
