/*
 * Serves the home promotions along two separate paths. For the opening screen, openScreenValues
 * picks the values for a language out of a record and storeOpenScreen writes them to the splash
 * image cache. For the pop-up, showHomeBannerTemplatePopup loads a banner slot, maps it to cards,
 * shows the dialog and passes the link it returns to handleHomePromotionPopupLinkUrl, which
 * chooses between sign-in, the seckill page and the URL router. The pop-up spans several awaits,
 * so it holds its context in a QPointer and stops once that object is gone.
 */
#include "features/home/utils/home_promotion_popup_helper.h"

#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/utils/splash_image_cache.h"
#include "common/constant/login_jump_page.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "features/account/login/authorize_controller.h"
#include "features/activity/api/signup_bonus_repository.h"
#include "features/common/widgets/promotion_dialog.h"
#include "common/repository/banner_repository.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

namespace home_promotion {

// Gives one card per banner in the same order and filters nothing out. Missing texts become empty
// strings, missing limits become unlimited, and a missing id or weight leaves the card's default.
QList<OpenScreenListItem> mapHomeBannerNewToOpenScreenItems(const QList<HomeBannerItem>& items, bool dark)
{
    QList<OpenScreenListItem> out;
    for (const HomeBannerItem& b : items) {
        OpenScreenListItem c;
        if (b.id)
            c.id = int(*b.id);
        if (b.weight)
            c.priority = int(*b.weight);
        c.lang = b.lang.value_or(QString());
        // A pop-up's picture: the media address of the theme first (dark: the dark picture first).
        const auto given = [](const std::optional<QString>& v) { return v && !v->isEmpty() ? *v : QString(); };
        // An empty address counts as missing, so the next candidate is tried. With dark set, an
        // empty blackPic and a filled blackUrl give blackUrl; the white picture is not a fallback
        // there.
        if (dark)
            c.url = !given(b.blackPic).isEmpty() ? given(b.blackPic) : !given(b.blackUrl).isEmpty() ? given(b.blackUrl) : given(b.pic);
        else
            c.url = !given(b.whiteUrl).isEmpty() ? given(b.whiteUrl) : given(b.pic);
        c.link = b.url.value_or(QString());
        c.title = b.title.value_or(QString());
        c.content = b.desc.value_or(QString());
        c.button = b.button.value_or(QString());
        c.timeInterval = int(b.timeInterval.value_or(OpenScreenListItem::unlimited));
        c.maxImpressions = int(b.maxImpressions.value_or(OpenScreenListItem::unlimited));
        c.adcodeId = b.templateCode.value_or(QString());
        out.append(c);
    }
    return out;
}

// For the language code "en" this gives "en_0" and "en_1". An unknown tag gives an empty list, so
// callers read it with value(), which returns an empty string instead of going out of range.
QStringList splashPairForLocale(const QString& tag)
{
    const QString code = VisaSplashAdData::languageForTag(tag);
    if (code.isEmpty())
        return {};
    return {code + QStringLiteral("_0"), code + QStringLiteral("_1")};
}

std::optional<VisaSplashAdLanguageData> _splashAdLanguage0ForLocale(const VisaSplashAdData& record, const QString& tag)
{
    const QString key = splashPairForLocale(tag).value(0);
    if (key.isEmpty())
        return std::nullopt;
    const auto* e = record.entry(key);
    return e ? *e : std::nullopt;
}

// The "_0" entry supplies the splash picture and link as well as the title, content and id; the
// "_1" entry supplies only the pop-up's picture and link.
OpenScreenValues openScreenValues(const VisaSplashAdData& record, const QString& localeTag)
{
    const QStringList pair = splashPairForLocale(localeTag);
    const auto pick = [&](const QString& key) -> std::optional<VisaSplashAdLanguageData> {
        if (key.isEmpty())
            return std::nullopt;
        const auto* e = record.entry(key);
        return e ? *e : std::nullopt;
    };
    const auto first = pick(pair.value(0));
    const auto second = pick(pair.value(1));
    const auto en0 = pick(QStringLiteral("en_0"));
    const auto en1 = pick(QStringLiteral("en_1"));
    const auto field = [](const std::optional<VisaSplashAdLanguageData>& mine, const std::optional<VisaSplashAdLanguageData>& en,
                          auto member) {
        using Value = std::remove_cvref_t<decltype((*mine).*member)>;
        // The fallback to English works field by field: a local entry with a title but no link
        // keeps its title and takes the link from "en_0". A text that is present but empty counts
        // as given and is kept.
        if (mine && ((*mine).*member))
            return Value((*mine).*member);
        return en ? Value((*en).*member) : Value();
    };
    OpenScreenValues v;
    v.imageUrl = field(first, en0, &VisaSplashAdLanguageData::url);
    v.link = field(first, en0, &VisaSplashAdLanguageData::link);
    v.title = field(first, en0, &VisaSplashAdLanguageData::title);
    v.content = field(first, en0, &VisaSplashAdLanguageData::content);
    v.id = field(first, en0, &VisaSplashAdLanguageData::id);
    v.popupImageUrl = field(second, en1, &VisaSplashAdLanguageData::url);
    v.popupLink = field(second, en1, &VisaSplashAdLanguageData::link);
    const auto locale0 = _splashAdLanguage0ForLocale(record, localeTag);
    // Unlike the fields above, the template code follows the whole entry: a local entry without a
    // code yields none, even when the English one has it.
    const auto codeEntry = locale0 ? locale0 : en0;
    v.templateCode = codeEntry ? codeEntry->templateCode : std::nullopt;
    return v;
}

namespace {

void logStep(const char* what, const std::exception& e)
{
    logger.w(QStringLiteral("home: open screen step %1 failed: %2").arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

// The splash picture, or with popup the home popup's: a new address is fetched, none clears the one kept.
QCoro::Task<> storePicture(QString url, bool popup)
{
    if (url.isEmpty()) {
        co_await SplashImageCache::clearCache(popup);
        co_return;
    }
    const bool update = co_await SplashImageCache::needUpdate(url, popup);
    if (!update)
        co_return;
    if (popup)
        co_await SplashImageCache::cacheHomePopupImage(url);
    else
        co_await SplashImageCache::cacheImage(url);
}

} // namespace

// Each step has its own try block, so a picture that fails to load does not keep the texts from
// being stored. Absent values differ in effect: a missing link, title, content or id leaves the
// cached one in place, while a missing picture or template code clears it.
QCoro::Task<> storeOpenScreen(OpenScreenValues v)
{
    try {
        if (v.link)
            co_await SplashImageCache::cacheSplashLinkUrl(*v.link);
    } catch (const std::exception& e) {
        logStep("link", e);
    }
    try {
        if (v.popupLink)
            co_await SplashImageCache::cachePopupLinkUrl(*v.popupLink);
    } catch (const std::exception& e) {
        logStep("popup link", e);
    }
    try {
        const QString url = v.imageUrl.value_or(QString());
        co_await storePicture(url, false);
    } catch (const std::exception& e) {
        logStep("image", e);
    }
    try {
        const QString url = v.popupImageUrl.value_or(QString());
        co_await storePicture(url, true);
    } catch (const std::exception& e) {
        logStep("popup image", e);
    }
    try {
        // These writes share one try block, so a failure in one skips those after it, the template
        // code included.
        if (v.title)
            co_await SplashImageCache::cachePopupTitle(*v.title);
        if (v.content)
            co_await SplashImageCache::cachePopupContent(*v.content);
        if (v.id) {
            const QString id = QString::number(*v.id);
            co_await SplashImageCache::cacheSplashAdId(id);
        }
        if (v.templateCode && !v.templateCode->isEmpty())
            co_await SplashImageCache::cacheSplashTemplateCode(*v.templateCode);
        else
            co_await SplashImageCache::removeSplashTemplateCodeFile();
    } catch (const std::exception& e) {
        logStep("texts", e);
    }
}

// Tests for a substring, not an exact path, and the first match wins: a link holding both the
// activity centre path and "/battle/seckill" is treated as an activity centre link. A blank link
// does nothing.
QCoro::Task<> handleHomePromotionPopupLinkUrl(QString url, QPointer<QObject> context)
{
    Q_UNUSED(context);
    const QString link = url.trimmed();
    if (link.isEmpty())
        co_return;
    // With no user service registered the user counts as signed out.
    UserService* user = Get::tryFind<UserService>();
    const bool signedIn = user && user->isLogin();
    if (link.contains(URLRouterService::activityCenterPath)) {
        if (signedIn) {
            co_await URLRouterService::find()->handle(link);
            co_return;
        }
        // Has to be set before the login route is opened, so that the target is already in place
        // while the sign-in page runs.
        AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{URLRouterService::activityCenterPath, std::nullopt, QStringLiteral("/")});
        try {
            co_await Router::instance().toNamed(kLoginRoute);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the sign-in page did not open: ") + QString::fromUtf8(e.what()));
        }
        co_return;
    }
    if (link.contains(QLatin1String("/battle/seckill"))) {
        co_await DailyGoldNavigationUtil::navigateToSeckillWithUrl(link);
        co_return;
    }
    // Other links go to the router whether or not the user is signed in.
    co_await URLRouterService::find()->handle(link);
}

QCoro::Task<> showHomeBannerTemplatePopup(QPointer<QObject> context)
{
    const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("withdraw_success"));
    // The QPointer turns null when its object is destroyed, which can happen during any await;
    // hence the test here and again after the later ones.
    if (!context)
        co_return;
    if (!answer || !answer->data)
        co_return;
    // The theme is read after the answer arrives, so a switch made during the request still
    // selects the right pictures.
    const QList<OpenScreenListItem> cards = mapHomeBannerNewToOpenScreenItems(*answer->data, isDarkMode());
    if (cards.isEmpty())
        co_return;
    // The dialog waits for this call when a user is signed in; a signed-out user goes straight to
    // the dialog.
    if (UserService* user = Get::tryFind<UserService>(); user && user->isLogin()) {
        // Asked for its side effects on the server; the answer changes nothing here.
        (void)co_await SignupBonusRepository::checkNewUserInfo();
        if (!context)
            co_return;
    }
    const std::optional<QString> link = co_await PromotionDialog::show(cards, QStringLiteral("withdraw_success"), false);
    // No link from the dialog ends the flow here, as does a context that went away while it was
    // open.
    if (!link || !context)
        co_return;
    co_await handleHomePromotionPopupLinkUrl(*link, context);
}

} // namespace home_promotion
