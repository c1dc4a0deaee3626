/*
 * Finds the brightness that applies at a place in the item tree and turns it into colours and text
 * styles. The context lookups go through _themeData, which tries the context itself, then the
 * carriers above it, then falls back to light. textStyles and asset take a context too but don't
 * read it.
 */
#include "common/theme/context_theme_extension.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/design_text_styles.h"

AppColors& RavuThemeData::colors() const
{
    return brightness == Brightness::light ? AppThemeData::lightColors() : AppThemeData::darkColors();
}

const AppColors& AppColorTokensSnapshot::_colors() const
{
    return AppThemeData::colorsFor(brightness);
}

AppThemeWidget::AppThemeWidget(QQuickItem* parent) : QQuickItem(parent) {}

void AppThemeWidget::setData(RavuThemeData data)
{
    // Stored before the signal, so a handler that reads colors or dark already gets the new set.
    _data = data;
    Q_EMIT themeDataChanged();
}

void AppThemeWidget::setDark(bool dark)
{
    setData(RavuThemeData{dark ? Brightness::dark : Brightness::light});
}

AppThemeWidget* AppThemeWidget::of(const QObject* object)
{
    for (const QObject* o = object; o;) {
        // The start object is skipped even when it is a carrier, which is why _themeData tests the
        // context itself first. A null object never enters the loop and gives nullptr.
        if (auto* w = qobject_cast<AppThemeWidget*>(const_cast<QObject*>(o)); w && o != object)
            return w;
        const auto* item = qobject_cast<const QQuickItem*>(o);
        const QObject* next = item && item->parentItem() ? item->parentItem() : o->parent();
        o = next;
    }
    return nullptr;
}

RavuThemeData ContextThemeExtension::_themeData(const QObject* context)
{
    if (auto* carrier = qobject_cast<const AppThemeWidget*>(context))
        return carrier->data();
    if (AppThemeWidget* carrier = AppThemeWidget::of(context))
        return carrier->data();
    return RavuThemeData{Brightness::light};
}

AppColors& ContextThemeExtension::themeColors(const QObject* context)
{
    return _themeData(context).colors();
}

Brightness ContextThemeExtension::brightness(const QObject* context)
{
    return _themeData(context).brightness;
}

AppColorTokensSnapshot ContextThemeExtension::appColorTokens(const QObject* context)
{
    return AppColorTokensSnapshot{_themeData(context).brightness};
}

const TextStyles& ContextThemeExtension::textStyles(const QObject*)
{
    return TextStyles::instance();
}

DesignTextStyles ContextThemeExtension::designTextStyles(const QObject* context)
{
    return DesignTextStyles(context);
}

QString ContextThemeExtension::asset(const QObject*, const QString& path, bool noDark)
{
    if (noDark || !isDarkMode() || path.contains(QStringLiteral("_dark.")))
        return path;
    // "icons/coin.png" becomes "icons/coin_dark.png"; a path with no dot comes back unchanged.
    QString out = path;
    const qsizetype dot = out.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        out.replace(dot, 1, QStringLiteral("_dark."));
    return out;
}
