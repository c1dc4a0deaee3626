/*
 * Holds the app-wide brightness and the two colour sets, and carries changes out to QML, C++
 * listeners and the platform. A switch enters through updateTheme(), which stores the choice, sets
 * the brightness on the single AppThemeData, queues the value for stream listeners and then calls
 * whichever hooks are installed. Rise/fall recolouring takes another path: both sets are changed
 * in place and the dark set's signal is passed on. Either path, or a screen change, can raise the
 * revision that token maps refresh on. Hooks must be installed before initTheme() if they are to
 * hear the start-up brightness.
 */
#include "common/theme/app_theme_data.h"

#include "common/base/qml_singleton.h"
#include "common/theme/chat_brightness.h"
#include "common/theme/context_theme_extension.h"
#include "common/theme/screen_util.h"
#include "common/theme/text_styles.h"
#include "common/utils/preference_util.h"
#include "platform/core/injection_points.h"

namespace {

ThemePlatformHooks& platformHooks()
{
    static ThemePlatformHooks hooks;
    return hooks;
}

ToolkitThemeData buildToolkitTheme(Brightness brightness)
{
    const AppColors& c = AppThemeData::colorsFor(brightness);
    // QRgb order is alpha, red, green, blue: FF is opaque and 15, 15, 17 give red 21, green 21,
    // blue 23, used in both themes.
    const QColor ink = QColor::fromRgba(0xFF151517);
    const bool dark = brightness == Brightness::dark;
    ToolkitThemeData t;
    t.brightness = brightness;
    t.fontFamily = QString::fromLatin1(kAppFontFamily);
    t.primaryColor = ink;
    t.focusColor = ink;
    t.scaffoldBackgroundColor = c.bgCommonPrimary();
    t.cardColor = c.bgCommonPrimary();
    t.dividerColor = c.inputBackground();
    t.hintColor = c.textSecondary();
    t.indicatorColor = ink;
    t.highlightColor = Qt::transparent;
    t.splashColor = Qt::transparent;
    // Values fill the struct by position, so their order must follow its field order.
    t.appBar = {c.bgCommonPrimary(), 0, c.textPrimary(), c.textPrimary(), 18, dark ? 500 : 700};
    t.tabBar.indicatorColor = ink;
    t.tabBar.indicatorAsWideAsLabel = true;
    t.tabBar.labelColor = c.textPrimary();
    t.tabBar.unselectedLabelColor = c.textTertiary();
    t.tabBar.labelPaddingHorizontal = 15;
    t.tabBar.selectedLabelSize = 15;
    t.tabBar.unselectedLabelSize = 15;
    // Only the dark theme sets separate label style colours; in the light one those fields keep
    // their defaults and labelColor and unselectedLabelColor stand alone.
    if (dark) {
        t.tabBar.selectedLabelStyleColor = c.white78();
        t.tabBar.selectedLabelWeight = 500;
        t.tabBar.unselectedLabelStyleColor = QColor::fromRgba(0xFF808080);
        t.tabBar.unselectedLabelWeight = 500;
        t.bottomNavigationBar = {c.white78(), 1, c.primary(), QColor::fromRgba(0xFF808080), 10};
    } else {
        t.tabBar.selectedLabelWeight = 700;
        t.tabBar.unselectedLabelWeight = 700;
        t.bottomNavigationBar = {c.bgCommonPrimary(), 1, c.textPrimary(), c.blackWhiteA40(), 12};
    }
    t.cursorColor = c.primary();
    return t;
}

} // namespace

// ---- ThemeStream ----------------------------------------------------------------------------------

QMetaObject::Connection ThemeStream::listen(QObject* receiver, std::function<void(Brightness)> fn)
{
    // Queued: a listener hears a value after updateTheme is done, and only values published while
    // it was listening.
    return connect(this, &ThemeStream::published, receiver, [fn = std::move(fn)](Brightness b) { fn(b); },
                   Qt::QueuedConnection);
}

// ---- AppThemeData ---------------------------------------------------------------------------------

AppThemeData::AppThemeData(QObject* parent) : QObject(parent)
{
    connect(&ScreenUtil::instance(), &ScreenUtil::changed, this, &AppThemeData::bumpRevision);
    // The dark set is switched last, so its signal tells the app that both sets are done.
    connect(&darkColors(), &AppColors::changed, this, [this]() {
        Q_EMIT riseFallChanged();
        bumpRevision();
    });
}

AppThemeData& AppThemeData::instance()
{
    static AppThemeData* theme = new AppThemeData(); // lives as long as the process
    return *theme;
}

AppThemeData* AppThemeData::create(QQmlEngine*, QJSEngine*)
{
    return sharedWithQml(instance());
}

AppColors& AppThemeData::lightColors()
{
    // Lives as long as the process; the rise/fall roles start as green-up, never unset, until the
    // stored choice is applied.
    static AppColors* colors = [] {
        auto* c = new AppColorsLight();
        c->changeUpDownColors(true);
        return c;
    }();
    return *colors;
}

AppColors& AppThemeData::darkColors()
{
    // Lives as long as the process; the rise/fall roles start as green-up, never unset, until the
    // stored choice is applied.
    static AppColors* colors = [] {
        auto* c = new AppColorsDark();
        c->changeUpDownColors(true);
        return c;
    }();
    return *colors;
}

const AppColors& AppThemeData::colorsFor(Brightness brightness)
{
    return brightness == Brightness::light ? lightColors() : darkColors();
}

const ToolkitThemeData& AppThemeData::light()
{
    // Built on the first call and then reused, so the colours are those the set held at that
    // moment.
    static const ToolkitThemeData theme = buildToolkitTheme(Brightness::light);
    return theme;
}

const ToolkitThemeData& AppThemeData::dark()
{
    static const ToolkitThemeData theme = buildToolkitTheme(Brightness::dark);
    return theme;
}

SystemUiOverlayStyle AppThemeData::lightSystemOverlay()
{
    return {Qt::transparent, true, Qt::white, true};
}

SystemUiOverlayStyle AppThemeData::darkSystemOverlay()
{
    return {Qt::transparent, false, Qt::black, false};
}

void AppThemeData::changeKlineTypeColor(bool isGreenUp)
{
    // The order matters: the constructor listens to the dark set alone, so with dark first
    // riseFallChanged would reach bindings while the light set still had its old rise/fall
    // colours.
    lightColors().changeUpDownColors(isGreenUp);
    darkColors().changeUpDownColors(isGreenUp);
}

BoxDecorationSpec AppThemeData::getBoxLineRadius6(const QObject* context)
{
    return {1, ContextThemeExtension::themeColors(context).dividerColor(), QColor(), 6};
}

BoxDecorationSpec AppThemeData::getBoxLineRadius10(const QObject* context)
{
    return {1, ContextThemeExtension::themeColors(context).dividerColor(), QColor(), 10};
}

BoxDecorationSpec AppThemeData::getBoxLineRadius10Or50(const QObject* context)
{
    return {0.5, ContextThemeExtension::themeColors(context).dividerColor(), QColor(), 10};
}

BoxDecorationSpec AppThemeData::getBoxFillRadius6(const QObject* context)
{
    return {0, QColor(), ContextThemeExtension::themeColors(context).bg2(), 8};
}

void AppThemeData::setPlatformHooks(ThemePlatformHooks hooks)
{
    // The whole set is replaced, so a hook missing from the new one is dropped even if it was set
    // before.
    platformHooks() = std::move(hooks);
    // The report reads the stored set because the parameter has been moved from.
    InjectionPoints::report(QStringLiteral("AppThemeData::setPlatformHooks"), {{"applySystemOverlay", bool(platformHooks().applySystemOverlay)}, {"setAppThemeMode", bool(platformHooks().setAppThemeMode)}, {"setChatBrightness", bool(platformHooks().setChatBrightness)}});
}

void tellChatBrightness(Brightness brightness)
{
    if (platformHooks().setChatBrightness)
        platformHooks().setChatBrightness(brightness);
}

void AppThemeData::setBrightness(Brightness brightness)
{
    // An unset brightness differs from both values, so the first call counts as a change even for
    // light; a second call with light then emits nothing.
    const bool changed = _brightness != brightness;
    _brightness = brightness;
    if (changed) {
        Q_EMIT themeChanged();
        bumpRevision();
    }
}

AppColors* AppThemeData::currentColors() const
{
    return darkMode() ? &darkColors() : &lightColors();
}

QString AppThemeData::fontFamily() const
{
    return QString::fromLatin1(kAppFontFamily);
}

void AppThemeData::setDarkMode(bool dark)
{
    // Going through updateTheme() rather than setBrightness() also stores the choice and runs the
    // platform hooks.
    updateTheme(dark ? Brightness::dark : Brightness::light);
}

void AppThemeData::setGreenUp(bool isGreenUp)
{
    changeKlineTypeColor(isGreenUp);
}

QString AppThemeData::asset(const QString& path, bool noDark) const
{
    return ContextThemeExtension::asset(nullptr, path, noDark);
}

QColor AppThemeData::color(const QString& role) const
{
    // Looks in the app-wide set; a carrier with its own brightness has no say here.
    return currentColors()->byName(role);
}

void AppThemeData::bumpRevision()
{
    ++_revision;
    Q_EMIT revisionChanged();
}

void AppThemeData::resetForTest()
{
    _appliedOverlay.reset();
    if (_brightness) {
        // Back to unset, not to light, so the next setBrightness() counts as a change whichever
        // value it brings.
        _brightness.reset();
        Q_EMIT themeChanged();
        bumpRevision();
    }
    changeKlineTypeColor(true);
}

// ---- module functions -----------------------------------------------------------------------------

void initTheme()
{
    // Only 0 means dark; a stored 1 or any other number gives light, and updateTheme() then writes
    // it back as 1.
    updateTheme(PreferenceUtil::getCurrentTheme() == 0 ? Brightness::dark : Brightness::light);
}

void updateTheme(Brightness brightness)
{
    AppThemeData& theme = AppThemeData::instance();
    PreferenceUtil::setCurrentTheme(brightness == Brightness::dark ? 0 : 1);
    theme.setBrightness(brightness);
    // Sent even when the brightness is unchanged: two calls in a row with dark raise themeChanged
    // at most once but publish twice.
    Q_EMIT themeStream().published(brightness);

    // Must follow setBrightness(): the overlay is chosen through isDarkMode(), so read earlier it
    // would belong to the previous theme.
    const SystemUiOverlayStyle overlay = themeSystemOverlay();
    theme._appliedOverlay = overlay;
    if (platformHooks().applySystemOverlay)
        platformHooks().applySystemOverlay(overlay);
    if (platformHooks().setAppThemeMode)
        platformHooks().setAppThemeMode(brightness);
    tellChatBrightness(brightness);
}

bool isDarkMode()
{
    return AppThemeData::instance().darkMode();
}

SystemUiOverlayStyle themeSystemOverlay()
{
    return isDarkMode() ? AppThemeData::darkSystemOverlay() : AppThemeData::lightSystemOverlay();
}

ThemeStream& themeStream()
{
    static ThemeStream* stream = new ThemeStream(); // lives as long as the process
    return *stream;
}

void applyStoredRiseFallColors()
{
    // Any stored type other than greenUpRedDown passes false, the opposite of the green-up state
    // both sets start in.
    AppThemeData::changeKlineTypeColor(PreferenceUtil::getKlineColorType() == KlineColorType::greenUpRedDown);
}
