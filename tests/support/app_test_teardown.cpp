// Every test program of the app ends its network clients after the last test, before it exits. A
// request a test left running (a service refreshing in the background) otherwise goes on on Qt's
// network thread while the process's statics are destroyed, and that thread crashes the process at exit.
// Deleting a client's access manager ends its thread and waits for it.
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"

#include <gtest/gtest.h>

namespace {
class NetworkClientsEnd : public ::testing::Environment
{
public:
    void TearDown() override
    {
        ApiClient::resetForTest();
        SpeedTestDomainManager::resetForTest();
    }
};
} // namespace

// Named by test_support's link options, so every program linking it keeps this object.
extern "C" {
bool ravu_network_clients_end = ::testing::AddGlobalTestEnvironment(new NetworkClientsEnd) != nullptr;
}
