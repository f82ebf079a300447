#pragma once
// The answer codes of the worked example of the results screen, screen by
// screen: GH 77, PF 95, RP 100, RE 67, SF 63, BP 61, VT 60, MH 80.
#include <array>

extern const std::array<int, 36> ExampleAnswers;
