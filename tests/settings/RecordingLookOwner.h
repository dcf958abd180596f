#pragma once
// A look owner for tests: holds a look and counts every notification the look code sends.

#include "settings/Look.h"
#include "settings/LookOwner.h"

class RecordingLookOwner : public LookOwner {
public:
    Look& look() override { return current; }
    QString lookFile() const override { return QStringLiteral("Test.zp"); }
    void lookChanged() override { ++renders; }
    void lookVariablesChanged() override { ++variableMenus; }
    void lookColorNamesChanged() override { ++names; }
    void lookBackgroundChanged() override { ++backgrounds; }

    Look current;
    int renders = 0;
    int variableMenus = 0;
    int names = 0;
    int backgrounds = 0;
};
