/*
 * Packed copies the responses' bytes into codes, putting each even-placed code in a byte's low
 * four bits and the next code in its high four. Unpacked splits them back and copies the codes
 * over a TResponses.
 */
#include "change/packed_answers.h"

#include <cstring>

TPackedAnswers Packed(const TResponses& answers) {
  std::array<Code, sizeof(TResponses)> codes;
  std::memcpy(codes.data(), &answers, sizeof answers);
  TPackedAnswers packed;
  for (std::size_t k = 0; k < packed.Pairs.size(); ++k)
    packed.Pairs[k] = static_cast<std::uint8_t>((codes[2 * k] & 15) | (codes[2 * k + 1] << 4));
  return packed;
}

TResponses Unpacked(const TPackedAnswers& packed) {
  std::array<Code, sizeof(TResponses)> codes;
  for (std::size_t k = 0; k < packed.Pairs.size(); ++k) {
    codes[2 * k] = packed.Pairs[k] & 15;
    codes[2 * k + 1] = static_cast<Code>(packed.Pairs[k] >> 4);
  }
  TResponses answers;
  std::memcpy(&answers, codes.data(), sizeof answers);
  return answers;
}
