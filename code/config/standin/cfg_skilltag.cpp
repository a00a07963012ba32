// Stand-in: the skill tags, the changes to a skill's data that the battle side applies. Every tag that a
// transformation's talent or a divine weapon's spirit names has a record; the ground hazard reads the areas of its own.
// Provisional: the radius, and an empty record for each of the 298 tags of the transformations' talents and the 780 of
// the divine weapons' spirits, since what a tag changes is the battle side's.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {
namespace {

constexpr int hazard_skill_tag = 10889;

// The tags of the transformations' talents, a line a skill family, as runs of consecutive ids.
// clang-format off
constexpr IdRange talent_tags[] = {
    {1101}, {1201}, {1301}, {1401}, {1501}, {1601}, {1701}, {1801},
    {2101, 2111}, {2201, 2211}, {2301, 2305}, {2401, 2405}, {2501}, {2601}, {2701}, {2801},
    {3101, 3116}, {3201, 3216}, {3301, 3307}, {3401, 3407}, {3501}, {3601}, {3701}, {3801},
    {4101}, {4201}, {4301, 4302}, {4401, 4402}, {4501}, {4601}, {4701}, {4801},
    {5101, 5106}, {5201, 5206}, {5301, 5303}, {5401, 5402}, {5501}, {5601}, {5701}, {5801},
    {6101, 6103}, {6201, 6203}, {6301}, {6401}, {6501, 6503}, {6601, 6603}, {6701}, {6801},
    {7101, 7102}, {7201, 7202}, {7301, 7303}, {7401, 7403}, {7501}, {7601}, {7701, 7702}, {7801, 7802},
    {7901, 7904}, {8001, 8002}, {8011, 8012}, {8101, 8102}, {8201, 8204},
    {8301, 8306}, {8401, 8402}, {8501, 8502}, {8601, 8604},
    {8701, 8702}, {8711, 8712}, {8721, 8722}, {8731, 8732},
    {8801, 8802}, {8811, 8812}, {8821, 8822}, {8831, 8836},
    {8911, 8916}, {8921, 8926}, {8931}, {8941}, {8951}, {8961}, {8971}, {8981},
    {9001, 9018}, {9021, 9022}, {9031}, {9041}, {9051, 9052}, {9061, 9062}, {9071}, {9081},
    {16101, 16102}, {16201, 16202}, {16301, 16302}, {16401, 16402}, {16501}, {16601}, {16701}, {16801},
    {17101, 17102}, {17201, 17202}, {17301}, {17401}, {17501, 17502}, {17601, 17602}, {17701}, {17801},
    {19001, 19005}, {19011, 19028},
};
// clang-format on

// A spirit's tag is 100000 + class × 10000 + weapon × 1000 + spirit × 100 + milestone, for the classes 1 to 3 and the
// twenty milestones. Spirits 3 to 5 of every weapon change tags, and spirit 2 of the last weapon too.
constexpr int tag_classes = 3;
constexpr int divine_weapons = 4;
constexpr int spirits = 5;
constexpr int milestones = 20;

int first_tag_spirit(int weapon) {
    return weapon == divine_weapons ? 2 : 3;
}

}  // namespace

void load_cfg_skilltag() {
    const Value tags = Value::table();
    const Value change = record();  // what a tag changes is the battle side's
    for (const IdRange& run : talent_tags) {
        for (int id = run.first; id <= run.last; ++id) tags.set(id, change);
    }
    for (int job = 1; job <= tag_classes; ++job) {
        for (int weapon = 1; weapon <= divine_weapons; ++weapon) {
            for (int spirit = first_tag_spirit(weapon); spirit <= spirits; ++spirit) {
                for (int milestone = 1; milestone <= milestones; ++milestone) {
                    tags.set(100000 + 10000 * job + 1000 * weapon + 100 * spirit + milestone, change);
                }
            }
        }
    }
    tags.set(hazard_skill_tag, record({{"a", list({record({{"r", 15}})})}}));
    cfg_skilltag.publish(tags);
}

}  // namespace sablecrest
