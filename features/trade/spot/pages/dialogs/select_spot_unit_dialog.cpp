#include "features/trade/spot/pages/dialogs/select_spot_unit_dialog.h"

#include "platform/router/router.h"

QCoro::Task<std::optional<int>> showUnitSelectDialog(QString currentUnit, QString quoteUnit, QString baseUnit)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/UnitSelectDialog.qml"));
    page.properties.insert(QStringLiteral("currentUnit"), currentUnit);
    page.properties.insert(QStringLiteral("quoteUnit"), quoteUnit);
    page.properties.insert(QStringLiteral("baseUnit"), baseUnit);
    QVariant v;
    try {
        v = co_await Router::instance().bottomSheet(page);
    } catch (const std::exception&) {
        co_return std::nullopt;
    }
    const QVariantMap m = v.toMap();
    if (!m.contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return m.value(QStringLiteral("index")).toInt();
}
