// The fixture of tests from the services upwards: the test is itself a fresh client with fake services.
#pragma once

#include "tests/support/fake_client.h"
#include "tests/support/values.h"

namespace sablecrest {

class ClientTest : public testing::Test, public FakeClient {};

}  // namespace sablecrest
