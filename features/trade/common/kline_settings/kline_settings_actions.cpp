/*
 * Opens the chart's settings screens, built from QML files under one resource folder or reached by
 * route name. A key from the settings list goes through routerSettingItem, which tries the special
 * keys before a table of routes. The colour picker hands its result back through a script callback
 * once its dialog closes. The code keeps no settings state of its own.
 */
#include "features/trade/common/kline_settings/kline_settings_actions.h"

#include "common/base/error_zone.h"
#include "common/utils/navigation.h"
#include "common/widgets/alert.h"
#include "common/widgets/dialog/bottom_sheets.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/kline_settings/kline_indicator_params.h"
#include "features/trade/common/utils/kline_prefs.h"
#include "l10n/lt_runtime.h"
#include "platform/router/router.h"

#include <QPointer>

namespace {

QUrl qml(const QString& path)
{
    // The prefix ends in a slash, so path must not start with one.
    return QUrl(QStringLiteral("qrc:/App/features/trade/kline/") + path);
}

const QHash<QString, QString>& indicatorRoutes()
{
    // Built once, on first use. Keys match case-sensitively: "stochRsi" finds its page, "stochrsi"
    // does not. ma and ema are absent because routerSettingItem handles them before this lookup.
    static const QHash<QString, QString> routes{{"boll", "/kline/settings/boll"}, {"sar", "/kline/settings/sar"},
                                                {"macd", "/kline/settings/macd"}, {"kdj", "/kline/settings/kdj"},
                                                {"rsi", "/kline/settings/rsi"},   {"wr", "/kline/settings/wr"},
                                                {"obv", "/kline/settings/obv"},   {"stochRsi", "/kline/settings/stoch-rsi"}};
    return routes;
}

} // namespace

void KlineSettingsActions::showChartSettingDialog(bool isSpot)
{
    AppBottomSheetSettings settings;
    settings.backgroundColor = Qt::transparent;
    AppErrorZone::run(showAppBottomSheet(RoutePage{qml(QStringLiteral("pages/dialogs/ChartSettingDialog.qml")), {{"isSpot", isSpot}}}, settings));
}

void KlineSettingsActions::showFullScreenSettingDialog(bool isSpot)
{
    Router::instance().dialog(RoutePage{qml(QStringLiteral("widgets/KlineFullscreenChartSettingWidget.qml")), {{"isSpot", isSpot}}});
}

void KlineSettingsActions::openIndicatorSettings()
{
    Router::instance().closeBottomSheet();
    Router::instance().to(RoutePage{qml(QStringLiteral("pages/IndicatorSettings.qml")), {}}, QStringLiteral("/kline/settings/indicators"));
}

void KlineSettingsActions::openChartsSetting()
{
    Router::instance().closeBottomSheet();
    Router::instance().to(RoutePage{qml(QStringLiteral("pages/charts/ChartsSetting.qml")), {}}, QStringLiteral("/kline/settings/charts"));
}

bool KlineSettingsActions::routerSettingItem(const QString& key)
{
    // True means that something was asked to open; the result of opening it is neither awaited nor
    // reported.
    Router& router = Router::instance();
    if (key == QLatin1String("land")) {
        Navigation::open(QStringLiteral("/kline/settings/land"));
        return true;
    }
    if (key == QLatin1String("cross_hair") || key == QLatin1String("scale")) {
        showCrossScaleDialog(key);
        return true;
    }
    if (key == QLatin1String("ma") || key == QLatin1String("ema")) {
        // MA and EMA share one page and are told apart by the upper-cased name: key "ema" opens it
        // with indicatorName "EMA".
        AppErrorZone::run(router.to(RoutePage{qml(QStringLiteral("pages/line/MaEmaPage.qml")), {{"indicatorName", key.toUpper()}}},
                  QStringLiteral("/kline/settings/ma-ema")));
        return true;
    }
    // Both calls return the same static hash by reference, so the iterator and end() belong to one
    // container. Returning the hash by value would make the comparison invalid.
    const auto it = indicatorRoutes().find(key);
    if (it == indicatorRoutes().end())
        return false;
    Navigation::open(*it);
    return true;
}

void KlineSettingsActions::showCrossScaleDialog(const QString& type)
{
    AppBottomSheetSettings settings;
    settings.isScrollControlled = true;
    // Any type other than "cross_hair" opens the scale dialog.
    const bool cross = type == QLatin1String("cross_hair");
    AppErrorZone::run(showAppBottomSheet(RoutePage{qml(cross ? QStringLiteral("pages/dialogs/CrossSummaryDialog.qml")
                                           : QStringLiteral("pages/dialogs/ScaleStyleDialog.qml")),
                                 {}},
                       settings));
}

namespace {

// The parameters are taken by value because the coroutine must own them: the caller has returned
// by the time the dialog closes and the rest runs.
QCoro::Task<> pickColour(RoutePage page, QJSValue callback)
{
    const QVariant picked = co_await Router::instance().dialog(page);
    // An invalid or null result leaves the callback uncalled. The colour goes out as a double
    // because a value such as 4294952019 does not fit a signed 32-bit int.
    if (picked.isValid() && !picked.isNull() && callback.isCallable())
        callback.call(QJSValueList{QJSValue(picked.toDouble())});
}

} // namespace

void KlineSettingsActions::showColorSelectDialog(qint64 currentColor, double top, const QJSValue& onPicked)
{
    RoutePage page{qml(QStringLiteral("pages/dialogs/ColorSelectDialog.qml")), {}};
    page.properties.insert(QStringLiteral("currentColor"), currentColor);
    // A negative top is passed on unchanged, so the dialog itself has to deal with an unknown
    // position.
    page.properties.insert(QStringLiteral("swatchTop"), top);
    AppErrorZone::run(pickColour(std::move(page), onPicked));
}

void KlineSettingsActions::showKlineTipDialog(const QString& content, const QString& title)
{
    Router::instance().dialog(RoutePage{qml(QStringLiteral("pages/dialogs/KlineTipBasic.qml")),
                                        {{"title", title}, {"content", content}}});
}

void KlineSettingsActions::showExplanation(const QString& title, const QString& content, bool twoButtons)
{
    if (!twoButtons) {
        // The one-button explanation is the app's basic alert, which a tap outside also closes.
        AlertOptions a;
        a.title = title;
        a.content = content;
        a.dismissible = true;
        AppErrorZone::run(showBasicDialog(LtRuntime::textByKey(QStringLiteral("ok")), a));
        return;
    }
    OkDialogOptions o;
    o.title = title;
    o.content = content;
    o.twoButtons = true;
    o.okText = LtRuntime::textByKey(QStringLiteral("ok"));
    AppErrorZone::run(showOkDialog(nullptr, o));
}

QVariantList KlineSettingsActions::palette()
{
    QVariantList out;
    // The palette is the colours of the default MA/EMA lines, in their order, so changing those
    // defaults changes the picker too.
    for (const ProxyData& d : DefaultKlineData::getDefaultMaEmaData())
        out << qint64(d.color);
    return out;
}

void KlineSettingsActions::storeChartHeight(double height)
{
    // Writes the preference alone and emits no changed(), so bindings on the state's chartHeight
    // do not move, unlike with updateChartHeight.
    KlinePrefs::setChartHeight(height);
}
