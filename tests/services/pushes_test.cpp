/*
 * Checks how server pushes are matched against the samples they were defined with. A sample gives
 * each field both its type and its default; a push that fits reaches the handler, which stores the
 * fields in received, and any other is refused.
 */
#include "code/services/pushes.h"

#include <cmath>

#include "tests/support/client_test.h"

namespace sablecrest {
namespace {

class PushTest : public ClientTest {
protected:
    PushTest() {
        pushes->define("Hello", {{"N", 0}, {"T", ""}, {"R", record()}, {"B", false}},
                       [this](const Value& fields) { received.push_back(fields); });
    }

    std::vector<Value> received;
};

TEST_F(PushTest, ALackingFieldTakesItsSampleAndEachRecordIsFresh) {
    EXPECT_TRUE(pushes->deliver("Hello", parse("{N = 4, Other = 1}")));
    EXPECT_TRUE(holds(received.at(0), "{N = 4, T = '', R = {}, B = false}"));
    // Changes the record that was handed out; the next push must still get an empty R, not this
    // one.
    received[0]["R"].set("kept", 1);
    SHE(parse("{F = 'Hello', A = {B = true}}"));
    EXPECT_TRUE(holds(received.at(1), "{N = 0, T = '', R = {}, B = true}"));
}

TEST_F(PushTest, AWronglyTypedOrUnknownPushIsDroppedWhole) {
    // One wrong field is enough to refuse the push, even beside a correct one as in the second
    // case. NaN is refused too, although it is a number.
    for (const char* fields : {"{N = '4'}", "{N = 1, T = 2}", "{R = false}", "{B = 0}", "'text'"}) {
        EXPECT_FALSE(pushes->deliver("Hello", parse(fields))) << fields;
    }
    EXPECT_FALSE(pushes->deliver("Hello", record({{"N", NAN}})));
    EXPECT_FALSE(pushes->deliver("Goodbye", record()));
    EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace sablecrest
