#pragma once
// `passed` turns true after the first frame drawn once this object is built (the next event-loop
// turn when no window draws). A screen builds what its first frame does not show behind it.
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class FirstFrameGate : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool passed READ passed NOTIFY passedChanged)

public:
    explicit FirstFrameGate(QObject* parent = nullptr);

    bool passed() const { return _passed; }

    void classBegin() override {}
    void componentComplete() override;

Q_SIGNALS:
    void passedChanged();

private:
    bool _passed = false;
};
