/*
 * Shows the unit sheet and turns whatever it closed with into an optional map. The result is
 * reduced to a single integer "index", so callers never see other keys the sheet may have added.
 */
#include "features/trade/spot/pages/dialogs/select_spot_unit_dialog.h"

#include "common/utils/navigation.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "l10n/lt_text.h"

#include <QJSValue>

QCoro::Task<std::optional<QVariantMap>> showUnitSelectDialog(QString currentUnit, QString quoteUnit, QString baseUnit)
{
    RoutePage page;
    page.component = QUrl(QStringLiteral("qrc:/App/features/trade/spot/pages/dialogs/UnitSelectDialog.qml"));
    page.properties.insert(QStringLiteral("currentUnit"), currentUnit);
    page.properties.insert(QStringLiteral("quoteUnit"), quoteUnit);
    page.properties.insert(QStringLiteral("baseUnit"), baseUnit);
    auto shown = showBottomDialog(page, lt("futures_unit_setting"));
    QVariant result = co_await Navigation::await(QStringLiteral("unit sheet"), std::move(shown));
    // A map closed from QML can arrive wrapped in a QJSValue, which has to be unwrapped before
    // toMap() is used.
    if (result.metaType() == QMetaType::fromType<QJSValue>())
        result = result.value<QJSValue>().toVariant();
    const QVariantMap m = result.toMap();
    // A dismissed sheet gives no "index"; testing for the key keeps that apart from a real choice
    // of 0.
    if (!m.contains(QStringLiteral("index")))
        co_return std::nullopt;
    co_return QVariantMap{{QStringLiteral("index"), m.value(QStringLiteral("index")).toInt()}};
}
