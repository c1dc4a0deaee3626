#pragma once
// The sheet that explains the chart price input, opened from the spot preferences.
#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Opens the sheet titled "Click the K-line to input the price"; completes when it closes.
QCoro::Task<> showSpotKlineAddPriceDialog();

class SpotKlineAddPrice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE void showDialog();
};
