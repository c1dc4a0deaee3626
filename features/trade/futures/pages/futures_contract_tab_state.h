#pragma once
// The contract tab's frame: the USDT-margined trade body as its first tab and, for a signed-in user
// whose event-contract entry is on, "Event Contract" as its second. It loads no market data and
// follows no channel itself (the body does); it follows the sticky tab-select events that other
// screens post, also those posted before the frame was built.
#include "common/market/futures_symbol_model.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/widgets/app_tab_controller.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class SymbolChangeController;

class ContractPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType CONSTANT)
    Q_PROPERTY(TabControl* tabControl READ tabControl CONSTANT)
    Q_PROPERTY(bool eventTabShown READ eventTabShown NOTIFY eventTabShownChanged)
    Q_PROPERTY(QString tabIdentity READ tabIdentity NOTIFY eventTabShownChanged)
    Q_PROPERTY(bool onScreen READ onScreen WRITE setOnScreen NOTIFY onScreenChanged)
    Q_PROPERTY(QObject* symbolChannel READ symbolChannel CONSTANT)
    Q_PROPERTY(QString currentSymbol READ currentSymbol NOTIFY currentSymbolChanged)

public:
    explicit ContractPageState(QObject* parent = nullptr);
    ~ContractPageState() override;

    int marketType() const { return int(KlineMarketType::uType); }
    TabControl* tabControl() const { return _tabs; }
    bool eventTabShown() const { return _eventTabShown; }
    /// Changes with the tab set, so a new set is never mistaken for the old one.
    QString tabIdentity() const;
    bool onScreen() const { return _onScreen; }
    void setOnScreen(bool on);

    /// The channel through which a contract page's picker switches its body; one for every contract page.
    static SymbolChangeController& symbolChangeController();
    QObject* symbolChannel() const;
    /// The page's own symbol: the body's last stored one until the user picks another; empty when none.
    QString currentSymbol() const { return _currentSymbol; }
    /// The body's symbol name was tapped: the futures picker, preselecting the current symbol.
    Q_INVOKABLE void onSymbolTap();
    /// A futures symbol was picked: it becomes the current one and the channel tells the body.
    Q_INVOKABLE void pickSymbol(const QString& symbol);
    static QString storedSymbolKey() { return keyFuturesSymbolName(KlineMarketType::uType); }

    /// The contract the tab opens on when the state has none.
    static inline const QString kDefaultSymbol = QStringLiteral("btc_usdt");
    static constexpr int kUsdtTab = 0;
    static constexpr int kEventContractTab = 1;
    /// Whether a frame exists now: the event-contract link embeds its page only inside one.
    static bool anyFrameAlive();
    /// The tab container's action that opens demo trading (its titles never reach it).
    static constexpr int kDemoAction = 3;
    static inline const QString kDemoRoute = QStringLiteral("HomeFuturesPage");

    /// A tab without a page was tapped: the demo action opens demo trading.
    Q_INVOKABLE void onTabAction(int index);
    /// Pushes the demo trading frame: the simulated USDT-margined market on a page of its own.
    static void openContractDemo();
    /// The frame's "Contract Demo" button: demo trading.
    Q_INVOKABLE void openDemo();

Q_SIGNALS:
    void eventTabShownChanged();
    void onScreenChanged();
    void currentSymbolChanged();

private:
    void _updateEventTab();
    void _selectEventContractTab();
    bool _signedIn() const;
    static bool _entryShown();

    TabControl* _tabs = nullptr;
    bool _eventTabShown = false;
    bool _onScreen = false;
    QString _currentSymbol;
    std::vector<Subscription> _subscriptions;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
