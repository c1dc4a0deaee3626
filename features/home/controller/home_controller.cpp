#include "features/home/controller/home_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/events/message_event.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"

// Pages and widgets reach the registered controller by name.
static const bool registered = PageControllerRegistry::add<HomeController>([] { return new HomeController; });

// The app message of a sign-up that began on a shared page: {"isFromShare", "shareUrl"}.
static constexpr int kOpenSharePageMessage = 226;

HomeController::HomeController(QObject* parent) : QObject(parent)
{
    _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e.code, e.data); });
    // Lives as long as the app (a permanent service): it never stops listening.
    InjectionPoints::report(QStringLiteral("HomeController::onMessageEvent"), true);
}

void HomeController::onMessageEvent(int code, const QVariant& data)
{
    if (code != kOpenSharePageMessage)
        return;
    const QVariantMap share = data.toMap();
    const QString url = share.value(QStringLiteral("shareUrl")).toString();
    if (!share.value(QStringLiteral("isFromShare")).toBool() || url.isEmpty())
        return;
    const QVariantMap args{{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}};
    AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(QStringLiteral("/webView"), args);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the shared page did not open: ") + QString::fromUtf8(e.what()));
        }
    }(args));
}

void HomeController::setFlashNewsEnabled(bool enabled)
{
    if (enabled == _flashNewsEnabled)
        return;
    _flashNewsEnabled = enabled;
    Q_EMIT flashNewsEnabledChanged();
}

void HomeController::refreshFlashNewsAndScrollToTop()
{
    if (!_flashNewsEnabled)
        return;
    ++_flashNewsRefreshCount;
    Q_EMIT flashNewsRefreshCountChanged();
    // Reloading the list and scrolling the home page to the feed come with the feed itself.
}
