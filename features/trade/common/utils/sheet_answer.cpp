#include "features/trade/common/utils/sheet_answer.h"

QCoro::Task<QVariantMap> bottomSheetAnswer(RoutePage page)
{
    QVariant v;
    try {
        v = co_await Router::instance().bottomSheet(page);
    } catch (const std::exception&) {
        co_return QVariantMap();
    }
    co_return v.toMap();
}
