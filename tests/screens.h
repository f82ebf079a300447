#pragma once
// The interview's screens in order, for the tests and the helpers that
// drive the real program.
#include <vector>

struct Screen {
  int Question;
  int Item;  // 0 for a single question
};
// The 36 screens in interview order, which is also the order of the record.
std::vector<Screen> AllScreens();
