#pragma once
// App-wide state of the earn products; registered by the initial binding.
#include <QJsonObject>
#include <QList>
#include <QObject>

class FinanceService : public QObject
{
    Q_OBJECT

public:
    explicit FinanceService(QObject* parent = nullptr) : QObject(parent) {}

    QList<QJsonObject> coinList;
    QJsonObject product;
    int pageSize = 5;
};
