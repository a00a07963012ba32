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
    // What a pet and its fragment have otherwise than the pet's count of fragments gives them.
    struct Own {
        int item = 0;                 // the fragment's id, where it is not the pet's plus 100000
        int usecost = 0;              // the fragment's, 0 for the usual
        bool golden = false;          // the fragment is of quality 7
        bool closed_span = false;     // the fragment's description closes the green span that it opens
        double preview_enlarged = 0;  // how much larger the screens' previews show it than its record's scale says
    } own = {};
};

const PetInfo& pet_info(int id);

// What a preview adds to the scale of a pet, which may be one that the catalogue does not know: nothing then.
double preview_enlargement(ValueView pet_id);

Literal pet_name(int id);      // "荒漠蝎"
std::string pet_icon(int id);  // "pet_1"; its fragment's adds "_sui"

// From a pet to the item that is its fragment, and back.
int pet_fragment(int id);
int pet_of_fragment(int item_id);
bool is_pet_fragment(int item_id);  // whether the item lies among the pets' fragments

}  // namespace sablecrest
