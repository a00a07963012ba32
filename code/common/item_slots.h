// Item slots ("ItemSlotMC") with their clicks and long-press tips, and clips that only trigger an item's tip.
#pragma once

#include "code/common/button_list.h"
#include "code/core/value.h"
#include "engine/clip.h"

namespace sablecrest {

// What a slot or a tip trigger notes on its clip: clip.data<ItemSlot>().
struct ItemSlot {
    Value itemid;
    bool nonewjob = false;
    bool notpress = false;  // set by the caller, before filling, to do without the long-press tip
};

struct SlotOptions {
    bool hide_name = false;
    bool no_click = false;        // `click` is the slot's click, in place of the item's dialog
    bool no_equip = false;        // equipment opens the item dialog like anything else
    engine::Clip::Handler click;  // may be empty
    bool no_caption = false;      // of the plain slot only
    bool nonewjob = false;        // of the plain slot only: show the item for the class before a change of class
};

// Both give the display record. To the plain slot an unknown reference is a programming error; the other also knows the
// currencies of the activity "gtzb", and shows an error slot for the rest.
Value initItemMc(engine::Clip& slot, ValueView reference, ValueView count = {}, const SlotOptions& options = {});
Value initItemMcExt(engine::Clip& slot, ValueView reference, ValueView count = {}, const SlotOptions& options = {});

// Fills a plain slot, and gives the list's button for it.
engine::Clip& initItemMcForList(ButtonList& list, engine::Clip& slot, ValueView item_id, ValueView count = {},
                                engine::Clip::Handler click = {});

// For catalogue items. It leaves the handlers that the clip has, and places the tip by where the clip is now.
void addTipsBtn(engine::Clip& clip, ValueView item_id);
// The tip box of an item beside a clip whose middle is at `at` on the stage: its name in its quality's colour over its
// description.
void show_item_tip(const engine::Clip& clip, engine::Vec2 at, ValueView item);

}  // namespace sablecrest
