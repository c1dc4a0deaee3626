#pragma once
// The theme seen from a place in the item tree. An AppThemeWidget above an item carries the
// brightness its subtree is drawn with; the root places one bound to the app's brightness, and a
// page may place one with a fixed brightness to force that set for its content. With no carrier
// above, the light set applies.
#include "common/theme/app_colors.h"
#include "common/theme/text_styles.h"

#include <QQuickItem>

class DesignTextStyles;

/// The theme data carried down the tree.
struct RavuThemeData
{
    Brightness brightness = Brightness::light;

    /// The light or the dark colour set.
    AppColors& colors() const;
};

/// A small value holding a brightness; brand() is that set's brand colour.
struct AppColorTokensSnapshot
{
    Brightness brightness = Brightness::light;

    const AppColors& _colors() const;
    QColor brand() const { return _colors().brand(); }
};

/// The carrier of one RavuThemeData for the items below it.
class AppThemeWidget : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY themeDataChanged)
    Q_PROPERTY(AppColors* colors READ colors NOTIFY themeDataChanged)

public:
    explicit AppThemeWidget(QQuickItem* parent = nullptr);

    RavuThemeData data() const { return _data; }
    void setData(RavuThemeData data);
    bool dark() const { return _data.brightness == Brightness::dark; }
    void setDark(bool dark);
    AppColors* colors() const { return &_data.colors(); }

    /// The carrier nearest above object (its visual parents first, then its object parents).
    static AppThemeWidget* of(const QObject* object);

Q_SIGNALS:
    /// Every new data notifies, even with the same brightness.
    void themeDataChanged();

private:
    RavuThemeData _data;
};

class ContextThemeExtension
{
public:
    static RavuThemeData _themeData(const QObject* context);
    static AppColors& themeColors(const QObject* context);
    static Brightness brightness(const QObject* context);
    static AppColorTokensSnapshot appColorTokens(const QObject* context);
    static const TextStyles& textStyles(const QObject* context);
    static DesignTextStyles designTextStyles(const QObject* context);
    /// The path as is when noDark or in light; in dark, the first "." becomes "_dark." unless the
    /// path already holds "_dark.". Follows the app-wide brightness, not the carrier's.
    static QString asset(const QObject* context, const QString& path, bool noDark = false);
};
