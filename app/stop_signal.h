#pragma once

// Ctrl+C, SIGTERM and SIGHUP ask the game to stop the way closing its window does: the loop pauses
// the app (so progress is saved) and quits normally instead of dying mid-frame.
void InstallStopSignals();
bool StopRequested();
