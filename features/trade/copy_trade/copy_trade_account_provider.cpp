#include "features/trade/copy_trade/copy_trade_account_provider.h"

#include "common/service/user_service.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"

namespace {
std::optional<QString> signedInUserId()
{
    auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        return std::nullopt;
    return QString::number(user->getUserId());
}
} // namespace

void CopyTradeAccountState::set(const std::optional<QString>& value)
{
    updateProperty(this, _value, value, &CopyTradeAccountState::changed);
}

CopyTradeAccountState& copyTradeAccountProvider()
{
    static CopyTradeAccountState* state = [] {
        auto* s = new CopyTradeAccountState();
        s->_value = signedInUserId();
        return s;
    }();
    return *state;
}
