#pragma once
// What the home controller's source files share: their includes, the app-message codes they
// answer and a few small readers.
#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/constant/h5_path.h"
#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/app_repository.h"
#include "common/service/currency_service.h"
#include "common/navigation/tab_shell.h"
#include "common/service/market_data/market_repositories.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/navigation.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/account/login/authorize_controller.h"
#include "features/activity/api/signup_bonus_repository.h"
#include "features/ai/models/ai_product_models.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "features/common/widgets/promotion_dialog.h"
#include "features/home/apis/flash_news_repository.h"
#include "features/home/apis/home_repository.h"
#include "features/home/cache/home_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/home/repository/function_repository.h"
#include "features/home/utils/home_deep_links.h"
#include "features/home/utils/home_marketing_link_navigation.h"
#include "features/home/utils/home_page_open.h"
#include "features/home/utils/home_promotion_popup_helper.h"
#include "features/kyc/kyc_status_service.h"
#include "features/message/apis/im_repository.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/service/message_unread_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/share_invite_controller.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/market/controller/market_controller.h"
#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/connectivity/connectivity.h"
#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QPointer>
#include <cmath>
#include "l10n/lt_text.h"

namespace home_support {

// The app message of a sign-up that began on a shared page: {"isFromShare", "shareUrl"}.
constexpr int kOpenSharePageMessage = 226;
// A registration completed: the sign-up bonus chain.
constexpr int kSignUpMessage = 230;
// The flash-news refresh: its title goes under the app bar.
constexpr int kScrollToFlashNewsMessage = 233;
// Home tapped again while the flash news is in view: back to the top.
constexpr int kScrollToTopMessage = 234;

inline void logFailure(const char* what, const std::exception& e)
{
    logger.w(QStringLiteral("home: %1 failed: %2").arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

// The AI product record's "items", or the list other answers carry in its place.
inline QList<ProductListItems> aiProductsOf(const QJsonObject& record)
{
    const QJsonValue items = record.value(QLatin1String("items"));
    if (!items.isArray())
        return ai_models::productsFromPayload(QJsonValue(record));
    QList<ProductListItems> out;
    for (const QJsonValue& v : items.toArray())
        if (v.isObject())
            out.append(ProductListItems::fromJson(v.toObject(), AiReadMode::lenient));
    return out;
}

inline QString decimalText(const std::optional<Decimal>& d)
{
    return d ? d->toString() : QStringLiteral("--");
}

} // namespace home_support

using namespace home_support;
