#pragma once
// Files of the run's own (a copy of standard input, an output not yet
// whole) removed when a signal ends the run, as they are when it ends itself.
#include <string>

// Up to three at a time (a copy of standard input, the scores, the report); the path is copied.
void RemoveOnSignal(const std::string& path);
void KeepOnSignal(const std::string& path);
