// Looking items up, counting them and testing costs. A reference is a catalogue id or a currency key of `VD`.
#pragma once

#include <optional>
#include <string>

#include "code/core/value.h"

namespace sablecrest {

// The display record of a reference, or the stub {err, quality, bln}. A currency's record holds its key as `id`.
Value gf9(ValueView reference);
// The same, knowing the currencies of a running activity too; nothing where `gf9` gives the stub.
Value getItemConfigExt(ValueView reference, std::string_view activity = {});
Value item_stub();

struct ItemLook {
    std::string path;  // the icon's name; empty for a record without one
    std::string name;
};
// Equipment and fashion look different for each class. `item` is a record or a catalogue id.
ItemLook getItemPath(ValueView item, std::string_view job);

// The counts and tests differ in which currencies they know: see each. Owning just as much as is needed is enough.

// Knows only coin, diamond, rongyu, liquan and fusion_coin.
double getItemNumber(ValueView reference);
// Knows every currency but the festival points, and those of the activity.
double getItemNumExt(ValueView reference, std::string_view activity = {});
// How often a cost map can be paid, by `getItemNumber` and with worn pieces counted in.
double getEnoughTimes(ValueView costs);

// Of a currency (the guild coin included) when one is given, else of the item.
bool isHasEnough(double need, ValueView currency, ValueView item_id = {});
bool is_enough_item(ValueView item_id, double need);
// Knows only the currencies of `pinfo`.
bool is_enough_items(ValueView costs);
bool checkIsEnoughExt(ValueView reference, double need, std::string_view activity = {});

// The standard test, which knows every currency. With `popup`, a shortage opens the item's dialog.
bool checkIsEnough(ValueView reference, double need, bool popup = true);
// Stops at the first shortage. It doesn't know the festival points.
bool checkIsEnoughItems(ValueView costs, bool popup = true);

// A count map as a list of {id, num}, the finest goods first.
Value formatitems(ValueView counts);
// The item of an award entry, for the class (by default the player's) where the entry differs by class.
Value getItemId(ValueView awards, int index, ValueView job = {});

}  // namespace sablecrest
