#pragma once
// The spot tab's state: the spot balances joined with each coin's token record and with the coins
// in transition, the two total texts, the stored small-assets switch and the shown rows. Loads when
// the tab comes fully into view and on pull to refresh; only the latest list rebuild publishes.
#include "common/base/base_controller.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/item_list_model.h"
#include "common/models/spot_bill.h"
#include "features/asset/models/account_balance_models.h"
#include "platform/get/get.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class AssetController;

class SpotAssetTabController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered in Get by the spot tab")
    Q_PROPERTY(bool hideLessThanOneUsdt READ hideLessThanOneUsdt WRITE setHideLessThanOneUsdt NOTIFY hideLessThanOneUsdtChanged)
    Q_PROPERTY(QString totalAssetAmount READ totalAssetAmount NOTIFY textsChanged)
    Q_PROPERTY(QString totalAssetFiatCurrencyAmount READ totalAssetFiatCurrencyAmount NOTIFY textsChanged)
    /// Rows shown: maps {displayName, fullName, logo, quantity, fiat, tag ("delisted", "closed", "")}.
    Q_PROPERTY(ItemListModel* rows READ rows CONSTANT)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)

public:
    static inline const QString hideKey = QStringLiteral("local.spot.hide_less_than_one_usdt");

    explicit SpotAssetTabController(QObject* parent = nullptr);
    ~SpotAssetTabController() override;

    void onInit() override;
    void onClose() override;

    bool hideLessThanOneUsdt() const { return _hide; }
    void setHideLessThanOneUsdt(bool hide);
    Q_INVOKABLE void toggleHideLessThanOneUsdt() { setHideLessThanOneUsdt(!_hide); }
    QString totalAssetAmount() const { return _total; }
    QString totalAssetFiatCurrencyAmount() const { return _totalFiat; }
    ItemListModel* rows() { return &_rows; }
    int rowCount() const { return static_cast<int>(_shown.size()); }

    const std::optional<SpotAssets>& spotAssets() const { return _spotAssets; }
    void setSpotAssets(const std::optional<SpotAssets>& assets);
    const QList<SpotAssetModel>& spotAssetList() const { return _list; }
    /// The entries shown, largest value first.
    const QList<SpotAssetModel>& shownList() const { return _shown; }
    /// The sign-in listener held from start to close.
    const Subscription& loginSubscription() const { return _loginSubscription; }

    /// Loads the balances (overlay only for the first load).
    QCoro::Task<> getSpotAssets();
    Q_INVOKABLE void load();
    /// Pull to refresh: the total and the balances, side by side.
    Q_INVOKABLE void refresh();
    /// Opens the single-coin page for a shown row.
    Q_INVOKABLE void openRow(int row);
    quint64 rebuildVersion() const { return _rebuilds.current(); }

    /// The row's map (also what the model gives QML).
    QVariantMap rowMap(const SpotAssetModel& m) const;

Q_SIGNALS:
    void hideLessThanOneUsdtChanged();
    void textsChanged();
    void rowsChanged();

private:
    QCoro::Task<> _rebuildSpotAssetListFromSpotAssets(SpotAssets assets);
    void _recomputeTotals();
    void _recomputeShown();

    bool _hide = false;
    bool _started = false;
    std::optional<SpotAssets> _spotAssets;
    QList<SpotAssetModel> _list, _shown;
    QString _total = QStringLiteral("--"), _totalFiat = QStringLiteral("--");
    ReloadGuard _rebuilds;
    /// Every sign-out drops the balances asked for before it.
    ReloadGuard _balances;
    ItemListModel _rows;
    Subscription _loginSubscription;
    QList<QMetaObject::Connection> _connections;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
