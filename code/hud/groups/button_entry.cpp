/*
 * Turns the constant rows of a button list into entries that own their texts, so that rules can
 * change them while the game runs.
 */
#include "code/hud/groups/button_entry.h"

#include <algorithm>

#include "code/core/format.h"

namespace sablecrest {

ButtonEntry entry_of(const ButtonRow& row) {
    ButtonEntry entry{.name = std::string(row.name),
                      .icon = std::string(row.icon),
                      .pname = std::string(row.pname),
                      .fname = std::string(row.fname),
                      .state = row.state,
                      .ise = row.ise,
                      .isSaoguang = row.own.isSaoguang,
                      .hd_iid = std::string(row.own.hd_iid)};
    if (row.own.onclick) entry.onclick = row.own.onclick;
    // A row without data leaves `param` absent instead of giving the dialog an empty record.
    if (row.own.param.size() > 0) entry.param = record(row.own.param);
    return entry;
}

ButtonEntries entries_of(std::span<const ButtonRow> rows) {
    ButtonEntries entries;
    for (const ButtonRow& row : rows) entries.push_back(entry_of(row));
    return entries;
}

// The first entry of that name is returned. The reference points into the vector, so it must not
// be kept while entries are added or removed.
ButtonEntry& entry_named(ButtonEntries& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &ButtonEntry::name);
    if (found == list.end()) fail_with("no button {#1}", {name});
    return *found;
}

}  // namespace sablecrest
