#pragma once
// The input of a run, as sf36-score opened it.
#include <cstdio>
#include <string>

#include "batch/input_kind.h"

struct TInput {
  std::FILE* Stream;
  std::string Name;
  std::string Path;   // for the kinds read by path; empty for standard input
  std::string First;  // its first bytes, read already
  TInputKind Kind;
};
