#pragma once
// Copying rich text block by block. A document fragment copies a document twice (into the
// fragment, then out of it) and a clone does the same; copying fragment by fragment into the
// target copies once, leaves chosen characters out and renames pictures on the way.

#include <QList>
#include <QTextFormat>
#include <functional>

class QTextBlock;
class QTextCursor;

namespace DocumentCopy {

// Changes the format of a copied fragment (a picture gets its name in the target).
using AdjustFormat = std::function<void(QTextCharFormat&)>;

// Inserts the text of `block` at `cursor`, each fragment with its own character format. The
// characters whose `omit` entry is true are left out (an empty list leaves none out).
void insertBlockText(QTextCursor& cursor, const QTextBlock& block, const QList<bool>& omit = {},
                     const AdjustFormat& adjust = {});

// Qt hashes a list property by its length only, so the tab stops of thousands of chord lines
// share one hash and every format lookup in a book walks all of them. A block format with tab
// stops gets this property holding the stops' own hash, which keeps the lookups short; it
// changes nothing in the layout.
inline constexpr int TabStopsHash = QTextFormat::UserProperty + 0x1b0;
QTextBlockFormat withTabStopsHash(QTextBlockFormat format);

} // namespace DocumentCopy
