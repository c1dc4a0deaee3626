#pragma once
// The account screens' input rules, for QML bindings.
#include <QJSEngine>
#include <QObject>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AccountRules : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static AccountRules* create(QQmlEngine*, QJSEngine*) { return new AccountRules(); }

    Q_INVOKABLE static bool isValidPassword(const QString& text);
    Q_INVOKABLE static bool isValidEmail(const QString& text);
    Q_INVOKABLE static bool isValidMobile(const QString& text);
    /// {"hasValidLength", "hasUppercase", "hasLowercase", "hasNumber", "isValid"}.
    Q_INVOKABLE static QVariantMap passwordStrength(const QString& text);
};
