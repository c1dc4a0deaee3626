#include "common/jsbridge/ravu_js_api.h"

#include "common/utils/navigation.h"
#include "common/constant/router_name.h"
#include "common/jsbridge/social_external_opener.h"
#include "common/jsbridge/web_origin_policy.h"
#include "common/jsbridge/web_path_join.h"
#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/kyc_status.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/alert.h"
#include "l10n/localization_host.h"
#include "l10n/lt_runtime.h"
#include "platform/core/build_settings.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/webview/web_view_controller.h"
#include "platform/core/injection_points.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <QSysInfo>
#include <QCoroTimer>
#include <QTimer>
#include <QUrlQuery>

namespace {

const QString kWebView = QStringLiteral("/webView");

QCoro::Task<> wait(qint64 ms)
{
    QTimer timer; // the app clock's virtual time does not drive QCoro timers; plain delays are fine here
    timer.setSingleShot(true);
    timer.start(int(ms));
    co_await timer;
}

QCoro::Task<std::optional<QString>> defaultInviteCode()
{
    if (!UserSession::signedIn())
        co_return std::nullopt;
    try {
        const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/invite/profile/info"),
                                                             ApiClient::GetOptions::withoutLoading());
        const QJsonValue profile = data ? data->value(QStringLiteral("data")) : QJsonValue();
        if (!profile.isObject())
            co_return std::nullopt;
        co_return profile.toObject().value(QStringLiteral("inviteCode")).toString();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("invite profile failed: ") + QString::fromUtf8(e.what()));
    }
    co_return std::nullopt;
}

QString defaultInviteLink(const QString& code)
{
    return BuildSettings::defaultShareLink() + QStringLiteral("?inviteCode=") + code;
}

QCoro::Task<> defaultShareSheet(QString link)
{
    co_await ShareSheet::instance().shareText(link, QString(), QRectF());
}

void showShareFailed()
{
    if (Router::instance().hasContext())
        CommonSnackBar::showError(LtRuntime::textByKey(QStringLiteral("share_failed")));
}

QString touchRecoveryScript()
{
    return QStringLiteral("(function(){try{"
                          "document.documentElement.style.pointerEvents='auto';"
                          "if(document.body){document.body.style.pointerEvents='auto';}"
                          "if(document.activeElement&&document.activeElement.blur){document.activeElement.blur();}"
                          "window.dispatchEvent(new Event('focus'));"
                          "window.dispatchEvent(new Event('resize'));"
                          "}catch(e){}})();");
}

QVariantMap map(std::initializer_list<std::pair<QString, QVariant>> items)
{
    QVariantMap out;
    for (const auto& [k, v] : items)
        out.insert(k, v);
    return out;
}

} // namespace

ravuJsApi::ravuJsApi(QString pageUrl, WebViewController* webViewController, QString activitySelectTaskId,
                     QString couponNameSelectCode, QString activitySelectTaskType, bool forceDarkMode)
    : _pageUrl(std::move(pageUrl)), _webViewController(webViewController),
      _activitySelectTaskId(std::move(activitySelectTaskId)), _couponNameSelectCode(std::move(couponNameSelectCode)),
      _activitySelectTaskType(std::move(activitySelectTaskType)), _forceDarkMode(forceDarkMode), _bridge(webViewController)
{
    registerHandlers();
}

void ravuJsApi::setServices(JsBridgeServices services)
{
    JsBridgeServices& s = installedServices<JsBridgeServices>();
    s = std::move(services);
    InjectionPoints::report(QStringLiteral("ravuJsApi::setServices"), {{"tabShellRegistered", bool(s.tabShellRegistered)}, {"goToTradeTab", bool(s.goToTradeTab)}, {"switchAssetTab", bool(s.switchAssetTab)}, {"showNodeInvitePoster", bool(s.showNodeInvitePoster)}, {"inviteCode", bool(s.inviteCode)}, {"inviteLink", bool(s.inviteLink)}, {"inviteNewLink", bool(s.inviteNewLink)}, {"showShareSheet", bool(s.showShareSheet)}, {"cardOpenParamsKyc", bool(s.cardOpenParamsKyc)}, {"cardOpeningCheck", bool(s.cardOpeningCheck)}, {"removeDepositMethodController", bool(s.removeDepositMethodController)}, {"refreshUserInfo", bool(s.refreshUserInfo)}, {"markNextRouteEntrySource", bool(s.markNextRouteEntrySource)}, {"setLoginJumpPage", bool(s.setLoginJumpPage)}, {"osVersion", bool(s.osVersion)}});
}

JsBridgeServices& ravuJsApi::services()
{
    return installedServices<JsBridgeServices>();
}

void ravuJsApi::attach()
{
    if (!_webViewController)
        return;
    _webViewController->setPromptHandler(
        [this](const QString& message, const QString& defaultValue) { return _bridge.answer(message, defaultValue); });
}

bool ravuJsApi::isTrustedPage() const
{
    return _webViewController && WebOriginPolicy::isTrusted(_webViewController->currentUrl());
}

void ravuJsApi::registerHandlers()
{
    auto text = [](const QString& value) { return QJsonValue(value); };
    // Account-bearing handlers answer only pages on a trusted origin.
    auto trusted = [this](std::function<QJsonValue(const QJsonValue&)> fn, QJsonValue refused) {
        return [this, fn = std::move(fn), refused](const QJsonValue& data) {
            if (!isTrustedPage()) {
                logger.w(QStringLiteral("bridge call refused for a page off the trusted origins"));
                return refused;
            }
            return fn(data);
        };
    };
    _bridge.addSync(QStringLiteral("getToken"), trusted([this, text](const QJsonValue&) { return text(getToken()); }, text({})));
    _bridge.addSync(QStringLiteral("getLanguage"), [text](const QJsonValue&) { return text(getLanguage()); });
    _bridge.addSync(QStringLiteral("getTheme"), [this, text](const QJsonValue&) { return text(getTheme()); });
    _bridge.addSync(QStringLiteral("getPlatform"), [text](const QJsonValue&) { return text(getPlatform()); });
    _bridge.addSync(QStringLiteral("jumpToWeb"),
                    trusted([this, text](const QJsonValue& data) { return text(jumpToWeb(data.toString())); }, text({})));
    _bridge.addSync(QStringLiteral("jumpTo"), trusted(
                                                  [this](const QJsonValue& data) {
                                                      jumpTo(data.toString());
                                                      return QJsonValue();
                                                  },
                                                  QJsonValue()));
    _bridge.addSync(QStringLiteral("getCurrentUrl"), trusted([this, text](const QJsonValue&) { return text(_pageUrl); }, text({})));
    _bridge.addSync(QStringLiteral("getTaskId"),
                    trusted([this, text](const QJsonValue&) { return text(_activitySelectTaskId); }, text({})));
    _bridge.addSync(QStringLiteral("getCouponNameCode"),
                    trusted([this, text](const QJsonValue&) { return text(_couponNameSelectCode); }, text({})));
    _bridge.addSync(QStringLiteral("getActivityTaskType"),
                    trusted([this, text](const QJsonValue&) { return text(_activitySelectTaskType); }, text({})));
    _bridge.addAsync(QStringLiteral("shareToSocial"), [this](const QJsonValue& data, JsBridge::Complete complete) {
        if (!isTrustedPage()) {
            logger.w(QStringLiteral("bridge call refused for a page off the trusted origins"));
            complete(QStringLiteral("fail"));
            return;
        }
        AppErrorZone::run([](ravuJsApi* api, QJsonValue data, JsBridge::Complete complete) -> QCoro::Task<> {
            QString result = QStringLiteral("fail");
            try {
                result = co_await api->shareToSocial(data);
            } catch (...) {
                showShareFailed();
            }
            complete(result);
        }(this, data, std::move(complete)));
    });
}

QString ravuJsApi::getToken() const
{
    const UserService* user = Get::tryFind<UserService>();
    return user ? user->authToken().accessToken().value_or(QString()) : QString();
}

QString ravuJsApi::getLanguage()
{
    const LocalizationHost* host = LocalizationHost::instance();
    const QString name = host ? host->localeName() : QString();
    if (name.isEmpty())
        return QStringLiteral("en");
    // QLocale gives the current form of legacy codes ("iw" -> "he").
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    const QString current = QLocale::languageToCode(QLocale::codeToLanguage(language));
    return current.isEmpty() ? language : current;
}

QString ravuJsApi::getTheme() const
{
    return _forceDarkMode || isDarkMode() ? QStringLiteral("dark") : QStringLiteral("light");
}

QString ravuJsApi::jumpToWeb(const QString& urlOrPath)
{
    QString url = urlOrPath.trimmed();
    if (!url.startsWith(QLatin1String("http://")) && !url.startsWith(QLatin1String("https://"))) {
        const std::optional<QString> joined = joinWebPath(SpeedTestDomainManager::instance().h5BaseUrl(), url);
        if (!joined) {
            logger.e(QStringLiteral("jumpToWeb: path refused, it would leave the web site: ") + url);
            return QStringLiteral("fail");
        }
        url = *joined;
    }
    Router::instance().toNamed(kWebView, map({{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}}), {}, false);
    return QStringLiteral("ok");
}

namespace {
bool tabShellRegistered()
{
    const auto& registered = ravuJsApi::services().tabShellRegistered;
    return registered && registered();
}
} // namespace

void ravuJsApi::tabJump(const QString& subTab)
{
    const auto& go = services().goToTradeTab;
    if (!go || !tabShellRegistered())
        return;
    Router::instance().popUntil(QStringLiteral("/"));
    go(subTab);
}

void ravuJsApi::assetTabJump()
{
    const auto& go = services().switchAssetTab;
    if (!go || !tabShellRegistered())
        return;
    Router::instance().popUntil(QStringLiteral("/"));
    go();
}

void ravuJsApi::jumpTo(const QString& target)
{
    Router& router = Router::instance();
    JsBridgeServices& s = services();
    auto mark = [&s](const QString& source, const QString& event) {
        if (s.markNextRouteEntrySource)
            s.markNextRouteEntrySource(source, event);
    };
    auto card = [this](bool physical) {
        SubmitGuard::Hold hold = _cardCheck.tryHold();
        if (!hold)
            return;
        AppErrorZone::run([](SubmitGuard::Hold, bool physical) -> QCoro::Task<> {
            co_await visaGetOpenParams(physical);
        }(std::move(hold), physical));
    };

    if (target == QLatin1String("/login")) {
        Navigation::open(kLoginRoute);
    } else if (target == QLatin1String("/ShareLogin")) {
        if (!_pageUrl.isEmpty() && s.setLoginJumpPage)
            s.setLoginJumpPage(LoginJumpPage{kWebView, QVariantMap{{QStringLiteral("url"), _pageUrl}}, QStringLiteral("/")});
        Navigation::open(kLoginRoute, map({{QStringLiteral("fromShare"), true}, {QStringLiteral("shareUrl"), _pageUrl}}));
    } else if (target == QLatin1String("/championCreatTeam")) {
        if (_webViewController)
            _webViewController->load(QUrl(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/battle/champion/internal/creatTeam"))));
    } else if (target == QLatin1String("/loginRegister")) {
        Navigation::open(QStringLiteral("/register/form"));
    } else if (target == QLatin1String("/spotTrade")) {
        tabJump(QStringLiteral("spot_goods"));
    } else if (target == QLatin1String("/contract")) {
        tabJump(QStringLiteral("contract"));
    } else if (target == QLatin1String("/deposit")) {
        AppErrorZone::run(_openOtcDepositFromH5(std::nullopt, QString()));
    } else if (target == QLatin1String("/nodePlanShare")) {
        if (s.showNodeInvitePoster)
            s.showNodeInvitePoster();
    } else if (target == QLatin1String("/getMvtCard")) {
        card(false);
    } else if (target == QLatin1String("/myMvtCard")) {
        assetTabJump();
    } else if (target == QLatin1String("/starInvite")) {
        mark(QStringLiteral("h5_star_invite"), QStringLiteral("invite_page_stay_duration"));
        Navigation::open(QStringLiteral("/home/inviteCommissionPage"));
    } else if (target == QLatin1String("/starInviteNew")) {
        AppErrorZone::run(shareInvite(InviteLink::New, QString()));
    } else if (target == QLatin1String("/starInviteNow")) {
        AppErrorZone::run(shareInvite(InviteLink::Normal, QString()));
    } else if (target == QLatin1String("/starOpenIm")) {
        AppErrorZone::run(gotoIM(QString()));
    } else if (target == QLatin1String("/starOrder")) {
        mark(QStringLiteral("h5_star_order"), QStringLiteral("vevoz_list_view"));
        Navigation::open(QStringLiteral("/ravu/ai/home"));
    } else if (target == QLatin1String("/asset/fundRecord")) {
        Navigation::open(QStringLiteral("/asset/fundRecord"));
    } else if (target == QLatin1String("/asset/deposit")) {
        AppErrorZone::run(_openOtcDepositFromH5(11, QStringLiteral("USDT")));
    } else if (target == QLatin1String("/asset/ai/30day")) {
        mark(QStringLiteral("h5_asset_ai_30day"), QStringLiteral("vevoz_detail_view"));
        Navigation::open(QStringLiteral("/ravu/ai/createOrder"), map({{QStringLiteral("mProductId"), 2}}));
    } else if (target == QLatin1String("/championInternal")) {
        if (_webViewController && _webViewController->canGoBack())
            _webViewController->goBack();
    } else if (target == QLatin1String("/app/goback")) {
        router.back();
    } else if (target == QLatin1String("/getPhysicalCard")) {
        card(true);
    } else if (target.startsWith(QLatin1String("/starOpenIm"))) {
        const qsizetype q = target.indexOf(QLatin1Char('?'));
        QString group;
        if (q >= 0) {
            group = target.mid(q + 1);
            const qsizetype id = group.indexOf(QLatin1String("id="));
            if (id >= 0)
                group.remove(id, 3);
        }
        AppErrorZone::run(gotoIM(group));
    } else if (target.startsWith(QLatin1String("/shareToSocial"))) {
        if (!target.contains(QLatin1Char('?'))) {
            showShareFailed();
            return;
        }
        const QUrlQuery query(QUrl(QStringLiteral("https://app.invalid") + target));
        const QJsonObject record{{QStringLiteral("platform"), query.queryItemValue(QStringLiteral("platform"), QUrl::FullyDecoded)},
                                 {QStringLiteral("link"), query.queryItemValue(QStringLiteral("link"), QUrl::FullyDecoded)}};
        AppErrorZone::run([](ravuJsApi* api, QJsonValue record) -> QCoro::Task<> {
            try {
                co_await api->shareToSocial(record);
            } catch (...) {
                showShareFailed();
            }
        }(this, record));
    } else if (target.startsWith(QLatin1String("/starInviteNew"))) {
        QString path;
        if (target.contains(QLatin1Char('?')))
            path = QUrlQuery(QUrl(QStringLiteral("https://app.invalid") + target)).queryItemValue(QStringLiteral("path"), QUrl::FullyDecoded);
        AppErrorZone::run(shareInvite(InviteLink::Site, path));
    } else if (target.startsWith(QLatin1String("/seckillOrderDetail"))) {
        seckillOrderDetail(target);
    } else {
        URLRouterService::find()->handle(target);
        if (target.contains(QLatin1String("/home/root")))
            router.back();
    }
}

void ravuJsApi::seckillOrderDetail(const QString& target)
{
    const qsizetype q = target.indexOf(QLatin1Char('?'));
    if (q < 0) {
        logger.d(QStringLiteral("秒杀订单详情跳转失败：URL格式错误，缺少查询参数"));
        return;
    }
    QHash<QString, QString> params;
    for (const QString& piece : target.mid(q + 1).split(QLatin1Char('&'))) {
        const QStringList kv = piece.split(QLatin1Char('='));
        if (kv.size() == 2)
            params.insert(kv[0], kv[1]);
    }
    const QString orderId = params.value(QStringLiteral("orderId"));
    const QString productId = params.value(QStringLiteral("productId"));
    if (orderId.isEmpty() || productId.isEmpty()) {
        logger.d(QStringLiteral("秒杀订单详情跳转失败：缺少必要参数 orderId=") + orderId + QStringLiteral(", productId=") + productId);
        return;
    }
    Router::instance().toNamed(QStringLiteral("/ravu/ai/commissionDetails"),
                               map({{QStringLiteral("orderId"), orderId}, {QStringLiteral("productId"), productId}}));
}

QCoro::Task<> ravuJsApi::_openOtcDepositFromH5(std::optional<int> tokenId, QString displayName)
{
    Router& router = Router::instance();
    if (!router.hasContext())
        co_return;
    if (!UserSession::signedIn()) {
        Navigation::open(kLoginRoute);
        co_return;
    }
    if (const auto& drop = services().removeDepositMethodController)
        drop();
    QVariantMap arguments;
    if (tokenId)
        arguments.insert(QStringLiteral("id"), *tokenId);
    if (!displayName.isEmpty())
        arguments.insert(QStringLiteral("displayName"), displayName);
    Navigation::open(QStringLiteral("/ravu/otc/payment/method/page"), arguments.isEmpty() ? QVariant() : QVariant(arguments));
}

QCoro::Task<> ravuJsApi::visaGetOpenParams(bool isPhysicalStatus)
{
    const auto ask = services().cardOpenParamsKyc;
    if (!ask)
        co_return;
    const QString cardKind = isPhysicalStatus ? QStringLiteral("PHYSICAL") : QString();
    const std::optional<bool> kyc = co_await ask(cardKind);
    if (!kyc)
        co_return;
    const KycStatusProvider* provider = KycStatusProvider::find();
    const UserKycAuthStatus status = *kyc && provider ? provider->kycAuthStatus() : UserKycAuthStatus::basicVerification;
    const bool unverified = status == UserKycAuthStatus::unverified;
    if (*kyc && (unverified || status == UserKycAuthStatus::basicUnderReview || status == UserKycAuthStatus::basicRejected)) {
        AlertOptions o;
        o.title = LtRuntime::textByKey(QStringLiteral("visa_card_open"));
        o.content = LtRuntime::textByKey(unverified ? QStringLiteral("visa_apply_1") : QStringLiteral("visa_kyc_1"));
        o.positiveOnPressed = [unverified] {
            closeAlert();
            if (unverified)
                Router::instance().toNamed(QStringLiteral("/kyc/verifyPage"), QVariant(),
                                           RouteParameters{{QStringLiteral("fromVisa"), QStringLiteral("true")}});
            else
                Router::instance().toNamed(QStringLiteral("/user/editProfile"));
        };
        co_await showBasicDialog(LtRuntime::textByKey(unverified ? QStringLiteral("visa_kyc") : QStringLiteral("button_go_now")),
                                 std::move(o));
        co_return;
    }
    if (const auto& sheet = services().cardOpeningCheck)
        sheet(isPhysicalStatus);
}

QCoro::Task<> ravuJsApi::gotoIM(QString groupId)
{
    if (const auto refresh = services().refreshUserInfo) {
        try {
            co_await refresh();
        } catch (...) {
            // The chat opens with the user info last read.
            logger.w(QStringLiteral("js bridge: the user info did not refresh before the chat"));
        }
    }
    const RouteParameters parameters{{QStringLiteral("userID"), QString()}, {QStringLiteral("groupID"), groupId}};
    Router::instance().toNamed(kChatRoute, QVariant(), parameters);
}

QCoro::Task<> ravuJsApi::shareInvite(InviteLink kind, QString path)
{
    const JsBridgeServices s = services();
    std::optional<QString> code;
    if (s.inviteCode)
        code = co_await s.inviteCode();
    else
        code = co_await defaultInviteCode();
    if (!code)
        co_return;
    QString link;
    switch (kind) {
    case InviteLink::New:
        link = s.inviteNewLink ? s.inviteNewLink(*code) : defaultInviteLink(*code);
        break;
    case InviteLink::Normal:
        link = s.inviteLink ? s.inviteLink(*code) : defaultInviteLink(*code);
        break;
    case InviteLink::Site:
        link = SpeedTestDomainManager::instance().getMorventaH5Url(path) + QStringLiteral("?inviteCode=") + *code;
        break;
    }
    QPointer<WebViewController> controller = _webViewController;
    if (s.showShareSheet)
        co_await s.showShareSheet(link);
    else
        co_await defaultShareSheet(link);
    if (controller)
        co_await _recoverWebViewTouchAfterShareDismiss();
}

QCoro::Task<std::optional<QString>> ravuJsApi::fetchInviteCode()
{
    const auto fetch = services().inviteCode;
    if (fetch)
        co_return co_await fetch();
    co_return co_await defaultInviteCode();
}

QCoro::Task<> ravuJsApi::showShareSheet(QString link)
{
    const auto show = services().showShareSheet;
    if (show)
        co_await show(link);
    else
        co_await defaultShareSheet(link);
}

bool ravuJsApi::needsForcedReload(const QString& osVersion)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+)(?:[._](\\d+))?"));
    const QRegularExpressionMatch match = pattern.match(osVersion);
    if (!match.hasMatch())
        return true;
    bool ok = false;
    const int major = match.captured(1).toInt(&ok);
    return !ok || major >= 26;
}

QCoro::Task<> ravuJsApi::_recoverWebViewTouchAfterShareDismiss()
{
    QPointer<WebViewController> controller = _webViewController;
    const auto osVersion = services().osVersion;
    try {
        co_await wait(80);
        if (!controller)
            co_return;
        co_await controller->runJavaScript(touchRecoveryScript());
        if (needsForcedReload(osVersion ? osVersion() : QSysInfo::productVersion())) {
            co_await wait(60);
            if (controller)
                controller->reload();
        }
    } catch (...) {
        // The page may have gone or refused the script; nothing to recover then.
    }
}

QCoro::Task<QString> ravuJsApi::shareToSocial(QJsonValue data)
{
    auto fail = []() {
        showShareFailed();
        return QStringLiteral("fail");
    };
    if (!data.isObject())
        co_return fail();
    const QJsonObject record = data.toObject();
    const QString platform = record.value(QStringLiteral("platform")).toString().trimmed().toLower();
    if (platform.isEmpty())
        co_return fail();
    if (platform != QLatin1String("telegram") && platform != QLatin1String("twitter") && platform != QLatin1String("x"))
        co_return fail();
    QString link = record.value(QStringLiteral("link")).toString().trimmed();
    if (link.isEmpty())
        link = platform == QLatin1String("telegram") ? BuildSettings::string(QStringLiteral("telegramHome"))
                                                     : BuildSettings::string(QStringLiteral("xHome"));
    const SocialExternalOpenResult result = co_await SocialExternalOpener::open(platform, link);
    if (result != SocialExternalOpenResult::ok)
        co_return fail();
    co_return QStringLiteral("ok");
}
