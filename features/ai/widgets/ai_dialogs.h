#pragma once
// What the AI screens' QML asks of the app's dialogs: the explanation of a term.
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AiDialogs : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit AiDialogs(QObject* parent = nullptr) : QObject(parent) {}
    /// The standard dialog with the term as title, its explanation and "OK".
    Q_INVOKABLE void explain(const QString& title, const QString& content);
    /// The boost and 360-day sheets' texts for the order record they are given (its JSON form).
    Q_INVOKABLE QVariantMap boostTexts(const QVariantMap& orderInfo) const;
    Q_INVOKABLE QVariantMap redeem360Texts(const QVariantMap& orderInfo) const;
    /// The product picker's rows for an order of product curId whose target is upgradeId.
    Q_INVOKABLE QVariantList strategyRows(const QString& curId, const QString& upgradeId, const QVariantList& products) const;
};
