#pragma once
// A record's 36 answers two to a byte: every answer code is below 16 (the
// longest list has six), and a million interviews then keep 18 bytes each
// of their answers rather than 36.
#include <array>
#include <cstdint>

#include "scoring/responses.h"

struct TPackedAnswers {
  std::array<std::uint8_t, sizeof(TResponses) / 2> Pairs;
};

TPackedAnswers Packed(const TResponses& answers);
TResponses Unpacked(const TPackedAnswers& packed);
