/*
 * Makes a fuzzing variant of `bytes` with one to eight random edits, each at or after `keep`, so
 * the first `keep` bytes never change. An edit can flip one bit, cut the rest off, insert a random
 * byte, drop one to four bytes or, when `tokens` is not empty, insert a token.
 */
#include "support/Mutations.h"

#include <QRandomGenerator>

QByteArray mutated(QRandomGenerator& random, QByteArray bytes, qsizetype keep,
                   const QList<QByteArray>& tokens) {
    const int edits = 1 + random.bounded(8);
    const int kinds = tokens.isEmpty() ? 4 : 5;
    // The loop stops once edits have shrunk the data to `keep` bytes or fewer.
    for (int e = 0; e < edits && bytes.size() > keep; ++e) {
        const qsizetype at = keep + random.bounded(int(bytes.size() - keep));
        switch (random.bounded(kinds)) {
        case 0:
            bytes[at] = char(bytes[at] ^ (1 << random.bounded(8)));
            break;
        case 1:
            bytes.truncate(at);
            break;
        case 2:
            bytes.insert(at, char(random.bounded(256)));
            break;
        case 3:
            bytes.remove(at, 1 + random.bounded(4));
            break;
        case 4:
            bytes.insert(at, tokens[random.bounded(int(tokens.size()))]);
            break;
        }
    }
    return bytes;
}
