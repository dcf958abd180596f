/*
 * Accepts a name only when it is non-empty and none of its characters is in the forbidden set.
 */
#include "settings/NameCheck.h"

#include <algorithm>

bool KontrolaZadaniJmena(const QString& name) {
    static const QString forbidden = QStringLiteral(" !#$%'()*+,-./:;<=>[\\]^{|}~\"@");
    if (name.isEmpty())
        return false;
    return std::none_of(name.cbegin(), name.cend(), [](QChar c) { return forbidden.contains(c); });
}
