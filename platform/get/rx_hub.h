#pragma once
// The QObject face of an observable value: QML binds to `value` and reacts to `changed`.
#include <QObject>
#include <QVariant>

class RxHub : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value NOTIFY changed)

public:
    using QObject::QObject;
    ~RxHub() override;

    virtual QVariant value() const = 0;

Q_SIGNALS:
    void changed();
};
