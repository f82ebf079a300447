#pragma once
// Files of the run's own (a copy of standard input, an output not yet
// whole) removed when a signal ends the run, as they are when it ends itself.
#include <string>

// Up to two at a time; the path is copied.
void RemoveOnSignal(const std::string& path);
void KeepOnSignal(const std::string& path);
