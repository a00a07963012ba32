// What an NPC says when the player reports to it for a talk task of the ring quest: lines by NPC, then by task.
#include "code/config/builders.h"

namespace sablecrest {

void load_cfg_htalk() {
    constexpr Literal greeting[] = {"勇敢的守护者，你来进行环任务了啊。", "拿好你的奖励哦。"};
    const auto npc_line = [](Literal words) { return record({{"who", "npc"}, {"words", __(words)}}); };
    publish("cfg_htalk", record({{30001, record({{1001, list_of(greeting, npc_line)}})}}));
}

}  // namespace sablecrest
