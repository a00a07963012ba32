// Reading the attribute catalogue, and showing an attribute map (a map from attribute key to number).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "code/core/value.h"

namespace sablecrest {

// A catalogue key's full and short label, untranslated, for texts that are composed before they are translated.
// Any other key is a programming error.
Literal attr_label(std::string_view key);
Literal attr_short_label(std::string_view key);

// "生命+4800", or "生命+1%" for a key that ends in "per". Untranslated.
std::string attr_gain_text(std::string_view key, ValueView amount);

// The class's own key for the generic "attbasicdef" and "attelementdef"; any other key as it is.
std::string getRealAttr(std::string_view job, std::string_view key);

// Whether a key is shown as a percentage: the catalogue flags it, or CCC.percentAdd lists it.
bool isper(std::string_view key);

// A new list of the keys of CCC.percentAdd, which other tables repeat in forms of their own.
Value global_percentage_keys();
// A list of percentage keys as the mount and divine-weapon tables write it: the key before a "...reper" key stands
// in its place.
Value reper_as_the_key_before(ValueView keys);
// The keys of CCC.percentAdd but the "...reper" ones, in their order.
std::vector<Literal> percentage_keys_but_reper();

// The list of the keys of CCC.ATTR_ORDER that the map holds, in that order.
Value getOrderKeys(ValueView map);

// What a map gives of an attribute, counting the composite keys ("zuizhongallupp") that stand for it.
double attr_amount(ValueView map, std::string_view key);

struct AttrLine {
    std::string key;
    std::string label;  // translated
    std::string value;  // "120" or "2.5%"

    bool operator==(const AttrLine&) const = default;
};

struct AttrListStyle {
    bool short_labels = false;
    // Every key by the catalogue's rank, those it lacks last, in place of only the keys of CCC.ATTR_ORDER.
    bool by_rank = false;
};

// The lines of an attribute list for a player of the class. Numbers are shown in the scale in which the map has them.
std::vector<AttrLine> show_attrs(ValueView map, std::string_view job, AttrListStyle style = {});

}  // namespace sablecrest
