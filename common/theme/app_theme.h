#pragma once
// The theme as QML reads it: AppTheme.colors.textPrimary, AppTheme.styles.regular14textPrimary,
// AppTheme.isDarkMode. The attached object resolves to the nearest AppThemeWidget above its item
// (visual parents first, then object parents) and follows it: a page that places a carrier with a
// fixed brightness forces that set for its subtree. With no carrier above, it follows the app-wide
// brightness, as the root carrier does.
#include "common/theme/app_colors.h"
#include "common/theme/context_theme_extension.h"
#include "common/theme/text_styles.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

/// The 190 design tokens of one brightness as QML properties; refreshed when the theme's revision
/// grows (rise/fall choice, screen scale), so bindings on a token follow those changes.
class DesignTokenMap : public QQmlPropertyMap
{
    Q_OBJECT

public:
    static DesignTokenMap* of(Brightness brightness);

private:
    explicit DesignTokenMap(Brightness brightness, QObject* parent);
    void refresh();
    Brightness _brightness;
};

class AppThemeAttached : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(AppColors* colors READ colors NOTIFY changed)
    Q_PROPERTY(QQmlPropertyMap* styles READ styles NOTIFY changed)
    Q_PROPERTY(bool isDarkMode READ isDarkMode NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ fontFamily CONSTANT)
    Q_PROPERTY(AppThemeWidget* carrier READ carrier NOTIFY changed)

public:
    explicit AppThemeAttached(QObject* attachee);

    Brightness brightness() const;
    AppColors* colors() const;
    QQmlPropertyMap* styles() const;
    bool isDarkMode() const { return brightness() == Brightness::dark; }
    QString fontFamily() const;
    /// The carrier in force; null when the app-wide brightness applies.
    AppThemeWidget* carrier() const { return _carrier; }

    /// A token in this carrier's set; an unknown name gives the regular 14 style in textPrimary and
    /// a console warning. Bindings that need to follow changes read styles instead.
    Q_INVOKABLE TextStyle style(const QString& token) const;

Q_SIGNALS:
    void changed();

private:
    /// Finds the carrier again; notify: emit changed even when it is the same one.
    void resolve(bool notify = false);
    void onParentChanged(QObject* newParent);

    QObject* _attachee;
    QPointer<AppThemeWidget> _carrier;
    bool _hasCarrier = false;
    QList<QMetaObject::Connection> _watch;
};

/// Attaching type only: AppTheme.<property> in any QML object.
class AppTheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("AppTheme is an attached property")
    QML_ATTACHED(AppThemeAttached)

public:
    static AppThemeAttached* qmlAttachedProperties(QObject* object);
};
