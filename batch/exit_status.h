#pragma once
// sf36-score's exit statuses.
inline constexpr int Clean = 0;
inline constexpr int Reported = 1;    // cells or lines reported; the output is complete
inline constexpr int Unreadable = 2;  // not read, not scored, or not written whole
