#pragma once
// Gives a process started without XDG_RUNTIME_DIR (cron, containers, CI) a private runtime
// folder, as a desktop session would, so that Qt neither warns about it on every start nor
// falls back to a folder it cannot trust.

// Call before the application object exists. Leaves the environment alone when the variable is
// set or no private folder can be made.
void provideRuntimeDirectory();
