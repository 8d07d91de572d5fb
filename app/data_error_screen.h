#pragma once

// When data files the game needs could not be used (Resources::UnusableFiles), says which and
// why on standard error and on the screen, over whatever did load (once), and returns true:
// the game cannot run as made, and the caller ends with exit code 1.
bool ShowUnusableData();
