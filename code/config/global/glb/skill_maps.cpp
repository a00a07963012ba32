// The skill ids of each class by skill index and part (JIP: job, index, part), and the way back.
#include <span>

#include "code/config/global/glb/families.h"

namespace sablecrest::glb {
namespace {

// clang-format off
// Index 1 is the basic attack in three parts; each further index is one skill.
struct ClassSkills { Literal job; int basic_attack; Cells further; };

constexpr ClassSkills ground_skills[] = {
    // class    first part  indices from 2
    {"flame",   1000001,    {1001, 1002, 1003, 1004, 1011, 1012, 1013, 1014}},
    {"thunder", 2000001,    {2001, 2002, 2003, 2004, 2011, 2012, 2013, 2014}},
    {"frozen",  3000001,    {3001, 3002, 3003, 3004, 3011, 3012, 3013, 3014}},
    {"luoli",   4000001,    {4001, 4002, 4003, 4004, 4005}},
};

constexpr ClassSkills flying_skills[] = {
    {"flame",   1005001,    {1006, 1007, 1008, 1009}},
    {"thunder", 2005001,    {2006, 2007, 2008, 2009}},
    {"frozen",  3005001,    {3006, 3007, 3008, 3009}},
};
// clang-format on

Value parts_by_index(const ClassSkills& skills) {
    const Value indices = list({run_of(skills.basic_attack, skills.basic_attack + 2)});
    for (const ValueView id : skills.further) indices.push(list({id}));
    return indices;
}

// Skill ids are unique across the classes, so the class is not stored.
Value places_by_id(ValueView ids_by_class) {
    const Value places = Value::table();
    for (const Entry& job : ids_by_class.pairs()) {
        for (const auto& [index, parts] : job.value.pairs()) {
            for (const auto& [part, id] : parts.pairs()) places.set(id, record({{"index", index}, {"part", part}}));
        }
    }
    return places;
}

void publish_both_ways(Literal forward_name, Literal inverse_name, std::span<const ClassSkills> classes) {
    const Value forward = keyed_by(classes, &ClassSkills::job, parts_by_index);
    publish(forward_name, forward);
    publish(inverse_name, places_by_id(forward));
}

}  // namespace

void publish_skill_maps() {
    publish_both_ways("JIP2ID", "ID2IP", ground_skills);
    publish_both_ways("FLY_JIP2ID", "FLY_ID2IP", flying_skills);
    publish("FINDSKILL_ORDER", list({2, 5, 4, 3, 1}));
    publish("FINDFLYSKILL_ORDER", list({3, 5, 4, 2, 1}));
    publish("STOPSKILLPARTTIME", 5000);
}

}  // namespace sablecrest::glb
