// The rules by which monsters use their skills.
#include "code/config/builders.h"

namespace sablecrest {
namespace {

struct Rule {
    int id;
    Cells skills;
    int frequency;  // the least milliseconds between two uses
    ValueView con{};
    Fields param{};  // "hp": per cent of the maximum life; "buffmark": so many marks of a buff
    Fields chain{};  // lxjn (lianxu jineng): a skill that follows `n` times, `t` milliseconds apart
};

// clang-format off
// Provisional: the live table has further rules after 100, which are not here.
constexpr Rule rules[] = {
    // id skills       frequency con      param                      chain
    {  1, {666},        10000, "hp",       {{"min", 0}, {"max", 50}}},
    {  2, {667},        10000, {},         {},                        {{"id", 667}, {"n", 4}, {"t", 1000}}},
    {  3, {668},        10000, {},         {},                        {{"id", 669}, {"n", 1}, {"t", 500}}},
    {  4, {670},            0},
    {  5, {671},            0},
    {  6, {672},        10000, {},         {},                        {{"id", 673}, {"n", 1}, {"t", 1500}}},
    {  7, {674},        10000},
    {  8, {675},         5000},
    {  9, {676},            0, "buffmark", {{"id", 42}, {"num", 5}}},  // there is no buff 42
    { 10, {677},        10000},
    { 11, {8000},       10000, "hp",       {{"min", 0}, {"max", 90}}},
    { 12, {8001, 8002},  8000},
    { 13, {8003},       15000, {},         {},                        {{"id", 8003}, {"n", 2}, {"t", 1000}}},
    { 14, {8004},       18000, {},         {},                        {{"id", 8005}, {"n", 1}, {"t", 1000}}},
    { 15, {8006},        6000},
    { 16, {8007},           0, "buffmark", {{"id", 2}, {"num", 5}}},
    {100, {8010},       10000},
};
// clang-format on

constexpr int unlimited = -1;

Value rule_record(const Rule& rule) {
    return record({
        {"id", rule.id},
        {"act", "useskill"},
        {"actparam", list(rule.skills)},
        {"frequency", rule.frequency},
        {"usetimes", unlimited},
        {"con", rule.con},
        {"param", when(rule.con.is_text(), record(rule.param))},
        {"lxjn", when(rule.chain.size() > 0, list({record(rule.chain)}))},
    });
}

}  // namespace

void load_cfg_ai() {
    publish("cfg_ai", keyed_by(rules, &Rule::id, rule_record));
}

}  // namespace sablecrest
