// The challenge: for each flying wing, five tasks that end in the fragments to activate it.
#include "code/config/wing/flywing/tables.h"
#include "code/config/wing/materials.h"

namespace sablecrest::flywing {
namespace {

struct Challenge {
    int id;
    int final_mission;
    Literal slogan;
};

// The order of the rows is the order of `taskname` and of the choices in `taskselect`, while
// `task` goes by id.
constexpr Challenge challenges[] = {
    {91001, 12501, "天雷结界，攻守兼备"},
    {91002, 12502, "焚尽万物，无坚不摧"},
    {91003, 12503, "风雪环绕，万物不侵"},
};

// The "%d" of a text is filled where it is shown.
Value trial(Literal caty, int need, Literal title, ValueView desc, ValueView progress = {}) {
    // The texts keep their blanks here, and the count for them travels apart as `need`. Without
    // `progress`, `sjdesc` gets an empty value and nothing is translated for it; only the first
    // trial passes one.
    return record({
        {"caty", caty},
        {"need", need},
        {"title", __(title)},
        {"award", record({{wing_material::gold_thread, 10}})},
        {"desc", __(desc)},
        {"sjdesc", progress ? __(progress) : Value()},
    });
}

// Built apart from `trial` because it names a mission and pays in the wing's own fragments: 100 of
// them, exactly what `activateitems` in the catalogue asks for.
Value final_battle(const Challenge& challenge) {
    return record({
        {"caty", "fight"},
        {"missionid", challenge.final_mission},
        {"need", 1},
        {"title", __("终极幻境")},
        {"award", record({{challenge.id, fragments_to_activate}})},
        {"rtitle", __("飞翼幻境")},
        {"rdesc", __("终极挑战：战胜飞翼幻境，逆天翱翔！")},
    });
}

Value tasks(const Challenge& challenge) {
    // Joined into the sentences before `trial` translates them, so each wing has whole sentences
    // of its own as translation keys, and a changed small name changes those keys too.
    const std::string spirit = concat(flying_wing_small_name(challenge.id), "之灵");
    return list({
        trial("yewai", 50, "基础试炼", concat("迎接试炼，野外击杀小怪收集%d个", spirit),
              concat("已收集", spirit, "数量（%d/%d）")),
        trial("cost", 1888, "恶魔熔炼", concat("消耗%d钻融合成", spirit, ", 并获得额外奖励")),
        trial("icefire", 3, "冰火双雄", concat("对", spirit, "进行冰与火的淬炼，完成%d次冰火战场")),
        trial("daily", 100, "活跃挑战", "通过重重考验，日常活跃值达到%d"),
        final_battle(challenge),
    });
}

Value choice(const Challenge& challenge) {
    return record({
        {"id", challenge.id},
        {"title", __(concat(flying_wing_small_name(challenge.id), "挑战"))},
        {"desc", __(challenge.slogan)},
    });
}

}  // namespace

void add_challenge(ValueView table) {
    table.set("taskcd", 7 * DAY);
    // The same name for each challenge, repeated so that the list stays as long as `challenges`.
    table.set("taskname", list_of(challenges, [](const Challenge&) { return __("飞翼挑战"); }));
    table.set("task", keyed_by(challenges, &Challenge::id, tasks));
    table.set("taskselect", record({
                                {"bg", "bg_events"},
                                {"ltitle", __("圣光飞翼")},
                                {"desctop", __("靡坚不摧的飞翼，必将重现远古的荣光！")},
                                {"desc", __("挑战说明：完成相应的挑战任务，可领取相应的飞翼!")},
                                {"list", list_of(challenges, choice)},
                            }));
}

}  // namespace sablecrest::flywing
