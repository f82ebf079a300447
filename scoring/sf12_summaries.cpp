#include "scoring/sf12_summaries.h"

#include "scoring/items.h"

namespace {

// An answer's weights on the two summaries, in hundred-thousandths; the
// answer each item is compared with weighs nothing.
struct TWeights {
  int Physical = 0, Mental = 0;
};
using TItemWeights = std::array<TWeights, 7>;  // by answer code, 0 unused

// In the order of Sf12Items.
constexpr std::array<TItemWeights, 12> Weights = {{
    // GH1: 5 → gh1_1, 4 → gh1_2, 3 → gh1_3, 2 → gh1_4
    {{{}, {}, {-131872, -6064}, {-302396, 3482}, {-556461, -16891}, {-837399, -171175}, {}}},
    // PF02: 1 → pf02_1, 2 → pf02_2
    {{{}, {-723216, 393115}, {-345555, 186840}, {}, {}, {}, {}}},
    // PF04: 1 → pf04_1, 2 → pf04_2
    {{{}, {-624397, 268282}, {-273557, 143103}, {}, {}, {}, {}}},
    // RP2: 1 → rp2_1
    {{{}, {-461617, 144060}, {}, {}, {}, {}, {}}},
    // RP3: 1 → rp3_1
    {{{}, {-551747, 166968}, {}, {}, {}, {}, {}}},
    // RE2: 1 → re2_1
    {{{}, {304365, -682672}, {}, {}, {}, {}, {}}},
    // RE3: 1 → re3_1
    {{{}, {232091, -569921}, {}, {}, {}, {}, {}}},
    // BP2: 5 → bp2_1, 4 → bp2_2, 3 → bp2_3, 2 → bp2_4
    {{{}, {}, {-380130, 90384}, {-650522, 149384}, {-838063, 176691}, {-1125544, 148619}, {}}},
    // MH3: 6 → mh3_1, 5 → mh3_2, 4 → mh3_3, 3 → mh3_4, 2 → mh3_5
    {{{}, {}, {66514, -194949}, {136689, -409842}, {237241, -631121}, {290426, -792717}, {346638, -1019085}}},
    // VT2: 6 → vt2_1, 5 → vt2_2, 4 → vt2_3, 3 → vt2_4, 2 → vt2_5
    {{{}, {}, {-42251, -92057}, {-114387, -165178}, {-161850, -329805}, {-202168, -488962}, {-244706, -602409}}},
    // MH4: 1 → mh4_1, 2 → mh4_2, 3 → mh4_3, 4 → mh4_4, 5 → mh4_5
    {{{}, {461446, -1615395}, {341593, -1077911}, {234247, -809914}, {128044, -459055}, {41188, -195934}, {}}},
    // SF2: 1 → sf2_1, 2 → sf2_2, 3 → sf2_3, 4 → sf2_4
    {{{}, {-33682, -629724}, {-94342, -826066}, {-18043, -563286}, {11038, -313896}, {}, {}}},
}};

constexpr int PhysicalConstant = 5657706, MentalConstant = 6075781;
constexpr int Unit = 100000;

}  // namespace

std::optional<TSf12Summaries> Sf12Summaries(const TResponses& record) {
  int physical = PhysicalConstant, mental = MentalConstant;
  for (std::size_t k = 0; k < Sf12Items.size(); ++k) {
    const Code code = ItemCode(record, Sf12Items[k]);
    if (code == 0) return std::nullopt;
    physical += Weights[k][code].Physical;
    mental += Weights[k][code].Mental;
  }
  return TSf12Summaries{{physical, Unit}, {mental, Unit}};
}
