#pragma once
// What the purchase screens reach from QML: their controllers, owned by their page, and the rows of
// an order's detail page.
#include <QObject>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class OtcServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OtcServices(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QObject* selectCrypto(QObject* page, const QVariant& arguments) const;
    /// The fund records page's purchase-tab list while that page is open, else one for page.
    Q_INVOKABLE QObject* orderList(QObject* page) const;
    Q_INVOKABLE QObject* paymentResult(QObject* page, const QVariant& arguments) const;
    /// The detail page's rows for an order given as its JSON map.
    Q_INVOKABLE QVariantMap orderDisplay(const QVariant& order) const;
};
