// The steps of a scenario. A step is a record, named by the one step word among its keys: {wait = 1000}.
#pragma once

#include <optional>
#include <string>

#include "code/core/value.h"

namespace sablecrest {

class OfflineClient;

// What is wrong with the step's form, if anything.
std::optional<std::string> fault_of_step(ValueView step);

// Whether a well-formed step reads what the frame after the step before it brings, as the HUD, the dialogs and a look
// do, or takes time. The others only change the world.
bool sees_the_last_frame(ValueView step);

// Does what a well-formed step says, but for waiting, which is the caller's part. Fails if it names what is not there.
void play_step(OfflineClient& client, ValueView step);

}  // namespace sablecrest
