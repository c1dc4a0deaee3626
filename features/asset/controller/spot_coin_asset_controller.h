#pragma once
// The single-coin page: one spot holding (token, total, available, frozen), up to four of its live
// pairs and its bills by category with cursor paging. The page follows the shared "tickers"
// channel while visible and holds at most one handle: a held one is released before it subscribes
// again, so the channel's shared count stays balanced.
#include "common/base/base_controller.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/models/spot_bill.h"
#include "common/utils/reload_guard.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>

/// What the single-coin page shows of its holding, masked when amounts are hidden.
struct SpotCoinTexts
{
    Q_GADGET
    QML_VALUE_TYPE(spotCoinTexts)
    Q_PROPERTY(QString displayName MEMBER displayName)
    Q_PROPERTY(QString logo MEMBER logo)
    Q_PROPERTY(QString total MEMBER total)
    Q_PROPERTY(QString available MEMBER available)
    Q_PROPERTY(QString frozen MEMBER frozen)
    Q_PROPERTY(QString fiat MEMBER fiat)
    Q_PROPERTY(bool depositOn MEMBER depositOn)
    Q_PROPERTY(bool withdrawOn MEMBER withdrawOn)
    Q_PROPERTY(bool transferOn MEMBER transferOn)

public:
    QString displayName, logo, total, available, frozen, fiat;
    bool depositOn = true, withdrawOn = true, transferOn = true;
    bool operator==(const SpotCoinTexts&) const = default;
};

class SpotCoinAssetController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasCoin READ hasCoin NOTIFY coinChanged)
    Q_PROPERTY(SpotCoinTexts coin READ coinTexts NOTIFY coinChanged)
    /// {symbol, pair, price, change, direction (1 up, -1 down, 0)}.
    Q_PROPERTY(QVariantList pairs READ pairs NOTIFY pairsChanged)
    Q_PROPERTY(QString billType READ billTypeKey NOTIFY billTypeChanged)
    Q_PROPERTY(QString billTypeName READ billTypeName NOTIFY billTypeChanged)
    /// undefined until loaded; then {id, title, info, time, amount, add}.
    Q_PROPERTY(QVariant bills READ bills NOTIFY billsChanged)
    Q_PROPERTY(bool hasNext READ hasNext NOTIFY billsChanged)
    Q_PROPERTY(bool tickerSubscribed READ tickerSubscribed NOTIFY tickerSubscribedChanged)

public:
    explicit SpotCoinAssetController(QObject* parent = nullptr);
    ~SpotCoinAssetController() override;

    /// The route's argument: a SpotAssetModel or a currency code.
    Q_INVOKABLE void setArguments(const QVariant& argument);
    void setInitCoinAsset(const SpotAssetModel& model);
    QCoro::Task<> setInitCurrency(QString currency);
    QCoro::Task<> pullBillList(SpotBillType type, std::optional<QString> fromId = std::nullopt, bool showLoading = false);
    Q_INVOKABLE void changeBillType(const QString& key);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE QVariantList billTypeChoices() const;

    Q_INVOKABLE void onCreatedOrVisible() { _subscribePairsTicker(); }
    Q_INVOKABLE void onInvisible() { _unsubscribePairsTicker(); }
    /// The page is built: registers the controller (one per page; a page finding another one
    /// registered keeps it unregistered), then reads the route's argument.
    Q_INVOKABLE void attach(const QVariant& argument);
    /// The route is popped: ends the registration, which closes the controller.
    Q_INVOKABLE void detach();
    /// Cancels the market-data listener, drops the ticker handle, then the base close.
    void onClose() override;

    Q_INVOKABLE void tapTransfer();
    Q_INVOKABLE void tapDeposit();
    Q_INVOKABLE void tapWithdraw();
    Q_INVOKABLE void tapPair(const QString& symbol);

    bool hasCoin() const { return _coin.has_value(); }
    SpotCoinTexts coinTexts() const;
    QVariantList pairs() const;
    QString billTypeKey() const { return spot_bill_type::key(_billType); }
    QString billTypeName() const { return spot_bill_type::displayName(_billType); }
    QVariant bills() const;
    bool hasNext() const { return _bills && _bills->hasNext.value_or(false); }
    bool tickerSubscribed() const { return _ticker != nullptr; }

    const std::optional<SpotBillList>& billList() const { return _bills; }
    /// The coin's token joined with its spot balance; none until it loads.
    const std::optional<SpotAssetModel>& coinAsset() const { return _coin; }
    /// The pairs shown in the trading section (at most 4) and their symbol names.
    const QList<SpotSymbol>& pairList() const { return _pairs; }
    const QStringList& pairNameList() const { return _pairNames; }
    /// The "tickers" subscription held while the page is visible; null otherwise.
    const WsChannelSubscriptionPtr& pairsTickerSubscription() const { return _ticker; }
    const Subscription& marketDataListener() const { return _marketData; }
    QCoro::Task<> _initPairNameList(QString currency);
    void _subscribePairsTicker();
    void _unsubscribePairsTicker();

Q_SIGNALS:
    void coinChanged();
    void pairsChanged();
    void billTypeChanged();
    void billsChanged();
    void tickerSubscribedChanged();

private:
    std::optional<SpotAssetModel> _coin;
    QStringList _pairNames;
    QList<SpotSymbol> _pairs;
    SpotBillType _billType = SpotBillType::all;
    std::optional<SpotBillList> _bills;
    ReloadGuard _reloadGuard;
    WsChannelSubscriptionPtr _ticker;
    Subscription _marketData;
    bool _registered = false;
    bool _closed = false;
    QMetaObject::Connection _hideAmount;
    /// The fiat line follows the rates and the chosen fiat, which often arrive after the page opens.
    QMetaObject::Connection _rates, _fiat;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
