#pragma once
// A main window started in a fresh program folder with scripted dialogs.

#include "MainWindowControls.h"
#include "app/ui/MainWindow.h"
#include "support/ScriptedDialogs.h"
#include "support/TempProgramFolder.h"

#include <gtest/gtest.h>
#include <memory>

class MainWindowTest : public ::testing::Test {
protected:
    // Creates the window and runs its first activation (offscreen).
    void start(const StartupHooks& hooks = StartupHooks::real());
    // Saves a PNG of the window for looking at (kept in the build's test folder).
    void screenshot(const QString& name);
    // The window's named controls, found anew (controls made on demand appear once made).
    MainWindowControls ui() const { return MainWindowControls(*window); }

    TempProgramFolder folder;
    ScriptedDialogs dialogs;
    std::unique_ptr<TForm1> window;
};
