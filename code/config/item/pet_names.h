// Who the pets are, for the items that repeat their names and icons: fragments, packs, boxes and coupons.
// Nothing here is translated; an unknown id is a programming error.
#pragma once

#include <string>

#include "code/core/value.h"

namespace sablecrest {

struct PetInfo {
    int id;
    Literal name;
    int icon;     // icons are numbered apart from the pets
    int partreq;  // the fragments that activate it
};

const PetInfo& pet_info(int id);

Literal pet_name(int id);      // "荒漠蝎"
std::string pet_icon(int id);  // "pet_1"; its fragment's adds "_sui"

// From a pet to the item that is its fragment, and back.
int pet_fragment(int id);
int pet_of_fragment(int item_id);

}  // namespace sablecrest
