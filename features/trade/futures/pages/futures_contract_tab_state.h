#pragma once
// The contract tab's futures state while its trade screen is not built: it loads a contract of the
// USDT-margined market into the state and keeps it live, so the header shows real figures.
#include "features/trade/futures/notifier/futures_home_loader.h"

#include <QObject>
#include <memory>

class FuturesContractTabState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType CONSTANT)

public:
    explicit FuturesContractTabState(QObject* parent = nullptr);
    ~FuturesContractTabState() override;

    int marketType() const { return int(KlineMarketType::uType); }
    FuturesHomeLoader& loader() { return *_loader; }

    /// The contract the tab opens on when the state has none.
    static inline const QString kDefaultSymbol = QStringLiteral("btc_usdt");

private:
    std::unique_ptr<FuturesHomeLoader> _loader;
};
