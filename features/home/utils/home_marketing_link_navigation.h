#pragma once
// The one way home components (shortcuts, banners, help cards, pop-ups) open a marketing link:
// through the URL router, with the equity-token app link turned into its web page.
#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

class HomeMarketingLinkNavigation
{
public:
    HomeMarketingLinkNavigation() = delete;

    /// Nothing for a blank link; otherwise resolve(trimmed link) through the URL router.
    static QCoro::Task<> open(QString link, std::optional<QString> title = std::nullopt,
                              std::optional<QString> userAgent = std::nullopt);
    /// The equity-token app link ("ravuex://app.com/token/mvq") becomes its web page; others stay.
    static QString resolve(const QString& link);
};
