#pragma once
// Addresses of the exchange's web pages: pages of its own web site on the current network line
// (with the language in the path), help-centre articles whose host and path the back end hands
// out per business type, and the language rules every web address goes through.
#include <QCoro/QCoroTask>
#include <QString>

class H5Path
{
public:
    /// Rewrites the locale tags inside an address to the forms the web site uses ("vi-VN" -> "vi",
    /// "pt-BR" -> "pt-br", ...), wherever they appear.
    static QString pathLan(const QString& text);

    // Site pages on the current line's web base URL.
    static QString ravuCardHelpFAQ();
    static QString ravuCardHelpTrading();
    static QString vipFeeUrl();
    static QString nodePlanHistoryUrl();
    static QString aiVestFundPoolDocUrl();
    static QString kycUserAgreementUrl();
    static QString privacy();
    static QString agreement();
    static QString activityCenter();
    static QString activityCenterH5();
    static QString cardManage();
    static QString mvqEquityTokenUrl();
    static QString retentionRulesUrl();
    static QString rechargeRulesUrl();
    static QString nodePlanUrl();

    /// The terms of service on the web base URL, in Chinese under zh_CN, else in English.
    static QString servicePath();
    /// The outside help site's home for the current locale.
    static QString helpCenterPath();

    // Help-centre links: asked of the back end per business type; never fail (a fallback instead).
    static QCoro::Task<QString> getHelpCenterBaseUrl();
    static QCoro::Task<QString> aiExchangeHelpCenterPath();
    static QCoro::Task<QString> depositWithdrawAddressHelpUrl();
    static QCoro::Task<QString> depositWithdrawHelpUrl();
    static QCoro::Task<QString> withdrawHelpUrl();
    static QCoro::Task<QString> aiHomeHelpCenterPath();
    static QCoro::Task<QString> myTeamUserLevelPath();
    static QCoro::Task<QString> aiGearUpGradeHelpCenterPath();
    static QCoro::Task<QString> activityCenterHelp();
    static QCoro::Task<QString> activitySpinnerCenter();

    /// The help centre's language path of the current locale ("/en-001" for unknown ones).
    static QString _getLanguagePath();
    /// The article form of a business type's link.
    static QCoro::Task<QString> _buildZendeskUrlAsync(QString businessType, QString fallback);

    enum class LinkForm { Home, Query, Article };
    static QCoro::Task<QString> _buildZendeskUrl(QString businessType, LinkForm form, QString fallback);
};
