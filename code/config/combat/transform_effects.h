// The numbers that the transformations' texts state and their battle effects carry out.
#pragma once

#include "code/core/value.h"

namespace sablecrest {

// Skill 88022, 黑翼神罚. Its text takes the four numbers in their order here.
namespace black_hole {
inline constexpr Literal text =
    "在前方创造一个黑洞，将范围内的所有敌人拉到黑洞周围，持续%s秒。"
    "黑洞存在时间内还会向周围释放%s次火焰新星，每次对范围内敌人造成%s%%的伤害，"
    "黑洞关闭时击倒所有被黑洞吸附的敌人，并造成%s%%的伤害。";
inline constexpr int seconds = 4;
inline constexpr int novas = 4;
inline constexpr int nova_percent = 125;
inline constexpr int closing_percent = 500;
}  // namespace black_hole

// The trait of the faction 自然阵营.
namespace nature_reflect {
inline constexpr int effect = 666101;
inline constexpr int life_percent = 7;  // of the attacker's maximum
}  // namespace nature_reflect

}  // namespace sablecrest
