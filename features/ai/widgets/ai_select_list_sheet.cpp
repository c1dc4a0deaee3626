/*
 * Closes the bottom sheet that may be open, shows the list sheet and suspends the caller until it
 * is answered or closed.
 */
#include "features/ai/widgets/ai_select_list_sheet.h"

#include "platform/router/router.h"

#include <QUrl>

namespace ai_select_list {

QCoro::Task<std::optional<int>> pick(QString title, QVariantList entries)
{
    Router& router = Router::instance();
    router.closeBottomSheet();
    const RoutePage page{QUrl(QStringLiteral("qrc:/App/features/ai/widgets/AiSelectListSheet.qml")),
                         {{QStringLiteral("title"), title}, {QStringLiteral("entries"), entries}}};
    const QVariant choice = co_await router.bottomSheet(page);
    // Must be checked before the conversion: an invalid value converts to 0, which would read as
    // the first entry picked.
    if (!choice.isValid())
        co_return std::nullopt;
    co_return choice.toInt();
}

} // namespace ai_select_list
