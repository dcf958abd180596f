#pragma once
// Random damage for fuzz-style tests: 1 to 8 edits (bit flips, truncations, inserted and deleted
// bytes, and inserted tokens when given) after the first `keep` bytes.

#include <QByteArray>
#include <QList>

class QRandomGenerator;

QByteArray mutated(QRandomGenerator& random, QByteArray bytes, qsizetype keep = 0,
                   const QList<QByteArray>& tokens = {});
