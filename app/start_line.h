#pragma once
// The window's command line: nothing, or --record FILE; --help and
// --version. Any other argument beginning with "--" is refused, so that a
// mistyped option never runs an interview unrecorded; the rest (Qt's own
// -platform and the like among them) changes nothing.
#include <string>
#include <vector>

struct TStartLine {
  enum { Window, Told, Refused } Start = Window;
  std::string RecordFile;  // UTF-8; empty: nothing recorded
  std::string Message;     // UTF-8, for Told and Refused
};

TStartLine ReadStartLine(const std::vector<std::string>& arguments);
