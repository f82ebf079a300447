/*
 * Holds the 36 answer codes of the results screen's worked example, in form order, grouped by
 * screen as the trailing comments show.
 */
#include "tests/example_answers.h"

const std::array<int, 36> ExampleAnswers = {
    2,                             // 1
    3,                             // 2
    2, 3, 3, 3, 3, 3, 3, 3, 3, 3,  // 3
    2, 2, 2, 2,                    // 4
    1, 2, 2,                       // 5
    2,                             // 6
    4,                             // 7
    1,                             // 8
    3, 5, 6, 2, 3, 5, 4, 3, 4,     // 9
    3,                             // 10
    4, 2, 4, 2,                    // 11
};
