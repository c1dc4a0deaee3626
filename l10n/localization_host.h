#pragma once
// Holds the app's current accessor and locale for screens: loads the locale the app asks for,
// keeps the previous accessor until the load completes, and counts revisions so that QML
// bindings read through Lt re-evaluate when the locale or the stored translations change.
#include "l10n/app_locale.h"

#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <memory>

class Lt;
class LocaleController;
class Translations;

class LocalizationHost : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY revisionChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY revisionChanged)

public:
    // Not default-constructible, so that QML takes the app's host through create().
    explicit LocalizationHost(QObject* parent);
    ~LocalizationHost() override;

    /// The app's host (the latest one created that is still alive), or null.
    static LocalizationHost* instance();
    /// The host serving `object`; the app's host for now, as the app has one.
    static LocalizationHost* forObject(const QObject* object);
    static LocalizationHost* create(QQmlEngine* qml, QJSEngine* js);

    /// Resolves `wanted` against the supported locales and loads it. Asking again for the locale
    /// already loaded loads nothing.
    void setLocale(const AppLocale& wanted);
    /// Loads whatever locale the controller holds, now and on every change.
    void follow(LocaleController* controller);
    /// Re-reads texts when the stored over-the-air translations change.
    void watch(Translations* service);

    const Lt* lt() const { return _lt.get(); }
    const AppLocale& locale() const { return _locale; }
    int revision() const { return _revision; }
    QString localeName() const;
    bool ready() const { return _lt != nullptr; }

    /// The text of a key, as its accessor answers.
    Q_INVOKABLE QString text(const QString& key) const;
    /// The message of a key with its arguments in placeholder order.
    Q_INVOKABLE QString message(const QString& key, const QVariantList& args) const;
    /// The text of a key with %1$s, %2$s, ... replaced by the values.
    Q_INVOKABLE QString format(const QString& key, const QStringList& values) const;
    /// The parts of one line joined as `ltWords` joins them.
    Q_INVOKABLE QString words(const QStringList& parts) const;

Q_SIGNALS:
    void revisionChanged();

private:
    void bump();

    std::shared_ptr<const Lt> _lt;
    AppLocale _locale;
    bool _hasLocale = false;
    int _revision = 0;
    QPointer<Translations> _watched;
};
