#pragma once
// What the card screens reach from QML: each page's controller, made for its page and owned by it
// (the controllers carry no QML registration of their own).
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class VisaServices : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit VisaServices(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE QObject* fundFlow(QObject* page) const;
    /// The fund records host's controller, registered while its page lives (one already there is used).
    Q_INVOKABLE QObject* fundTab(QObject* page) const;
    Q_INVOKABLE QObject* flowDetails(QObject* page, const QVariant& arguments) const;
    Q_INVOKABLE QObject* fundDetails(QObject* page, const QVariant& arguments) const;
    Q_INVOKABLE QObject* profile(QObject* page) const;
    Q_INVOKABLE QObject* manageCard(QObject* page, const QVariant& arguments) const;
    Q_INVOKABLE QObject* submissionSuccess(QObject* page, const QVariant& arguments) const;
    /// The cardholder form's controller; it closes (posting 218) with the page.
    Q_INVOKABLE QObject* cardholderInfo(QObject* page, const QVariant& arguments) const;
    /// The light or dark picture of the management switch.
    Q_INVOKABLE QString freezeSwitchImage(bool frozen, bool dark) const;
};
