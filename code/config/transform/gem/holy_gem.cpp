// The holy gem (ssbs, shensheng baoshi): five tiers of ten stages, in which five attributes take turns to rise.
#include "code/config/global/cfg_attr.h"
#include "code/config/item/forms.h"
#include "code/config/transform/gem/families.h"

namespace sablecrest {
namespace {

constexpr int stages = 10;
constexpr Literal tier_words[] = {"生命", "智慧", "魔法", "王者", "至尊"};

// Up to that level, each needs so much more experience than the one before.
struct ExpBand {
    int last_level;
    int step;
};

// clang-format off
// The keys take turns to rise, and are shown by the attribute catalogue's short labels.
constexpr Literal turns[] = {"phydefper", "magdefper", "hpper", "attelementper", "attbasicper"};
constexpr ExpBand exp_bands[] = {{5, 200}, {10, 400}, {14, 500}, {19, 1000}, {24, 2000}, {29, 4000}, {50, 10000}};
// clang-format on

}  // namespace

Value holy_gem_levels() {
    Value levels = Value::table();
    AttrTotal total;
    int level = 1;
    int exp = 0;
    for (const ExpBand& band : exp_bands) {
        for (; level <= band.last_level; ++level) {
            const int tier = (level - 1) / stages + 1;
            const int stage = (level - 1) % stages + 1;
            const Literal key = turns[(level - 1) % std::ssize(turns)];
            exp += band.step;
            total.add(key, tier);
            levels.push(record({{"exp", exp},
                                {"model", tier},
                                {"name", __(concat(tier_words[tier - 1], "神圣宝石", chinese_numeral(stage), "段"))},
                                {"attr", total.map()},
                                {"desc", format(__(concat(attr_short_label(key), "+%s%%")), tier)}}));
        }
    }
    return levels;
}

}  // namespace sablecrest
