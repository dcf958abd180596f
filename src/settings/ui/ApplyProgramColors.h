#pragma once
// Applies the program colours to windows (NastavitBarvyVzhledu).

#include <QList>

struct ProgramColors;
class QWidget;

// Every given window and its panels, tool bars, splitters and tab bars take the window
// colour; item views, text edits and list widgets take the grid colour, their header cells
// the window colour; push and tool buttons become flat; combo boxes flat; line edits lose
// their frame. `exempt` windows stay white.
void NastavitBarvyVzhledu(const ProgramColors& colors, const QList<QWidget*>& windows,
                          const QList<QWidget*>& exempt = {});
