/*
 * Opens the trade kit's sheets, as awaitable functions for C++ and as callback methods for QML.
 * The free functions pack the content and its properties into a RoutePage and await the shared
 * bottom-sheet helpers. The TradeSheets methods convert the QML arguments, wrap the same functions
 * in deliver and start them through AppErrorZone, so they return without waiting for the sheet's
 * result.
 */
#include "features/trade/common/widgets/app_show_bottom_sheet.h"

#include "common/base/error_zone.h"
#include "common/widgets/dialog/bottom_sheets.h"

#include <QJSEngine>
#include <QPointer>
#include <QtQml/qqml.h>

namespace {

const QUrl kModalUrl(QStringLiteral("qrc:/App/features/trade/common/widgets/ShowModalBottomSheetDialog.qml"));
const QUrl kDropListUrl(QStringLiteral("qrc:/App/features/trade/common/widgets/DropListDialog.qml"));
const QUrl kDropListTitleUrl(QStringLiteral("qrc:/App/features/trade/common/widgets/DropListDialogTitle.qml"));

// Everything is taken by value because the coroutine is suspended while the sheet is open, long
// after the caller's arguments are gone. The QPointer turns null if the engine is destroyed
// meanwhile, and the callback is then skipped.
QCoro::Task<> deliver(QCoro::Task<QVariant> task, QJSValue onResult, QPointer<QJSEngine> engine)
{
    const QVariant result = co_await std::move(task);
    if (onResult.isCallable() && engine) {
        QJSValue callback = onResult;
        // An invalid and a null result both reach the callback as undefined, so QML has one case
        // to test for a dismissed sheet.
        callback.call(QJSValueList{result.isValid() && !result.isNull() ? engine->toScriptValue(result) : QJSValue()});
    }
}

} // namespace

QVariantMap DropListModel::toMap() const
{
    return {{QStringLiteral("text"), text}, {QStringLiteral("icon"), icon}, {QStringLiteral("description"), description}};
}

QCoro::Task<QVariant> showAppModalBottomSheet(QString title, RoutePage child)
{
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    RoutePage page{kModalUrl, {{QStringLiteral("title"), title},
                               {QStringLiteral("content"), child.component},
                               {QStringLiteral("contentProperties"), child.properties}}};
    co_return co_await showAppBottomSheet(page, settings);
}

QCoro::Task<QVariant> showDropListDialog(QString title, QList<DropListModel> items, int index, QJSValue onSelected)
{
    QVariantList list;
    for (const DropListModel& m : items)
        list.append(m.toMap());
    BottomDialogOptions options;
    options.isScrollControlled = true;
    // The title goes in the frame's title slot (an empty box without a title), the text stays empty.
    options.titleWidget = kDropListTitleUrl;
    options.titleProperties = {{QStringLiteral("title"), title}};
    RoutePage content{kDropListUrl, {{QStringLiteral("items"), list}, {QStringLiteral("index"), index}}};
    // The property is set only for a real function; otherwise the page is opened without it.
    if (onSelected.isCallable())
        content.properties.insert(QStringLiteral("onSelected"), QVariant::fromValue(onSelected));
    co_return co_await showBottomDialog(content, QString(), options);
}

void TradeSheets::showAppModalBottomSheet(const QString& title, const QUrl& content, const QVariantMap& properties,
                                          const QJSValue& onResult)
{
    // The leading :: picks the free function. Without it the name would resolve to this void
    // method.
    AppErrorZone::run(deliver(::showAppModalBottomSheet(title, RoutePage{content, properties}), onResult, qjsEngine(this)));
}

void TradeSheets::showDropListDialog(const QString& title, const QVariantList& items, int index,
                                     const QJSValue& onSelected, const QJSValue& onResult)
{
    QList<DropListModel> models;
    for (const QVariant& v : items) {
        const QVariantMap m = v.toMap();
        // A key missing from the QML object becomes an empty string, so entries may leave out icon
        // and description.
        models.append({m.value(QStringLiteral("text")).toString(), m.value(QStringLiteral("icon")).toString(),
                       m.value(QStringLiteral("description")).toString()});
    }
    AppErrorZone::run(deliver(::showDropListDialog(title, models, index, onSelected), onResult, qjsEngine(this)));
}
