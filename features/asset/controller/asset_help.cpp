/*
 * Opens a given address in the web view page under the translated help centre title, and finishes
 * when that navigation does.
 */
#include "features/asset/controller/asset_help.h"

#include "common/utils/navigation.h"
#include "l10n/lt_text.h"

#include <QVariantMap>

namespace asset_help {

QCoro::Task<> openHelpCentre(QString url)
{
    QVariantMap args;
    args.insert(QStringLiteral("title"), lt("help_center"));
    args.insert(QStringLiteral("url"), url);
    (void)co_await Navigation::to(QStringLiteral("/webView"), args);
}

} // namespace asset_help
