#pragma once
// The SF-12's physical and mental summaries (PCS-12, MCS-12), from the 12 of
// the SF-36's items that the SF-12 asks, with the weights of the 1990 US
// norms. The weights have five decimals, so each summary is held exactly,
// as a count of hundred-thousandths.
#include <array>
#include <optional>

#include "scoring/exact_score.h"
#include "scoring/responses.h"

// The SF-12's items, as the SF-36 numbers them (1 to 36, form order).
inline constexpr std::array<int, 12> Sf12Items = {1, 4, 6, 14, 15, 18, 19, 22, 26, 27, 28, 32};

struct TSf12Summaries {
  TScore Pcs12, Mcs12;
};

// Empty where any of the 12 items is missing: the SF-12 has no rule for it.
std::optional<TSf12Summaries> Sf12Summaries(const TResponses& record);
