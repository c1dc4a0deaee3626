#pragma once
// The app's theme: the two colour sets, the current brightness and how a change of it travels.
//
// updateTheme stores the choice, sets the brightness, publishes it on themeStream (listeners get it
// after the call returns), applies the status-bar style and switches the app shell and the chat UI
// kit. QML reads AppThemeData.colors.<role>; every binding re-evaluates when the theme or the
// rise/fall choice changes.
#include "common/theme/app_colors.h"

#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <functional>
#include <optional>

/// The system status-bar and navigation-bar look.
struct SystemUiOverlayStyle
{
    QColor statusBarColor;
    bool statusBarDarkContent = true; ///< dark icons and text on the status bar
    QColor systemNavigationBarColor;
    bool navigationBarDarkIcons = true;

    bool operator==(const SystemUiOverlayStyle&) const = default;
};

/// The toolkit's theme for one brightness, built from the matching colour set.
struct ToolkitThemeData
{
    struct AppBar
    {
        QColor background;
        double elevation = 0;
        QColor iconColor;
        QColor titleColor;
        double titleSize = 0;
        int titleWeight = 0;
    };
    struct TabBar
    {
        QColor indicatorColor;
        bool indicatorAsWideAsLabel = true;
        QColor labelColor;
        QColor unselectedLabelColor;
        double labelPaddingHorizontal = 0;
        std::optional<QColor> selectedLabelStyleColor;
        double selectedLabelSize = 0;
        int selectedLabelWeight = 0;
        std::optional<QColor> unselectedLabelStyleColor;
        double unselectedLabelSize = 0;
        int unselectedLabelWeight = 0;
    };
    struct BottomNavigationBar
    {
        QColor background;
        double elevation = 0;
        QColor selectedItemColor;
        QColor unselectedItemColor;
        double labelSize = 0;
    };

    Brightness brightness = Brightness::light;
    QString fontFamily;
    QColor primaryColor;
    QColor focusColor;
    QColor scaffoldBackgroundColor;
    QColor cardColor;
    QColor dividerColor;
    QColor hintColor;
    QColor indicatorColor;
    QColor highlightColor;
    QColor splashColor;
    AppBar appBar;
    TabBar tabBar;
    BottomNavigationBar bottomNavigationBar;
    QColor cursorColor;
};

/// A box's look: border (width 0 = none), fill (invalid = none) and corner radius.
struct BoxDecorationSpec
{
    double borderWidth = 0;
    QColor borderColor;
    QColor fillColor;
    double radius = 0;

    bool operator==(const BoxDecorationSpec&) const = default;
};

/// What updateTheme asks of the platform after the brightness is set. Absent hooks do nothing.
struct ThemePlatformHooks
{
    std::function<void(const SystemUiOverlayStyle&)> applySystemOverlay;
    std::function<void(Brightness)> setAppThemeMode;
    std::function<void(Brightness)> setChatBrightness;
};

/// A broadcast of brightness values that keeps no last value.
class ThemeStream : public QObject
{
    Q_OBJECT

public:
    /// fn receives every brightness published after this call, each after the publishing call has
    /// returned. The subscription ends with receiver.
    QMetaObject::Connection listen(QObject* receiver, std::function<void(Brightness)> fn);

Q_SIGNALS:
    void published(Brightness brightness);
};

class AppThemeData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(AppColors* colors READ currentColors NOTIFY themeChanged)
    Q_PROPERTY(AppColors* lightColors READ lightColorsObject CONSTANT)
    Q_PROPERTY(AppColors* darkColors READ darkColorsObject CONSTANT)
    Q_PROPERTY(bool isDarkMode READ darkMode NOTIFY themeChanged)
    Q_PROPERTY(bool isGreenUp READ greenUp NOTIFY riseFallChanged)
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)

public:
    static AppThemeData& instance();
    /// Every engine shares the one theme; none may delete it.
    static AppThemeData* create(QQmlEngine*, QJSEngine*);

    static AppColors& lightColors();
    static AppColors& darkColors();
    static const AppColors& colorsFor(Brightness brightness);
    static const ToolkitThemeData& light();
    static const ToolkitThemeData& dark();
    static SystemUiOverlayStyle lightSystemOverlay();
    static SystemUiOverlayStyle darkSystemOverlay();

    /// Applies the rise/fall choice to both sets (green up when true).
    static void changeKlineTypeColor(bool isGreenUp);

    static BoxDecorationSpec getBoxLineRadius6(const QObject* context);
    static BoxDecorationSpec getBoxLineRadius10(const QObject* context);
    static BoxDecorationSpec getBoxLineRadius10Or50(const QObject* context);
    /// Filled with bg2; the corners are rounded by 8.
    static BoxDecorationSpec getBoxFillRadius6(const QObject* context);

    static void setPlatformHooks(ThemePlatformHooks hooks);

    /// The current brightness; nothing before initTheme.
    std::optional<Brightness> brightness() const { return _brightness; }
    void setBrightness(Brightness brightness);
    AppColors* currentColors() const;
    bool darkMode() const { return _brightness == Brightness::dark; }
    bool greenUp() const { return lightColors().isGreenUp(); }
    /// Grows on every change that restyles texts: theme, rise/fall, screen scale.
    int revision() const { return _revision; }
    QString fontFamily() const;
    AppColors* lightColorsObject() const { return &lightColors(); }
    AppColors* darkColorsObject() const { return &darkColors(); }

    /// From QML: the same as updateTheme.
    Q_INVOKABLE void setDarkMode(bool dark);
    /// From QML: the rise/fall choice, as changeKlineTypeColor.
    Q_INVOKABLE void setGreenUp(bool isGreenUp);
    /// The theme-dependent path of an image asset (see ContextThemeExtension::asset).
    Q_INVOKABLE QString asset(const QString& path, bool noDark = false) const;
    /// The current set's colour of a role by name; invalid for an unknown role.
    Q_INVOKABLE QColor color(const QString& role) const;

    /// What the last updateTheme applied; for the window and the tests.
    std::optional<SystemUiOverlayStyle> appliedSystemOverlay() const { return _appliedOverlay; }

    /// Tests: back to the state before initTheme, green up.
    void resetForTest();

Q_SIGNALS:
    void themeChanged();
    void riseFallChanged();
    void revisionChanged();

private:
    friend void updateTheme(Brightness brightness);
    explicit AppThemeData(QObject* parent = nullptr);
    void bumpRevision();

    std::optional<Brightness> _brightness;
    std::optional<SystemUiOverlayStyle> _appliedOverlay;
    int _revision = 0;
};

/// Reads the stored choice (0 = dark, anything else = light) and applies it. Call once at start,
/// after the key-value store is open.
void initTheme();
/// Switches the whole app to the brightness.
void updateTheme(Brightness brightness);
/// Whether the current brightness is dark (false before initTheme).
bool isDarkMode();
/// The status-bar style of the current brightness.
SystemUiOverlayStyle themeSystemOverlay();
/// The brightness of every later updateTheme.
ThemeStream& themeStream();
/// Applies the stored rise/fall choice ("greenUpRedDown" by default) to both colour sets.
void applyStoredRiseFallColors();
