#pragma once
// Recodes in tenths or hundredths, indexed by answer code (entry 0 unused: no answer).
#include <array>

// General health rating, question 1.
inline constexpr std::array<int, 6> Answer1Tenths = {0, 50, 44, 34, 20, 10};

// Pain intensity, question 7.
inline constexpr std::array<int, 7> Answer7Tenths = {0, 60, 54, 42, 31, 22, 10};

// Pain interference, question 8; "not at all" scores 6 only with no pain.
inline constexpr std::array<int, 6> Answer8WithoutPain = {0, 6, 4, 3, 2, 1};
inline constexpr std::array<int, 6> Answer8WithPain = {0, 5, 4, 3, 2, 1};

// Pain interference when question 7 is unanswered, so that nothing says
// whether "not at all" means no pain.
inline constexpr std::array<int, 6> Answer8AloneHundredths = {0, 600, 475, 350, 225, 100};
