#pragma once
// A header further down: a title row above the real header is common in
// files typed from paper forms.
#include <string_view>

// The number, as --header-line counts records, of one of the few records
// after the header's (`fromHeader` starts with it) that could be scored as
// the header; 0 when none can.
int LaterHeaderNumber(std::string_view fromHeader, int headerNumber, bool cp1251, bool normBased);
