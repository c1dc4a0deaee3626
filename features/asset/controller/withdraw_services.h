#pragma once
// What the withdrawal and address-book screens reach from QML: their controllers, registered in
// the service locator for as long as their page lives, found there by the sheets and pickers.
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class WithdrawServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit WithdrawServices(QObject* parent = nullptr) : QObject(parent) {}

    /// The form of the generation, registered for the page (the registered one when there is one).
    Q_INVOKABLE QObject* form(bool v2, const QVariant& arguments);
    /// Removes the form registered by the page.
    Q_INVOKABLE void releaseForm(QObject* form);
    /// A page controller made for the page and owned by it: "networkPicker", "selectType",
    /// "selectCurrency", "result", "passkey", "addressBook", "addAddress", "addressCurrency".
    Q_INVOKABLE QObject* make(const QString& kind, QObject* page, const QVariant& arguments, const QVariantMap& parameters = {});
    Q_INVOKABLE void release(const QString& kind, QObject* controller);
};
