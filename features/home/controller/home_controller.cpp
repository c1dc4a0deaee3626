#include "features/home/controller/home_controller.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/user_service.h"
#include "features/account/login/authorize_controller.h"
#include "features/asset/repository/asset_repository.h"
#include "platform/get/get.h"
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
    _logins = AuthorizeController::instance().loginObserver().listen([this](const LoginEvent& e) { onLoginChanged(e.loggedIn); });
    if (UserService* user = Get::tryFind<UserService>(); user && user->isLogin())
        onLoginChanged(true);
}

HomeController::~HomeController()
{
    *_alive = false;
}

void HomeController::onLoginChanged(bool signedIn)
{
    if (!signedIn) {
        if (_firstDepositExists) {
            _firstDepositExists.reset();
            Q_EMIT firstDepositExistsChanged();
        }
        if (_aiPledgeRegistrationStatus) {
            _aiPledgeRegistrationStatus.reset();
            Q_EMIT aiPledgeRegistrationStatusChanged();
        }
        return;
    }
    AppErrorZone::run(checkFirstDeposit());
    AppErrorZone::run(fetchAiPledgeRegistrationStatus());
}

void HomeController::refreshFirstDeposit()
{
    AppErrorZone::run(checkFirstDeposit());
}

QCoro::Task<> HomeController::checkFirstDeposit()
{
    const std::shared_ptr<bool> alive = _alive;
    try {
        const std::optional<bool> exists = co_await AssetRepository::instance().confirmFundFirstDeposit();
        if (!*alive)
            co_return;
        if (exists != _firstDepositExists) {
            _firstDepositExists = exists;
            Q_EMIT firstDepositExistsChanged();
        }
        if (exists == false) {
            const std::optional<HomeBannerListModel> banners =
                co_await AssetRepository::instance().getHomeBannerListNew(QStringLiteral("ASSET_OVERVIEW_GUIDE"));
            if (!*alive)
                co_return;
            if (banners && banners->data) {
                _assetGuideBanners = *banners->data;
                Q_EMIT assetGuideBannersChanged();
            }
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("home: first-deposit check failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> HomeController::fetchAiPledgeRegistrationStatus()
{
    const std::shared_ptr<bool> alive = _alive;
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    const qint64 asked = user->getUserId();
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.errorCallback = [](const ApiException&) { return true; };
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/invest-pledge/registration/status"), options);
    if (!*alive || !data)
        co_return;
    // An answer for an account that is gone since is not kept.
    UserService* now = Get::tryFind<UserService>();
    if (!now || !now->isLogin() || now->getUserId() != asked)
        co_return;
    const QJsonValue v = data->value(QLatin1String("data"));
    const std::optional<bool> status = v.isBool() ? std::optional<bool>(v.toBool()) : std::optional<bool>(false);
    if (status != _aiPledgeRegistrationStatus) {
        _aiPledgeRegistrationStatus = status;
        Q_EMIT aiPledgeRegistrationStatusChanged();
    }
}

QVariantList HomeController::assetGuideBannerMaps() const
{
    QVariantList out;
    for (const HomeBannerItem& b : _assetGuideBanners)
        out.append(QVariantMap{{"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())}});
    return out;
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
