#pragma once
// The contract information page ("Contract Details") and its five lists. Each list has its own
// contract header, so each tab may show another contract of the same market kind. A list shows
// placeholders until its first answer; a failed request keeps what is shown; an answer for a
// contract or price kind no longer chosen is dropped.
#include "common/base/error_zone.h"
#include "common/market/kline_market_type.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/trade/futures/pages/information/futures_infors_rows.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>

class FuturesInforsPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY changed)
    Q_PROPERTY(bool isShowHint READ isShowHint NOTIFY changed)
    Q_PROPERTY(QStringList titles READ titles CONSTANT)

public:
    explicit FuturesInforsPageState(QObject* parent = nullptr) : QObject(parent) {}
    int currentTab() const { return _tab; }
    void setCurrentTab(int tab);
    /// The margin formulas' icon belongs to the risk-limit tab only.
    bool isShowHint() const { return _tab == int(FuturesInforsPageType::RiskLimits); }
    QStringList titles() const;
    Q_INVOKABLE void showHint();

    /// Pushes the page for a market kind and the contract shown there.
    static void open(KlineMarketType kind, const QString& symbol);

Q_SIGNALS:
    void changed();

private:
    int _tab = 0;
};

/// What the five lists share: the contract header, the first-answer placeholder, the pull
/// indicators and the loading overlay.
class FuturesInforsListState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY contractChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY contractChanged)
    Q_PROPERTY(QString contractName READ contractName NOTIFY contractChanged)
    Q_PROPERTY(QString contractKind READ contractKind NOTIFY contractChanged)
    Q_PROPERTY(bool showPriceType READ showPriceType CONSTANT)
    Q_PROPERTY(QString priceTypeTitle READ priceTypeTitle NOTIFY contractChanged)
    Q_PROPERTY(bool isWaitingLoad READ isWaitingLoad NOTIFY changed)
    /// A request is on its way.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    Q_PROPERTY(bool pages READ pages CONSTANT)
    Q_PROPERTY(bool hasNextPage READ hasNextPage NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(RefreshController* refresher READ refresher CONSTANT)

public:
    explicit FuturesInforsListState(QObject* parent = nullptr);
    ~FuturesInforsListState() override;

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QString symbol() const { return _symbol; }
    /// The contract to open with (before start()).
    void setSymbol(const QString& symbol);
    /// "--" while the market kind's contract list is empty.
    QString contractName() const;
    QString contractKind() const;
    virtual bool showPriceType() const { return false; }
    QString priceTypeTitle() const;
    bool isWaitingLoad() const { return _isWaitingLoad; }
    bool isLoading() const { return _pending > 0; }
    virtual bool pages() const { return false; }
    bool hasNextPage() const { return _hasNextPage; }
    virtual QVariantList rows() const = 0;
    RefreshController* refresher() { return &_refresher; }
    KlineMarketType kind() const { return _kind; }
    CoinSelectedPrice priceType() const { return _priceType; }

    /// The first load; the market kind's contract list is read first when the state has none.
    Q_INVOKABLE void start();
    /// Pull-down.
    Q_INVOKABLE void refresh();
    /// Pull-up, for lists that page.
    Q_INVOKABLE void loadMore();
    /// The contract chooser of the header.
    Q_INVOKABLE void chooseContract();
    /// The index/mark chooser of the contract-index tab.
    Q_INVOKABLE void choosePriceType();
    /// A row title's tip in the "Reminder" dialog.
    Q_INVOKABLE void showTip(const QString& tip);

    /// The chooser's answer: a position in the contract list. The shown contract changes nothing.
    void selectContract(int index);
    void selectPriceType(CoinSelectedPrice price);
    /// The chooser's entries ("BTCUSDT Perp") and the position of the shown contract.
    QStringList contractEntries(int* current = nullptr) const;
    QList<FuturesSymbolModel> allSymbolList() const;
    /// The shown contract in the market kind's list (the last one of that symbol).
    std::optional<FuturesSymbolModel> contract() const;

Q_SIGNALS:
    void changed();
    void contractChanged();

protected:
    /// Sends the list's request; the answer's applier runs only for the current contract.
    virtual QCoro::Task<std::function<void()>> fetch(bool isRefresh) = 0;
    /// Empties the rows before a reload (lists that keep rows until the answer do nothing).
    virtual void clearRows() {}
    /// The contract changed in the header.
    virtual void onContractChanged() { load(true); }
    void load(bool isRefresh);
    void setHasNextPage(bool hasNext) { _hasNextPage = hasNext; }
    /// A paged list asks from its last row's id; a reload asks from the start.
    template<class Row>
    static std::optional<QString> nextCursor(bool isRefresh, const QList<Row>& rows)
    {
        if (isRefresh || rows.isEmpty())
            return std::nullopt;
        return rows.last().id;
    }
    /// The applier of one answered page: its items join the rows, and whether more follow is kept.
    template<class Row, class Page>
    std::function<void()> appendPage(QList<Row>& rows, Page page)
    {
        return [this, &rows, page] {
            if (!page)
                return;
            if (page->items)
                rows.append(*page->items);
            setHasNextPage(page->hasNext.value_or(false));
        };
    }

    KlineMarketType _kind = KlineMarketType::uType;
    QString _symbol;
    CoinSelectedPrice _priceType = CoinSelectedPrice::INDEX;

private:
    /// The list's request; an answer overtaken by a reload for another contract or price kind is dropped.
    OwnedTask loadPage(quint64 generation, bool isRefresh);
    void watchContracts();

    bool _isWaitingLoad = true;
    bool _hasNextPage = false;
    bool _started = false;
    int _pending = 0;
    ReloadGuard _answers;
    RefreshController _refresher;
    Subscription _contracts;
};

/// Funding Rate: past settlements, 20 a page by the last id.
class FuturesFundingRateListState : public FuturesInforsListState
{
    Q_OBJECT
public:
    using FuturesInforsListState::FuturesInforsListState;
    bool pages() const override { return true; }
    QVariantList rows() const override;
    const QList<FundingRatesModel>& records() const { return _rows; }

protected:
    QCoro::Task<std::function<void()>> fetch(bool isRefresh) override;
    void clearRows() override { _rows.clear(); }

private:
    QList<FundingRatesModel> _rows;
};

/// Insurance Fund: balance records, 20 a page by the last id.
class FuturesRiskFundListState : public FuturesInforsListState
{
    Q_OBJECT
public:
    using FuturesInforsListState::FuturesInforsListState;
    bool pages() const override { return true; }
    QVariantList rows() const override;
    const QList<RiskFundModel>& records() const { return _rows; }

protected:
    QCoro::Task<std::function<void()>> fetch(bool isRefresh) override;
    void clearRows() override { _rows.clear(); }

private:
    QList<RiskFundModel> _rows;
};

/// Contract Index: the last 1,000 one-minute closes of the index or mark price.
class FuturesContractIndexListState : public FuturesInforsListState
{
    Q_OBJECT
public:
    using FuturesInforsListState::FuturesInforsListState;
    bool showPriceType() const override { return true; }
    QVariantList rows() const override;
    const QList<IndexRoot>& records() const { return _rows; }
    /// The series asked for the shown contract and price kind.
    QString seriesSymbol() const;

protected:
    QCoro::Task<std::function<void()>> fetch(bool isRefresh) override;
    void clearRows() override { _rows.clear(); }

private:
    QList<IndexRoot> _rows;
};

/// Trading Rules: the contract's limits in three sections, with the insurance fund's balance.
class FuturesTradingRulesListState : public FuturesInforsListState
{
    Q_OBJECT
public:
    using FuturesInforsListState::FuturesInforsListState;
    /// [{title, rows: [{title, value, tip}]}]
    QVariantList rows() const override;
    const QList<QList<TradingRulesModel>>& sections() const { return _sections; }

protected:
    QCoro::Task<std::function<void()>> fetch(bool isRefresh) override;
    void onContractChanged() override;

private:
    QList<QList<TradingRulesModel>> _sections;
    std::optional<FuturesSymbolModel> _symbolM;
};

/// Risk Limit: the contract's leverage tiers.
class FuturesRiskLimitsListState : public FuturesInforsListState
{
    Q_OBJECT
public:
    using FuturesInforsListState::FuturesInforsListState;
    QVariantList rows() const override;
    const QList<RiskLimitRow>& tiers() const { return _rows; }

protected:
    QCoro::Task<std::function<void()>> fetch(bool isRefresh) override;

private:
    QList<RiskLimitRow> _rows;
};
