#include "common/widgets/app_bars.h"

#include <QUrl>
#include <QUrlQuery>
#include <cmath>

AppBars* AppBars::create(QQmlEngine*, QJSEngine* js)
{
    static AppBars* shared = new AppBars(); // lives as long as the process
    js->setObjectOwnership(shared, QJSEngine::CppOwnership);
    return shared;
}

double AppBars::commonAppBarHeight(double statusBarHeight, double toolbarHeight, bool showBottomLine,
                                   double bottomLineWidth, double devicePixelRatio)
{
    const double dpr = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const double h = statusBarHeight + toolbarHeight + (showBottomLine ? bottomLineWidth : 0);
    return std::round(h * dpr) / dpr;
}

std::optional<bool> AppBars::_parseShowAppBarFromUrl(const std::optional<QString>& value)
{
    if (!value || value->isEmpty())
        return std::nullopt;
    const QString v = value->toLower();
    return !(v == QStringLiteral("0") || v == QStringLiteral("false") || v == QStringLiteral("no"));
}

bool AppBars::showAppBarForWebPage(const QVariant& argument, const QString& url)
{
    if (argument.typeId() == QMetaType::Bool)
        return argument.toBool();
    const QUrlQuery query(QUrl(url).query());
    std::optional<QString> value;
    if (query.hasQueryItem(QStringLiteral("showAppBar")))
        value = query.queryItemValue(QStringLiteral("showAppBar"), QUrl::FullyDecoded);
    return _parseShowAppBarFromUrl(value).value_or(true);
}
