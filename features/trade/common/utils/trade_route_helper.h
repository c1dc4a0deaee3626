#pragma once
// The trade module's ways into its screens: the trade tab lives in the bottom-tab shell for the
// app's life, so navigation pops back to the shell, switches its tab and posts a sticky event the
// trade pages pick up whenever they subscribe.
#include "common/market/kline_market_type.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace TradeRoutes {
/// "/trade/kline-main?type=<wire>&symbol=<symbol>".
QString kLineMainNamed(const QString& symbol, KlineMarketType marketType);
inline constexpr const char* futureU = "/trade/future-u";
inline constexpr const char* klineMain = "/trade/kline-main";
} // namespace TradeRoutes

/// Which tab of the bottom bar a trade navigation selects.
enum class TradeTabItem { spot, contract };

/// The bottom-tab shell installs how it switches tabs while it exists; without one the futures
/// navigations do nothing.
void setTradeTabSwitcher(std::function<void(TradeTabItem)> switcher);
bool hasTradeTabSwitcher();

/// The event-contract module installs its entry check: refresh the entry configuration and answer
/// whether the contract tab embeds event contracts. Without one (or when it fails) the standalone
/// page opens.
void setEventContractEntryRefresher(std::function<QCoro::Task<bool>()> refresher);
/// What the contract tab asks of the event-contract module, which sits above trade: whether the tab
/// offers "Event Contract" now, and a call whenever that may have changed. The module's entry
/// controller installs it while it is registered; while it is empty the tab is never offered.
struct EventContractEntry
{
    std::function<bool()> shown;
    /// Calls `changed` on each change for as long as `context` lives.
    std::function<void(QObject* context, std::function<void()> changed)> onChanged;
};
void setEventContractEntryHooks(EventContractEntry entry);
const EventContractEntry& eventContractEntry();

/// The deposit module installs how it shows its deposit method sheet on the current screen, with the
/// coin to preset (0 and empty text: none).
void setDepositSheetOpener(std::function<void(qint64, const QString&)> opener);

void goSpotTradePage(const QString& symbol, const std::optional<QString>& side = std::nullopt);
void goFutureUTradePage(const QString& symbol);
QCoro::Task<> goEventContractEmbeddedInContractTab();
void goKlinePage(KlineMarketType marketType, const QString& symbol);
void goTransferPage(const QString& coin, bool futures);
void goRechargePage();
/// The deposit sheet preset to one currency.
void goRechargePage(qint64 tokenId, const QString& displayName);
void goSpotFeesPage(const QString& title);
void goUFutresFeesPage(const QString& title);
