#pragma once
// The page list as bytes (a print job's ".pvback" file and the drawing undo steps): "LVPG",
// the format version, the page count, then per page its width and height in hundredths of a
// millimetre and its picture bytes. Reading checks every count and length against the data.

#include "print/Page.h"

#include <QByteArray>
#include <QList>
#include <optional>

namespace PageFile {

QByteArray write(const QList<Page>& pages);
// Nothing when the data is not a page list or is damaged.
std::optional<QList<Page>> read(const QByteArray& bytes);

} // namespace PageFile
