#pragma once
// The futures tab's state (and the futures order form's open-account flag): whether the futures
// account is open, its balance entries, the AI pledge overview and the futures bonus. While the tab
// is fully on screen with the app in front it reloads every 5 s; a lifecycle wrapper calls
// onCreatedOrVisible / onInvisible. Sign-out stops the cycle and clears everything.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "features/asset/models/account_balance_models.h"
#include "features/asset/utils/asset_texts.h"
#include "features/trade/futures/models/futures_contract_gift.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class AssetController;

class FutureAssetTabController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the futures tab or the futures order form")
    /// undefined (no answer held), true or false.
    Q_PROPERTY(QVariant futureAccountOpened READ futureAccountOpenedValue NOTIFY futureAccountOpenedChanged)
    Q_PROPERTY(bool hideLessThanOneUsdt READ hideLessThanOneUsdt WRITE setHideLessThanOneUsdt NOTIFY hideLessThanOneUsdtChanged)
    /// Cards shown: maps {coin, walletBalance, notProfit, totalAmount, amount, bonus}.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(bool hasPledgeOverview READ hasPledgeOverview NOTIFY aiPledgeOverviewChanged)
    Q_PROPERTY(PledgeCardTexts pledgeTexts READ pledgeTexts NOTIFY aiPledgeOverviewChanged)
    Q_PROPERTY(bool polling READ polling NOTIFY pollingChanged)

public:
    static inline const QString hideKey = QStringLiteral("local.future.hide_less_than_one_usdt");
    static constexpr qint64 refreshMs = 5000;

    explicit FutureAssetTabController(QObject* parent = nullptr);
    ~FutureAssetTabController() override;

    void onInit() override;
    void onClose() override;

    const std::optional<bool>& futureAccountOpened() const { return _opened; }
    QVariant futureAccountOpenedValue() const { return _opened ? QVariant(*_opened) : QVariant(); }
    bool hideLessThanOneUsdt() const { return _hide; }
    void setHideLessThanOneUsdt(bool hide);
    const QList<FutureAsset>& futureAssets() const { return _assets; }
    const std::optional<AiPledgeAccountOverviewData>& aiPledgeOverview() const { return _pledge; }
    bool hasPledgeOverview() const { return _pledge.has_value(); }
    QVariantList cards() const;
    PledgeCardTexts pledgeTexts() const;
    bool polling() const { return _refreshTimer.isActive(); }
    /// The futures bonus; absent until it arrives, and after a sign-out.
    const std::optional<FuturesContractGiftInfo>& futureGiftInfo() const { return _futureGiftInfo; }
    /// The 5-second cycle; inactive while the tab is hidden.
    const Timer& refreshTimer() const { return _refreshTimer; }
    const Subscription& loginSubscription() const { return _loginSubscription; }
    /// The assets page's controller found at start (none when it was not registered yet).
    AssetController* assetController() const { return _assetController.data(); }

    Q_INVOKABLE void onCreatedOrVisible();
    Q_INVOKABLE void onInvisible();
    Q_INVOKABLE void openAccount();
    Q_INVOKABLE void refresh();
    QCoro::Task<> openFutureAccount();
    QCoro::Task<> refreshData();
    QCoro::Task<> _checkOpenStatusAndGetAssets(bool showLoading = false);

Q_SIGNALS:
    void futureAccountOpenedChanged();
    void hideLessThanOneUsdtChanged();
    void cardsChanged();
    void aiPledgeOverviewChanged();
    void pollingChanged();

private:
    QCoro::Task<> _getFutureAssets(bool showLoading);
    QCoro::Task<> _getAiPledgeOverview();
    QCoro::Task<> _getFutureGiftInfo();
    void _startRefreshTimer();
    void _cancelRefreshTime();
    void _clear();

    std::optional<bool> _opened;
    /// Every sign-out drops the answers asked for before it.
    ReloadGuard _answers;
    bool _hide = false;
    bool _started = false;
    QList<FutureAsset> _assets;
    std::optional<AiPledgeAccountOverviewData> _pledge;
    std::optional<FuturesContractGiftInfo> _futureGiftInfo;
    Timer _refreshTimer;
    Subscription _loginSubscription;
    QPointer<AssetController> _assetController;
    QMetaObject::Connection _hideAmount;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
