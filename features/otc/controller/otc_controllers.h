#pragma once
// The purchase page and its two pickers, the purchase order list and the payment result. They are
// made for their pages through OtcServices and live as children of the page.
#include "common/utils/date_util.h"
#include "common/utils/reload_guard.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/otc/api/otc_repository.h"
#include "features/otc/controller/otc_coin_pickers.h"
#include "features/account/models/kyc_auth_info_resp.h"
#include "features/otc/models/otc_models.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class OtcSelectCryptoController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int kycStatus READ kycStatus NOTIFY choicesChanged)
    Q_PROPERTY(int buyStatus READ buyStatus NOTIFY choicesChanged)
    Q_PROPERTY(QVariantMap selectedCrypto READ selectedCryptoMap NOTIFY choicesChanged)
    Q_PROPERTY(QVariantMap selectedFiat READ selectedFiatMap NOTIFY choicesChanged)
    Q_PROPERTY(QString buyLabel READ buyLabel NOTIFY choicesChanged)
    Q_PROPERTY(bool buying READ buying NOTIFY buyingChanged)

public:
    static inline const QString routeName = QStringLiteral("/ravu/otc/select/crypto/page");
    explicit OtcSelectCryptoController(QObject* parent = nullptr);
    ~OtcSelectCryptoController() override;

    /// Reads the route argument ({displayName}), loads the choices and listens for event 224.
    Q_INVOKABLE void onInit(const QVariant& arguments);
    QCoro::Task<> getSupportCoin();
    void applySupportCoin(const OtcSupportCoinData& data);
    /// The buy tap; opens the provider once per tap, never while a previous tap is under way.
    QCoro::Task<> otcTrade();
    Q_INVOKABLE void buy();

    /// showOtcSimpleSelectCoinDialog: the crypto picker, made on first opening and kept with the page.
    Q_INVOKABLE void openCryptoPicker();
    /// showOtcSelectCoinDialog: the fiat picker, made for this opening and gone when its sheet closes.
    Q_INVOKABLE void openFiatPicker();
    OtcSimpleSelectCoinController* cryptoPicker() const { return _cryptoPicker; }
    OtcSelectCoinController* fiatPicker() const { return _fiatPicker; }

    int kycStatus() const { return _kycStatus; }
    int buyStatus() const { return _buyStatus; }
    const OtcSupportCoinCurrencyUI& selectedCrypto() const { return _crypto; }
    const OtcSupportCoinCurrencyUI& selectedFiat() const { return _fiat; }
    QVariantMap selectedCryptoMap() const { return _crypto.toVariant(); }
    QVariantMap selectedFiatMap() const { return _fiat.toVariant(); }
    QString buyLabel() const;
    bool buying() const { return _buying; }
    QString displayName() const { return _displayName; }
    /// The identity-verification record as the last buy tap fetched it; none before.
    const std::optional<KycAuthInfoResp>& kycAuthInfo() const { return _kycAuthInfo; }

    /// Opens an address outside the app; the default hands it to the URL launcher.
    std::function<void(const QUrl&)> openExternal;

Q_SIGNALS:
    void choicesChanged();
    void buyingChanged();

private:
    void select(OtcSupportCoinCurrencyUI& choice, const OtcSupportCoinCurrencyUI& item);

    int _kycStatus = 0;
    int _buyStatus = 1;
    OtcSupportCoinCurrencyUI _crypto, _fiat;
    QString _displayName;
    bool _buying = false;
    std::optional<KycAuthInfoResp> _kycAuthInfo;
    OtcSimpleSelectCoinController* _cryptoPicker = nullptr;
    QPointer<OtcSelectCoinController> _fiatPicker;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class OtcOrderListController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList orders READ orders NOTIFY ordersChanged)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY ordersChanged)
    Q_PROPERTY(QString filterStatus READ filterStatus NOTIFY filtersChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit OtcOrderListController(QObject* parent = nullptr);
    ~OtcOrderListController() override;

    Q_INVOKABLE void onInit();
    QCoro::Task<> getCardsData(bool isRefresh = false);
    QCoro::Task<> loadMore();
    Q_INVOKABLE void refreshList();
    void changeFilterTime(qint64 start, qint64 end);
    Q_INVOKABLE void changeFilterCurrency(const QString& currency);
    Q_INVOKABLE void changeFilterStatus(const QString& code);
    Q_INVOKABLE void showSelectStatusDialog();
    /// The fund records' currency sheet; its coin's currency ("" for all) becomes the filter.
    Q_INVOKABLE void showSelectCurrencyDialog();
    /// The shared date-range sheet; its range becomes the filter.
    Q_INVOKABLE void showSelectDateDialog();
    /// The list's pull-down (from page 1) and pull-up (the next page), each ending its indicator.
    Q_INVOKABLE void onPullRefresh();
    Q_INVOKABLE void onPullLoad();
    Q_INVOKABLE void openDetail(int index) const;
    /// Rows of the status sheet: {code, text, selected}.
    Q_INVOKABLE QVariantList statusChoices() const;

    const QList<OtcBuyCoinHistoryItem>& orderList() const { return _orders; }
    QVariantList orders() const;
    bool hasMore() const { return _hasMore; }
    bool isLoadingMore() const { return _reloadGuard.nextPagePending(); }
    RefreshController* refreshController() { return &_refresh; }
    QString filterStatus() const { return _status; }
    QString filterCurrency() const { return _currency; }
    DateRange filterTime() const { return DateRange{_start, _end}; }
    /// Orders asked per page.
    static constexpr int pageSize = OtcRepository::pageSize;
    /// One order as the list and the detail page show it.
    static QVariantMap display(const OtcBuyCoinHistoryItem& o);

Q_SIGNALS:
    void ordersChanged();
    void filtersChanged();

private:
    qint64 _start = 0, _end = 0;
    QString _currency, _status;
    bool _hasMore = true;
    ReloadGuard _reloadGuard;
    QList<OtcBuyCoinHistoryItem> _orders;
    RefreshController _refresh{false, this};
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class OtcPaymentResultController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isSuccess READ isSuccess CONSTANT)
    Q_PROPERTY(QString failSupportEmail READ failSupportEmail CONSTANT)

public:
    explicit OtcPaymentResultController(const QVariant& arguments, QObject* parent = nullptr);
    bool isSuccess() const { return _success; }
    QString failSupportEmail() const { return _email; }

private:
    bool _success = false;
    QString _email;
};
