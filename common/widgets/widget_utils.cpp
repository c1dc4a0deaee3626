/*
 * Gives QML one shared, stateless object that forwards each call to the application's C++ helpers
 * and singletons.
 */
#include "common/widgets/widget_utils.h"

#include "common/extensions/string_ext.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/common_util.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt.h"
#include "platform/router/router.h"

WidgetUtils* WidgetUtils::create(QQmlEngine*, QJSEngine* js)
{
    static WidgetUtils* shared = new WidgetUtils(); // lives as long as the process
    // Without C++ ownership a QML engine could garbage-collect the object and leave the static
    // pointer dangling.
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

bool WidgetUtils::isValidNetworkImageUrl(const QVariant& url) const
{
    // QML's undefined arrives as an invalid QVariant and its null as a null one; both become
    // nullopt rather than an empty string.
    if (!url.isValid() || url.isNull())
        return ::isValidNetworkImageUrl(std::nullopt);
    return ::isValidNetworkImageUrl(url.toString());
}

QString WidgetUtils::fixAutoLines(const QString& text) const
{
    return StringExt::fixAutoLines(text);
}

void WidgetUtils::copyToClipboard(const QString& text) const
{
    CommonUtil::copyWithNotice(text, Lt::of().copied_to_clipboard());
}

void WidgetUtils::popHybrid() const
{
    if (Router::instance().canPop())
        Router::instance().back();
}

QString WidgetUtils::h5Url(const QString& path) const
{
    return SpeedTestDomainManager::instance().getH5Url(path);
}
