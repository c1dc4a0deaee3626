/*
 * Shows the page as a bottom sheet and waits for its result; toMap gives an empty map for a result
 * that cannot be converted.
 */
#include "features/trade/common/utils/sheet_answer.h"

#include "common/utils/navigation.h"

QCoro::Task<QVariantMap> bottomSheetAnswer(RoutePage page)
{
    const QString name = page.component.fileName();
    const QVariant v = co_await Navigation::await(name, Router::instance().bottomSheet(page));
    co_return v.toMap();
}
