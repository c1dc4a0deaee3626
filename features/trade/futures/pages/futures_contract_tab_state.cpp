#include "features/trade/futures/pages/futures_contract_tab_state.h"

FuturesContractTabState::FuturesContractTabState(QObject* parent)
    : QObject(parent), _loader(std::make_unique<FuturesHomeLoader>(KlineMarketType::uType))
{
    const QString current = _loader->notifier().state().symbolM.symbol;
    FuturesHomeLoader* loader = _loader.get();
    [](FuturesHomeLoader* loader, QString symbol) -> QCoro::Task<> {
        co_await loader->changeSymbol(symbol);
    }(loader, current.isEmpty() ? kDefaultSymbol : current);
}

FuturesContractTabState::~FuturesContractTabState() = default;
