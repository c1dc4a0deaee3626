#pragma once
// What the deposit and purchase screens reach from QML: the shared deposit controller and the
// openers of the sheets.
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class DepositServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit DepositServices(QObject* parent = nullptr) : QObject(parent) {}

    /// The registered deposit controller (made when none is).
    Q_INVOKABLE QObject* deposit() const;
    Q_INVOKABLE QObject* otcPaymentMethod() const;
    /// The purchase screens' controllers, owned by their page.
    Q_INVOKABLE QObject* otcSelectCrypto(QObject* page, const QVariant& arguments) const;
    Q_INVOKABLE QObject* otcOrderList(QObject* page) const;
    Q_INVOKABLE QObject* otcPaymentResult(QObject* page, const QVariant& arguments) const;
    /// The detail page's rows for an order given as its JSON map.
    Q_INVOKABLE QVariantMap otcOrderDisplay(const QVariant& order) const;
};
