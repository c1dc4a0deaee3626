/*
 * Opens content as modal bottom sheets on the app navigator and hands back what it closes with.
 * The three framed openers wrap the caller's page in the frame component, pick a variant and
 * settings, and go through showAppBottomSheet, which turns the settings into page properties and
 * route options. The QML singleton's methods convert loose JavaScript arguments, call the matching
 * free function and leave the task to deliver, which calls the script callback once the route has
 * closed.
 */
#include "common/widgets/dialog/bottom_sheets.h"

#include "common/utils/put_if.h"

#include <QJSEngine>
#include <QPointer>

namespace {

// The caller's properties stay nested under contentProperties, so a content property named title
// or minHeight cannot collide with the frame's own key of that name.
QVariantMap frameProperties(const RoutePage& content, const QString& variant)
{
    return {{QStringLiteral("variant"), variant},
            {QStringLiteral("contentUrl"), content.component},
            {QStringLiteral("contentProperties"), content.properties}};
}

// Everything is taken by value because the coroutine outlives the opener that started it, whose
// arguments are references. The openers drop the returned task; a QCoro task runs on without its
// handle. The QPointer turns null if the engine is destroyed while the sheet is open, and the
// callback is then skipped.
QCoro::Task<QVariant> deliver(QCoro::Task<QVariant> task, QJSValue onResult, QPointer<QJSEngine> engine)
{
    const QVariant result = co_await std::move(task);
    if (onResult.isCallable() && engine) {
        QJSValue callback = onResult;
        // A dismissed sheet gives a null result, which reaches the script as undefined; a content
        // closing with "picked" gives the string "picked".
        callback.call(QJSValueList{result.isValid() && !result.isNull() ? engine->toScriptValue(result) : QJSValue()});
    }
    co_return result;
}

} // namespace

QCoro::Task<QVariant> showAppBottomSheet(RoutePage page, AppBottomSheetSettings settings)
{
    // insert replaces a value the page already holds under the same key, so the settings win over
    // the caller's properties.
    page.properties.insert(QStringLiteral("enableDrag"), settings.enableDrag);
    page.properties.insert(QStringLiteral("isScrollControlled"), settings.isScrollControlled);
    // An unset QColor is invalid; leaving the key out lets the page keep its own background.
    if (settings.backgroundColor.isValid())
        page.properties.insert(QStringLiteral("backgroundColor"), settings.backgroundColor);
    DialogOptions options;
    options.dismissible = settings.isDismissible;
    co_return co_await Router::instance().bottomSheet(page, options);
}

QCoro::Task<QVariant> showBottomDialog(RoutePage content, QString title, BottomDialogOptions options)
{
    QVariantMap props = frameProperties(content, QStringLiteral("default"));
    props.insert(QStringLiteral("title"), title);
    // The title properties travel only together with a title component; without one they are
    // dropped.
    if (!options.titleWidget.isEmpty()) {
        props.insert(QStringLiteral("titleWidget"), options.titleWidget);
        props.insert(QStringLiteral("titleProperties"), options.titleProperties);
    }
    putIf(props, QStringLiteral("fixedHeight"), options.fixedHeight);
    putIf(props, QStringLiteral("fixedHeightFraction"), options.fixedHeightFraction);
    putIf(props, QStringLiteral("minHeight"), options.minHeight);
    AppBottomSheetSettings settings;
    settings.isScrollControlled = options.isScrollControlled;
    settings.enableDrag = options.enableDrag;
    RoutePage page{bottomDialogFrameUrl, props};
    co_return co_await showAppBottomSheet(page, settings);
}

QCoro::Task<QVariant> showBottomDialogWithPadding(RoutePage content, QString title, std::optional<double> fixedHeight)
{
    QVariantMap props = frameProperties(content, QStringLiteral("padding"));
    props.insert(QStringLiteral("title"), title);
    putIf(props, QStringLiteral("fixedHeight"), fixedHeight);
    // enableDrag and isDismissible keep their defaults of true.
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    RoutePage page{bottomDialogFrameUrl, props};
    co_return co_await showAppBottomSheet(page, settings);
}

QCoro::Task<QVariant> showBottomDialogWithCustom(RoutePage content)
{
    AppBottomSheetSettings settings;
    RoutePage page{bottomDialogFrameUrl, frameProperties(content, QStringLiteral("custom"))};
    co_return co_await showAppBottomSheet(page, settings);
}

BottomSheets::BottomSheets(QObject* parent) : QObject(parent) {}

void BottomSheets::showBottomDialog(const QUrl& content, const QVariantMap& properties, const QString& title,
                                    const QVariantMap& options, const QJSValue& onResult)
{
    BottomDialogOptions o;
    o.titleWidget = options.value(QStringLiteral("titleWidget")).toUrl();
    o.titleProperties = options.value(QStringLiteral("titleProperties")).toMap();
    // The key is tested first because a missing one would convert to 0 and set a height of zero
    // instead of none.
    if (options.contains(QStringLiteral("fixedHeight")))
        o.fixedHeight = options.value(QStringLiteral("fixedHeight")).toDouble();
    if (options.contains(QStringLiteral("fixedHeightFraction")))
        o.fixedHeightFraction = options.value(QStringLiteral("fixedHeightFraction")).toDouble();
    if (options.contains(QStringLiteral("minHeight")))
        o.minHeight = options.value(QStringLiteral("minHeight")).toDouble();
    o.isScrollControlled = options.value(QStringLiteral("isScrollControlled"), false).toBool();
    o.enableDrag = options.value(QStringLiteral("enableDrag"), true).toBool();
    // The leading :: picks the free function; inside the class the plain name finds this method.
    deliver(::showBottomDialog(RoutePage{content, properties}, title, o), onResult, qjsEngine(this));
}

void BottomSheets::showBottomDialogWithPadding(const QUrl& content, const QVariantMap& properties, const QString& title,
                                               const QVariant& fixedHeight, const QJSValue& onResult)
{
    std::optional<double> h;
    // undefined arrives as an invalid variant and null as a null one; both leave the height unset
    // rather than 0.
    if (fixedHeight.isValid() && !fixedHeight.isNull())
        h = fixedHeight.toDouble();
    deliver(::showBottomDialogWithPadding(RoutePage{content, properties}, title, h), onResult, qjsEngine(this));
}

void BottomSheets::showBottomDialogWithCustom(const QUrl& content, const QVariantMap& properties, const QJSValue& onResult)
{
    deliver(::showBottomDialogWithCustom(RoutePage{content, properties}), onResult, qjsEngine(this));
}
