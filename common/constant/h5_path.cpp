/*
 * Builds the web addresses the app opens. Fixed pages are a path handed to the speed-test domain
 * manager, so they follow whichever H5 domain it supplies. Help-centre pages are looked up by
 * business type through a repository and assembled from the returned host, a language segment and
 * a path. If the lookup throws, or gives no link or no host, the caller gets the fallback it
 * passed in, so these tasks do not fail because of the lookup.
 */
#include "common/constant/h5_path.h"

#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/repository/help_centre_repository.h"
#include "l10n/localization_host.h"
#include "platform/core/build_settings.h"

#include <QUrl>
#include <QUrlQuery>
#include <array>
#include <utility>

namespace {

QString site(const QString& path)
{
    return SpeedTestDomainManager::instance().getH5Url(path);
}

// Gives an empty name while there is no localization host. Callers then take their English branch,
// as an empty name matches no locale.
QString localeName()
{
    const LocalizationHost* host = LocalizationHost::instance();
    return host ? host->localeName() : QString();
}

QString normalisedHost(QString host)
{
    if (!host.startsWith(QLatin1String("http://")) && !host.startsWith(QLatin1String("https://")))
        host.prepend(QStringLiteral("https://"));
    if (host.endsWith(QLatin1Char('/')))
        host.chop(1);
    return host;
}

} // namespace

// Shortens the listed locale tags wherever they occur in the text, not just when they are the
// whole of it. "ko-KR" becomes "ko", while "pt-BR" keeps its region as "pt-br" to stay apart from
// "pt-PT", which becomes "pt". Tags not listed, such as "zh-CN", pass through unchanged, and
// matching is case-sensitive.
QString H5Path::pathLan(const QString& text)
{
    static const std::array<std::pair<const char*, const char*>, 8> rules{{
        {"vi-VN", "vi"},
        {"ko-KR", "ko"},
        {"ja-JP", "ja"},
        {"mn-MN", "mn"},
        {"es-ES", "es"},
        {"pt-PT", "pt"},
        {"th-TH", "th"},
        {"pt-BR", "pt-br"},
    }};
    QString out = text;
    for (const auto& [from, to] : rules)
        out.replace(QLatin1String(from), QLatin1String(to));
    return out;
}

QString H5Path::ravuCardHelpFAQ() { return site(QStringLiteral("/support/qv-card-help-faq")); }
QString H5Path::ravuCardHelpTrading() { return site(QStringLiteral("/support/qv-card-help-trading")); }
QString H5Path::vipFeeUrl() { return site(QStringLiteral("/fees")); }
QString H5Path::nodePlanHistoryUrl() { return site(QStringLiteral("/nodePlanHistory")); }
QString H5Path::aiVestFundPoolDocUrl() { return site(QStringLiteral("/aiVest/fundPoolDoc")); }
QString H5Path::kycUserAgreementUrl() { return site(QStringLiteral("/user/disclaimer")); }
QString H5Path::privacy() { return site(QStringLiteral("/user/privacy_policy")); }
QString H5Path::agreement() { return site(QStringLiteral("/user/user_agreement")); }
QString H5Path::activityCenter() { return site(QStringLiteral("/activitycenter/1")); }
QString H5Path::activityCenterH5() { return site(QStringLiteral("/battle/newUser")); }
QString H5Path::cardManage() { return site(QStringLiteral("/cardmanage/1")); }
QString H5Path::mvqEquityTokenUrl() { return site(QStringLiteral("/token/mvq")); }
QString H5Path::retentionRulesUrl() { return site(QStringLiteral("/commission/h5/retention_reward")); }
QString H5Path::rechargeRulesUrl() { return site(QStringLiteral("/commission/h5/recharge_reward")); }
QString H5Path::nodePlanUrl() { return site(QStringLiteral("/nodePlan")); }

// Sets the path and query on the parsed base address, so a path already in the base is replaced
// rather than extended. The page is asked for in two languages: "cn" for zh_CN and "en" for any
// other locale.
QString H5Path::servicePath()
{
    QUrl url(SpeedTestDomainManager::instance().h5BaseUrl());
    url.setPath(QStringLiteral("/service.html"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("language"),
                       localeName() == QLatin1String("zh_CN") ? QStringLiteral("cn") : QStringLiteral("en"));
    url.setQuery(query);
    return url.toString();
}

QString H5Path::helpCenterPath()
{
    return localeName() == QLatin1String("zh_CN") ? BuildSettings::helpCenterHomeZh() : BuildSettings::helpCenterHomeEn();
}

// Turns the app's locale into the help centre's language segment. "vi_VN" becomes "vi-VN",
// pathLan() shortens that to "vi", and the table gives "/vi-vn". An empty or unlisted tag gives
// "/en-001".
QString H5Path::_getLanguagePath()
{
    // The underscore must be replaced before pathLan(), whose rules are written with hyphens.
    // localeName() is wrapped in a new QString because replace() changes the string in place.
    const QString tag = pathLan(QString(localeName()).replace(QLatin1Char('_'), QLatin1Char('-')));
    static const QHash<QString, QString> paths{
        {QStringLiteral("zh-CN"), QStringLiteral("/zh-cn")}, {QStringLiteral("en"), QStringLiteral("/en-001")},
        {QStringLiteral("ko"), QStringLiteral("/ko")},       {QStringLiteral("ja"), QStringLiteral("/ja")},
        {QStringLiteral("vi"), QStringLiteral("/vi-vn")},    {QStringLiteral("az"), QStringLiteral("/az")},
        {QStringLiteral("ru"), QStringLiteral("/ru")},       {QStringLiteral("kk"), QStringLiteral("/kk")},
        {QStringLiteral("ms"), QStringLiteral("/ms-my")},    {QStringLiteral("th"), QStringLiteral("/th")},
        {QStringLiteral("id"), QStringLiteral("/id-id")},    {QStringLiteral("zh_TW"), QStringLiteral("/zh-tw")},
        {QStringLiteral("zh-TW"), QStringLiteral("/zh-tw")}, {QStringLiteral("pt"), QStringLiteral("/pt")},
        {QStringLiteral("es"), QStringLiteral("/es")},       {QStringLiteral("mn"), QStringLiteral("/mn")},
        {QStringLiteral("pt-br"), QStringLiteral("/pt-br")},
    };
    return paths.value(tag, QStringLiteral("/en-001"));
}

// Shared by all the help-centre methods below. The strings are taken by value so that the
// coroutine owns them across the await, when the caller's temporaries may be gone.
QCoro::Task<QString> H5Path::_buildZendeskUrl(QString businessType, LinkForm form, QString fallback)
{
    // Declared outside the try, so a failed lookup leaves it empty and joins the same fallback
    // check as a lookup that found nothing.
    std::optional<ZendeskLinkModel> link;
    try {
        link = co_await HelpCentreRepository::instance().getZendeskLink(businessType);
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("help-centre link of %1 failed: %2").arg(businessType, QString::fromUtf8(e.what())));
    } catch (...) {
        logger.d(QStringLiteral("help-centre link of %1 failed").arg(businessType));
    }
    if (!link || link->host.isEmpty())
        co_return fallback;
    const QString host = normalisedHost(link->host);
    const QString language = _getLanguagePath();
    QString path = link->path;
    switch (form) {
    // Ignores the link's path and is the one form that adds "/hc" itself.
    case LinkForm::Home:
        co_return host + QStringLiteral("/hc") + language;
    // The path is a query string here: "a=1" becomes "?a=1", and one that already starts with "?"
    // is left alone.
    case LinkForm::Query:
        if (!path.startsWith(QLatin1Char('?')))
            path.prepend(QLatin1Char('?'));
        co_return host + language + path;
    // The same joining with a slash, so "articles/1" and "/articles/1" give the same address.
    case LinkForm::Article:
        if (!path.startsWith(QLatin1Char('/')))
            path.prepend(QLatin1Char('/'));
        co_return host + language + path;
    }
    co_return fallback;
}

// Fixes the form to Article. It is not a coroutine itself: it moves its strings on and returns the
// task it gets.
QCoro::Task<QString> H5Path::_buildZendeskUrlAsync(QString businessType, QString fallback)
{
    return _buildZendeskUrl(std::move(businessType), LinkForm::Article, std::move(fallback));
}

// The fallback stops at "/hc" with no language, whereas a successful lookup includes one.
QCoro::Task<QString> H5Path::getHelpCenterBaseUrl()
{
    return _buildZendeskUrl(QStringLiteral("ZENDESK"), LinkForm::Home, BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc"));
}

// The same lookup as getHelpCenterBaseUrl(), differing only in its fallback, which names the
// English home page.
QCoro::Task<QString> H5Path::aiExchangeHelpCenterPath()
{
    return _buildZendeskUrl(QStringLiteral("ZENDESK"), LinkForm::Home,
                            BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc/en-001"));
}

// Falls back to the English home page, as do the two methods after it, so a failed lookup loses
// the specific topic but still opens the help centre.
QCoro::Task<QString> H5Path::depositWithdrawAddressHelpUrl()
{
    return _buildZendeskUrl(QStringLiteral("ZENDESK_ONCHAIN_DEPOSIT_SELECT_NETWORK_RECHARGE"), LinkForm::Query,
                            BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc/en-001"));
}

QCoro::Task<QString> H5Path::depositWithdrawHelpUrl()
{
    return _buildZendeskUrl(QStringLiteral("ZENDESK_ONCHAIN_DEPOSIT_SELECT_COIN"), LinkForm::Query,
                            BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc/en-001"));
}

QCoro::Task<QString> H5Path::withdrawHelpUrl()
{
    return _buildZendeskUrl(QStringLiteral("ZENDESK_ASSET_WITHDRAW"), LinkForm::Query,
                            BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc/en-001"));
}

// This method and those below fall back to a fixed English article, so the language follows the
// app's locale only when the lookup succeeds.
QCoro::Task<QString> H5Path::aiHomeHelpCenterPath()
{
    return _buildZendeskUrlAsync(
        QStringLiteral("ZENDESK_VEVOZ_FAQ"),
        BuildSettings::helpCenterBaseUrl()
            + QStringLiteral("/hc/en-001/articles/12379307227919-How-can-users-participate-in-investments-on-the-Morventa-platform"));
}

QCoro::Task<QString> H5Path::myTeamUserLevelPath()
{
    return _buildZendeskUrlAsync(
        QStringLiteral("ZENDESK_TEAM_COMMISSION_RULES"),
        BuildSettings::helpCenterBaseUrl() + QStringLiteral("/hc/en-001/articles/12379341932559-Morventa-Team-Level-and-Commission-Rules"));
}

// From here on the fallbacks are built on helpSiteBaseUrl(), not on the helpCenterBaseUrl() used
// above, so the two build settings must both be kept valid.
QCoro::Task<QString> H5Path::aiGearUpGradeHelpCenterPath()
{
    return _buildZendeskUrlAsync(
        QStringLiteral("ZENDESK_TRADING_STRATEGY_UPGRADE_PLAN"),
        BuildSettings::helpSiteBaseUrl() + QStringLiteral("/hc/en-001/articles/13626604131215-VeVoz-Product-Upgrade-Feature-User-Guide"));
}

QCoro::Task<QString> H5Path::activityCenterHelp()
{
    return _buildZendeskUrlAsync(QStringLiteral("ZENDESK_CAMPAIGN_CENTER_HELP"),
                                 BuildSettings::helpSiteBaseUrl() + QStringLiteral("/hc/en-001/articles/13566264713359"));
}

QCoro::Task<QString> H5Path::activitySpinnerCenter()
{
    return _buildZendeskUrlAsync(QStringLiteral("ZENDESK_EVENT_CENTER_WHEEL_HELP"),
                                 BuildSettings::helpSiteBaseUrl() + QStringLiteral("/hc/en-001/articles/14323030870671"));
}
