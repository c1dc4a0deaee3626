#pragma once
// Fixtures for screens over the sandbox's wide market, on either sandbox fixture (SandboxPageTest or
// SandboxAppTest): the sandbox lists the market, the market side starts fresh with its services
// registered, its refreshes end before the services go, and it is reset (the app back in front) after.
#include "common/models/authorize_token.h"
#include "common/service/user_service.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/market_test_support.h"
#include "features/trade/market/pages/market_page_state.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "sandbox/src/market/sandbox_market_lists.h"
#include "tests/support/sandbox_app_fixture.h"

#include <QJsonObject>
#include <type_traits>

namespace market_test {

template <class Base>
class MarketSandboxTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        registerSandboxMarketLists(server());
        resetMarketSide();
        registerMarketServices();
    }
    void beforeServicesGo() override { awaitRefreshes(); }
    void TearDown() override
    {
        Base::TearDown();
        resetMarketSide();
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    }

private:
    // The page fixture holds its sandbox; the app fixture hands it out.
    SandboxServer& server()
    {
        if constexpr (std::is_base_of_v<SandboxPageTest, Base>)
            return this->sandbox.server();
        else
            return this->sandbox();
    }
};

/// With the favourites kept by the market state, for guests and a signed-in user.
template <class Base>
class MarketFavouritesTest : public MarketSandboxTest<Base>
{
protected:
    void SetUp() override
    {
        MarketSandboxTest<Base>::SetUp();
        user = Get::find<UserService>();
        star = Get::find<StarSymbolController>();
    }
    void signIn() { user->setAuthToken(AuthorizeToken::fromJson({{"accessToken", "a"}, {"refreshToken", "r"}, {"userVO", QJsonObject{{"userId", 7}}}})); }
    void signOut() { user->setAuthToken(AuthorizeToken::fromJson({})); }

    UserService* user = nullptr;
    StarSymbolController* star = nullptr;
};

} // namespace market_test
