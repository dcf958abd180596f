#pragma once
// The editor's own transposition ("Transpozice nahoru - CTRL+F6", "Transpozice dolů -
// CTRL+F5"): one step of the edited text, then the tone tags formatted as the view formats them.

#include <QString>

struct TranspositionSettings;

// One step of chords, bass notes and (with "Transpotony") tones; with `lowerCaseTones` (the
// look's `Check13`) the content of every tone tag is lower-cased.
QString transposeEditor(const QString& text, bool up, const TranspositionSettings& settings,
                        bool lowerCaseTones);
