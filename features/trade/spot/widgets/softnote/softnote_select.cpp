/*
 * Opens the note picker as a modal sheet and waits for it in a coroutine, handing the result to
 * onSelect only if the sheet closes with a map.
 */
#include "features/trade/spot/widgets/softnote/softnote_select.h"

#include "common/base/error_zone.h"
#include "features/trade/common/widgets/app_show_bottom_sheet.h"
#include "l10n/lt_text.h"

#include <QJSValue>

void showSelectSoftnoteWidget(QVariantList notes, std::function<void(const QVariantMap&)> onSelect)
{
    // Notes and callback are parameters, not captures: the coroutine frame keeps parameters, while
    // captures would die with the temporary lambda at the first suspension.
    AppErrorZone::run([](QVariantList notes, std::function<void(const QVariantMap&)> onSelect) -> QCoro::Task<> {
        RoutePage content{QUrl(QStringLiteral("qrc:/App/features/trade/spot/widgets/softnote/SoftnoteSelectSoftnoteWidget.qml")),
                          {{QStringLiteral("notes"), notes}}};
        auto shown = showAppModalBottomSheet(lt("select_softnote"), content);
        QVariant result = co_await std::move(shown);
        // An object passed back from QML can arrive wrapped in a QJSValue, which the map test
        // below would reject.
        if (result.metaType() == QMetaType::fromType<QJSValue>())
            result = result.value<QJSValue>().toVariant();
        if (result.typeId() == QMetaType::QVariantMap && onSelect)
            onSelect(result.toMap());
    }(std::move(notes), std::move(onSelect)));
}
