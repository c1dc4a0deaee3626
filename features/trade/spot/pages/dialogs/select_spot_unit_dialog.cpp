#include "features/trade/spot/pages/dialogs/select_spot_unit_dialog.h"

#include "features/trade/common/utils/sheet_answer.h"
#include "platform/router/router.h"

QCoro::Task<std::optional<int>> showUnitSelectDialog(QString currentUnit, QString quoteUnit, QString baseUnit)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/UnitSelectDialog.qml"));
    page.properties.insert(QStringLiteral("currentUnit"), currentUnit);
    page.properties.insert(QStringLiteral("quoteUnit"), quoteUnit);
    page.properties.insert(QStringLiteral("baseUnit"), baseUnit);
    const QVariantMap m = co_await bottomSheetAnswer(page);
    if (!m.contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return m.value(QStringLiteral("index")).toInt();
}
