#pragma once
// The AI tab of the assets page at its least, until the AI holdings screens land: the
// strategy-upgrade prompt, shown while an order in custody may move to a higher strategy, which
// opens the strategy boost page, and the entry to ending the custody of AI Daily orders.
#include "features/ai/models/ai_records.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

class AiAssetController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int loadState READ loadState NOTIFY changed)
    Q_PROPERTY(bool hasUpgradeableOrder READ hasUpgradeableOrder NOTIFY changed)
    Q_PROPERTY(bool hasDailyOrder READ hasDailyOrder NOTIFY changed)

public:
    explicit AiAssetController(QObject* parent = nullptr);
    ~AiAssetController() override;

    /// 0 loading, 1 something to offer, 2 nothing (no order in custody), 3 the summary failed.
    int loadState() const { return _loadState; }
    bool hasUpgradeableOrder() const { return _hasUpgradeableOrder; }
    bool hasDailyOrder() const { return _hasDailyOrder; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void openStrategyBoost();
    Q_INVOKABLE void openEndDelegation();
    QCoro::Task<> load();

Q_SIGNALS:
    void changed();

private:
    int _loadState = 0;
    bool _hasUpgradeableOrder = false;
    bool _hasDailyOrder = false;
    bool _loading = false;
};
