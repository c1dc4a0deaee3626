#pragma once
// The choices of the order lists' side filter: All, Buy and Sell, in this order.
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

struct DirectionItem
{
    Q_GADGET
    Q_PROPERTY(int side MEMBER side)
    Q_PROPERTY(QString title MEMBER title)

public:
    /// -1 for All (no side), 0 buy, 1 sell.
    int side = -1;
    QString title;
};

class DirectionData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The three choices with their labels in the current language.
    static QList<DirectionItem> itemList();
    Q_INVOKABLE QVariantList items() const;
};
