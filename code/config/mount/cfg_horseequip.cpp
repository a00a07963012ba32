/*
 * Publishes the armour table and reads from it the power of a piece, the total score of a worn set
 * and the stage that a score reaches.
 */
#include "code/config/mount/armour/armour.h"

namespace sablecrest {

void load_cfg_horseequip() {
    cfg_horsequip.publish(record({
        {"equip", armour_pieces()},
        {"partname", list_of(armour_slot_names, __)},
        {"desccolor", ladder(1, armour_stars - 1, [](int line) { return armour_quality(line + 1); })},
        {"equip_jihuo", armour_powers()},
        {"score_addition", armour_score_stages()},
        {"score_desc", __("镶嵌装甲将获得评分，装甲之魂评分越高，将激活更多特殊效果。"
                          "评分将记忆历史最高分！已激活的效果不会因当前装甲之魂总分下降而消除！")},
    }));
}

Value armour_power(ValueView piece_id, int mount_stage, int mount_quality) {
    const Value piece = cfg_horsequip["equip"][piece_id];
    return cfg_horsequip["equip_jihuo"][piece["part"]][piece["star"]][mount_stage][mount_quality];
}

int armour_score(ValueView piece_ids) {
    const Value pieces = cfg_horsequip["equip"];
    int score = 0;
    // An id without a record adds 0, and an id worn twice counts twice.
    for (const Entry& worn : piece_ids.pairs()) score += static_cast<int>(pieces[worn.value]["score"].integer_or(0));
    return score;
}

Value armour_score_stage(double best_score) {
    return milestone_in_force(cfg_horsequip["score_addition"], best_score);
}

}  // namespace sablecrest
