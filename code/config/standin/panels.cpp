// Stand-in: what the shared UI helpers look up: item sources, nations' flags and the sizes of dialog backgrounds.
// Provisional: the item sources of `cfg_itemfrom`, every source that an item names but only source 1 leading anywhere
// (main-line stage 101); the three nations of three flags of `cfg_national`; `dialog_size`.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

// Every source that an item or a currency names, but for the main line.
constexpr int other_sources[] = {2,   3,   5,   8,   10,  11,  13,  14,  15,  16,  17,  18,  19,  20,
                                 21,  23,  888, 900, 902, 903, 904, 905, 906, 907, 908, 909, 912, 913,
                                 914, 916, 917, 919, 922, 923, 924, 925, 926, 927, 929, 930};
constexpr int main_line_source = 1;
constexpr int first_stage = 101;

constexpr int nations = 3;
constexpr int flags_per_nation = 3;

Value item_sources() {
    const Value sources = record({{main_line_source, record({{"caty", "bigmap"}, {"id", list({first_stage})}})}});
    const Value other = record({{"caty", "other"}, {"id", list()}});
    for (const int id : other_sources) sources.set(id, other);
    return sources;
}

Value nation(int number) {
    return record(
        {{"flags", ladder(1, flags_per_nation, [&](int flag) { return concat("flag_", number, "_", flag); })}});
}

}  // namespace

void load_panels() {
    cfg_itemfrom.publish(item_sources());
    cfg_national.publish(ladder(1, nations, nation));
    dialog_size.publish(record({{"dialogbg", record({{"w", 960}, {"h", 560}})}}));
}

}  // namespace sablecrest
