/*
 * Gives QML objects the colours and text styles of the theme in force at their place in the tree.
 * An attached object walks up to the nearest carrier, or borrows the answer of an ancestor that
 * has already resolved, and watches what it passed so that it can resolve again. Its getters then
 * pick the light or dark set from that carrier's brightness, or from the app-wide one. Text styles
 * come from two shared token maps, refreshed whenever AppThemeData raises its revision.
 */
#include "common/theme/app_theme.h"

#include "common/theme/app_theme_data.h"
#include "common/theme/context_theme_extension.h"
#include "common/theme/design_text_styles.h"

#include <QLoggingCategory>
#include <QQmlEngine>
#include <QQuickItem>

Q_LOGGING_CATEGORY(lcThemeTokens, "ravu.theme.tokens")

DesignTokenMap* DesignTokenMap::of(Brightness brightness)
{
    // Owned by the app-wide theme, which lives as long as the process.
    static DesignTokenMap* light = new DesignTokenMap(Brightness::light, &AppThemeData::instance());
    static DesignTokenMap* dark = new DesignTokenMap(Brightness::dark, &AppThemeData::instance());
    return brightness == Brightness::light ? light : dark;
}

DesignTokenMap::DesignTokenMap(Brightness brightness, QObject* parent)
    : QQmlPropertyMap(parent), _brightness(brightness)
{
    // of() keeps handing out the same two pointers, so QML's garbage collector must never delete a
    // map.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    refresh();
    connect(&AppThemeData::instance(), &AppThemeData::revisionChanged, this, &DesignTokenMap::refresh);
}

void DesignTokenMap::refresh()
{
    const AppColors& colors = AppThemeData::colorsFor(_brightness);
    for (const QString& token : DesignTextStyles::tokenNames()) {
        const TextStyle style = *DesignTextStyles::tokenStyle(token, colors);
        const QVariant value = QVariant::fromValue(style);
        // Tokens whose style is unchanged are skipped, so their bindings are not evaluated again.
        if (this->value(token) != value)
            insert(token, value);
    }
}

AppThemeAttached::AppThemeAttached(QObject* attachee) : QObject(attachee), _attachee(attachee)
{
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
    resolve();
}

namespace {
QObject* parentOf(QObject* o)
{
    if (auto* item = qobject_cast<QQuickItem*>(o); item && item->parentItem())
        return item->parentItem();
    return o->parent();
}
} // namespace

void AppThemeAttached::resolve(bool notify)
{
    // Connections from the last walk go first; otherwise each move in the tree would add another
    // set and changed() would fire several times.
    for (const auto& c : std::as_const(_watch))
        disconnect(c);
    _watch.clear();

    AppThemeWidget* found = nullptr;
    bool upstreamFound = false;
    for (QObject* o = _attachee; o;) {
        // Each item passed is watched, the attachee included, since a new parent at any level can
        // lead to another carrier.
        if (auto* item = qobject_cast<QQuickItem*>(o))
            _watch << connect(item, &QQuickItem::parentChanged, this, &AppThemeAttached::onParentChanged);
        QObject* next = parentOf(o);
        if (!next)
            break;
        if (auto* carrier = qobject_cast<AppThemeWidget*>(next)) {
            found = carrier;
            break;
        }
        // An ancestor that already resolved stands for the rest of the way up: whatever changes
        // for it (its carrier, or its carrier's data) changes for this one too.
        if (auto* upstream = qobject_cast<AppThemeAttached*>(qmlAttachedPropertiesObject<AppTheme>(next, false))) {
            // Notify is forced because the ancestor's carrier may be the same object with new
            // data, which the comparison below would take for no change.
            _watch << connect(upstream, &AppThemeAttached::changed, this, [this] { resolve(true); });
            found = upstream->carrier();
            upstreamFound = true;
            break;
        }
        o = next;
    }
    if (found && !upstreamFound)
        _watch << connect(found, &AppThemeWidget::themeDataChanged, this, &AppThemeAttached::changed);
    else if (!upstreamFound) // no carrier above: the app-wide brightness applies
        _watch << connect(&AppThemeData::instance(), &AppThemeData::themeChanged, this, &AppThemeAttached::changed);

    // A carrier destroyed since the last walk leaves _carrier null, which alone would equal a null
    // result. _hasCarrier still being true makes same false, so changed() goes out and bindings
    // drop to the app-wide brightness.
    const bool same = _hasCarrier == (found != nullptr) && _carrier == found;
    _carrier = found;
    _hasCarrier = found != nullptr;
    if (!same || notify)
        Q_EMIT changed();
}

void AppThemeAttached::onParentChanged(QObject* newParent)
{
    // An item taken out of the tree is about to be deleted or placed again; placing it again
    // resolves. Walking up now could reach ancestors that are being destroyed.
    if (newParent)
        resolve();
}

Brightness AppThemeAttached::brightness() const
{
    // The QPointer reads null once the carrier is deleted, so this falls through to the app-wide
    // brightness rather than reading a dead object.
    if (_carrier)
        return _carrier->data().brightness;
    return AppThemeData::instance().darkMode() ? Brightness::dark : Brightness::light;
}

AppColors* AppThemeAttached::colors() const
{
    return brightness() == Brightness::light ? &AppThemeData::lightColors() : &AppThemeData::darkColors();
}

QQmlPropertyMap* AppThemeAttached::styles() const
{
    return DesignTokenMap::of(brightness());
}

QString AppThemeAttached::fontFamily() const
{
    return AppThemeData::instance().fontFamily();
}

TextStyle AppThemeAttached::style(const QString& token) const
{
    if (auto s = DesignTextStyles::tokenStyle(token, AppThemeData::colorsFor(brightness())))
        return *s;
    qCWarning(lcThemeTokens) << "unknown text token" << token;
    return TextStyles::instance().regular(AppThemeData::colorsFor(brightness()).textPrimary());
}

AppThemeAttached* AppTheme::qmlAttachedProperties(QObject* object)
{
    return new AppThemeAttached(object);
}
