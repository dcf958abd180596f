#pragma once
// Label notations of other song programs ("1.", ".Ref.:", "R:", "/:") turned into the program's
// labels ("<Label:1>", "<Label:R>") and repeat marks ("|:", ":|"), as the XML import does with
// "Opravit tagy." on.
//
// The conversion is defined as an ordered list of replace-alls (exact case, anywhere in the text):
// the two-digit labels ".10." to ".20." first, then ".1." to ".9.", "1." to "9.", "1:" to "9:"
// (the colour and note tags kept), the refrain and special labels, and the repeat marks. A pattern
// earlier in the list wins over a later one that overlaps it. `convert` gives exactly that
// result in one scan of the text.

#include <QString>
#include <QStringView>

namespace LabelNotation {

QString convert(QStringView text);

} // namespace LabelNotation
