/*
 * Checks when a name loses its leading server tag and which servers count as super servers.
 */
#include "code/common/server_tags.h"

#include "code/config/names.h"
#include "tests/common/ui_test.h"

namespace sablecrest {
namespace {

TEST_F(UiTest, ServerTagsAreDroppedUntilServersMerge) {
    EXPECT_EQ(naming("[s1]甲]"), "甲]");
    EXPECT_EQ(naming("甲]乙") + naming("[丙"), "甲]乙[丙");
    user.set("merge", true);
    EXPECT_EQ(naming("[s1]甲"), "[s1]甲");
    EXPECT_EQ(getprefix(), "");
    set_state("{pinfo = {name = '[s1]甲'}}");
    EXPECT_EQ(getprefix(), "s1");
    CCC.publish(parse("{supererverList = {{isopen = true}, {}}}"));
    // The text 1 works like the number; entry 2 isn't open, and x is no number.
    EXPECT_TRUE(isSuperServer() && isSuperServer("1"));
    EXPECT_FALSE(isSuperServer(2) || isSuperServer("x"));
}

}  // namespace
}  // namespace sablecrest
