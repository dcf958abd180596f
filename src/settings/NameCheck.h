#pragma once
// The test for names that the user types for databases and looks.

#include <QString>

// True when the name is non-empty and holds none of the 29 forbidden characters (blank and
// the punctuation that file systems, INI files or the song markup would misread).
bool KontrolaZadaniJmena(const QString& name);
