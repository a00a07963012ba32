/*
 * Checks how request signatures, the version text and the device identity are put together from
 * their parts; signed fields are joined in key order before the secret is added.
 */
#include "code/core/identity.h"

#include "engine/md5.h"
#include "tests/core/core_test.h"

namespace sablecrest {
namespace {

using Identity = CoreTest;

TEST_F(Identity, SignatureVersionAndDevice) {
    EXPECT_EQ(string::genVerify(record(), "abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(string::genVerify(record({{"b", 2}, {"c", true}, {"a", "x"}}), "K"), engine::md5_hex("a=x&b=2&c=trueK"));
    platform.device = {.app_major_version = "2.", .app_version = ".7", .platform_version = "ver 123456789"};
    EXPECT_EQ(getVersion(), "2.123456.7");
    // Each source extends the previous identity, so a match proves that it takes precedence.
    for (auto* source : {&platform.device.advertising_id, &platform.device.mac_address, &platform.device.vendor_id}) {
        *source = getIdentity() + "x";
        EXPECT_EQ(getIdentity(), *source);
    }
}

}  // namespace
}  // namespace sablecrest
