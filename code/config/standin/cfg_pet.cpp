// Stand-in: the pets and holy staves (light bars), as far as their previews read them.
// Provisional: the numbered records of `cfg_pet` and `cfg_lightbar`, and their models.
#include "code/config/builders.h"
#include "code/config/names.h"

namespace sablecrest {

void load_cfg_pet() {
    const Value scale_by_star = list({1, 1, 1, 1, 1, 1});
    const auto pet = [&](int id) { return record({{"model", id + 100000}, {"uiScale", scale_by_star}}); };
    const Value pets = ladder(100001, 100065, pet);
    pets.set(110001, pet(110001));
    cfg_pet.publish(record({{"info", pets}}));

    const auto staff = [](int id) { return record({{"model", 80000 + id}}); };
    cfg_lightbar.publish(record({{"info", ladder(1, 4, staff)}}));
}

}  // namespace sablecrest
