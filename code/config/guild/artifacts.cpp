/*
 * Holds the guild artifacts and answers two questions about them: the name for a number, and the
 * three attributes for a quality and number. Both go through artifact_of, which checks the range
 * before it touches the table. Numbers and qualities count from 1, while the arrays count from 0.
 */
#include "code/config/guild/artifacts.h"

namespace sablecrest {
namespace {

constexpr ArtifactAttributes attack(Literal third) {
    return {"attbasic", "attelement", third};
}

constexpr ArtifactAttributes guard(Literal third) {
    return {"phydef", "magdef", third};
}

constexpr ArtifactAttributes life_attack{"hp", "attbasic", "attelement"};
constexpr ArtifactAttributes life_guard{"hp", "phydef", "magdef"};
constexpr ArtifactAttributes life_block{"hp", "block", "hit"};
constexpr ArtifactAttributes life_dodge{"hp", "antiblock", "dodge"};
constexpr ArtifactAttributes life_critical{"hp", "hit", "critical"};
constexpr ArtifactAttributes life_tough{"hp", "block", "tough"};

// The position in by_quality is the quality less one. Rows must run from the longest list to the
// shortest, because the artifacts of a quality are numbered from 1 without gaps: quality 6 has the
// first six rows, quality 5 the first eight.
struct Artifact {
    Literal name;
    std::initializer_list<ArtifactAttributes> by_quality;
};

// clang-format off
constexpr Artifact artifacts[] = {
    // name   quality 1            2                    3                    4                    5                   6
    {"火魔", {life_guard,          life_attack,         life_attack,         life_attack,         life_attack,        attack("hit")}},
    {"风魔", {life_block,          life_guard,          life_guard,          life_guard,          life_guard,         attack("antiblock")}},
    {"水魔", {life_dodge,          life_block,          life_block,          life_block,          life_block,         attack("critical")}},
    {"土魔", {life_critical,       life_dodge,          life_dodge,          life_dodge,          life_dodge,         guard("block")}},
    {"黑鸟", {life_tough,          life_critical,       life_critical,       attack("antiblock"), attack("critical"), guard("tough")}},
    {"苍鸟", {attack("antiblock"), life_tough,          life_tough,          attack("hit"),       attack("block"),    guard("dodge")}},
    {"风鸟", {attack("hit"),       attack("antiblock"), attack("antiblock"), attack("critical"),  guard("antiblock")}},
    {"毒灵", {attack("critical"),  attack("hit"),       attack("hit"),       guard("tough"),      guard("hit")}},
    {"邪灵", {attack("tough"),     attack("critical"),  attack("critical"),  guard("block")}},
    {"噬灵", {attack("block"),     attack("tough"),     guard("tough"),      guard("dodge")}},
    {"虹灵", {attack("dodge"),     guard("block"),      guard("block")}},
    {"暗灵", {guard("block"),      guard("dodge"),      guard("dodge")}},
    {"摩柯", {guard("dodge"),      guard("block")}},
    {"湿婆", {guard("tough"),      guard("dodge")}},
    {"无天", {guard("antiblock")}},
    {"冥眼", {guard("critical")}},
};
// clang-format on

const Artifact& artifact_of(int quality, int number) {
    // The quality is tested first, so artifact_count is called only with one that is in range.
    const bool exists =
        quality >= 1 && quality <= top_artifact_quality && number >= 1 && number <= artifact_count(quality);
    require(exists, "no such guild artifact");
    return artifacts[number - 1];
}

}  // namespace

// Looks the number up at quality 1, the one quality that every row has.
Literal artifact_name(int number) {
    return artifact_of(1, number).name;
}

ArtifactAttributes artifact_attributes(int quality, int number) {
    // The index stays inside the row only while artifact_count agrees with the lengths of the
    // lists. Quality 5, number 7 reads the fifth entry of the seventh row: phydef, magdef,
    // antiblock.
    return std::data(artifact_of(quality, number).by_quality)[quality - 1];
}

}  // namespace sablecrest
