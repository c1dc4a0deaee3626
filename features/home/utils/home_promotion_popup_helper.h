#pragma once
// Banner template items as promotion pop-up cards, the open-screen entries of a locale, and the
// open-screen step of the home controller (pop-ups first, then the splash files).
#include "common/models/visa_splash_ad_data.h"
#include "features/home/models/home_models.h"
#include "common/models/open_screen_list_item.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QStringList>

namespace home_promotion {

/// One card per item, in order, with the theme's picture; limits 9999 when the item gives none.
QList<OpenScreenListItem> mapHomeBannerNewToOpenScreenItems(const QList<HomeBannerItem>& items, bool dark);
/// The entry pair ("cn_0", "cn_1") of an app locale tag ("zh-CN"); empty for tags with none.
QStringList splashPairForLocale(const QString& tag);
/// The locale's open-screen entry ("cn_0" for "zh-CN"); none for tags without a pair.
std::optional<VisaSplashAdLanguageData> _splashAdLanguage0ForLocale(const VisaSplashAdData& record, const QString& tag);

struct OpenScreenValues
{
    std::optional<QString> imageUrl, link, title, content, popupImageUrl, popupLink, templateCode;
    std::optional<qint64> id;
};
/// The values of the locale's pair, each missing one from "en_0" / "en_1".
OpenScreenValues openScreenValues(const VisaSplashAdData& record, const QString& localeTag);

/// Stores the open-screen files and texts the splash page reads at the next start. Each step
/// catches its own failure (logged) and the next one runs.
QCoro::Task<> storeOpenScreen(OpenScreenValues values);

/// Follows a pop-up's link: the activity centre needs a signed-in user (guests sign in first and
/// land there), flash-sale links open the flash-sale page, every other link goes to the URL router.
QCoro::Task<> handleHomePromotionPopupLinkUrl(QString url, QPointer<QObject> context = {});
/// The pop-up after a successful on-chain withdrawal ("withdraw_success"): every card, whatever its
/// counters say, while the screen of `context` is still there. A failed request is raised.
QCoro::Task<> showHomeBannerTemplatePopup(QPointer<QObject> context);

} // namespace home_promotion
