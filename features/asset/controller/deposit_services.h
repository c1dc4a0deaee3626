#pragma once
// What the deposit screens reach from QML: the shared deposit controller and the payment-method
// sheet's controller.
#include <QObject>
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
};
