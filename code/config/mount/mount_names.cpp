/*
 * Looks up a mount by id, ordinary mounts first and then war mounts, and fails on an id found in
 * neither table.
 */
#include "code/config/mount/mount_names.h"

#include "code/core/format.h"

namespace sablecrest {

const Mount& mount_of(int id) {
    for (const Mount& mount : ordinary_mounts)
        if (mount.id == id) return mount;
    for (const Mount& mount : war_mounts)
        if (mount.id == id) return mount;
    fail_with("no mount {#1}", {id});
}

Literal mount_name(int id) {
    return mount_of(id).name;
}

}  // namespace sablecrest
