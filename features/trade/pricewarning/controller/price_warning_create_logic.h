#pragma once
// "/priceWarning/create": a new alert on one spot or futures symbol with its live price, and that
// symbol's current alerts. Rise-to and drop-to values are checked against the latest price first.
#include "common/base/base_controller.h"
#include "common/base/error_zone.h"
#include "common/models/token_model.h"
#include "common/network/submit_guard.h"
#include "common/network/websocket/app_web_socket_channel.h"
#include "common/service/market_data/market_data_source.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"

#include <QList>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

/// The check of a typed value against the latest price: the message key, empty when it passes.
QString priceWarningCheckKey(PriceWarningType type, double value, double latest);
/// The longest leading part of text made of digits, an optional point and at most decimals digits after it.
QString priceWarningFilterInput(const QString& text, int decimals);

class PriceWarningCreateLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(PriceWarningHeader header READ header NOTIFY marketItemChanged)
    Q_PROPERTY(QString typeName READ typeName NOTIFY warningTypeChanged)
    Q_PROPERTY(int typeCode READ typeCode NOTIFY warningTypeChanged)
    Q_PROPERTY(QString placeholder READ placeholder NOTIFY warningTypeChanged)
    Q_PROPERTY(QString suffix READ suffix NOTIFY inputRulesChanged)
    Q_PROPERTY(int decimals READ decimals NOTIFY inputRulesChanged)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY priceTextChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY priceTextChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(bool isRepeat READ isRepeat NOTIFY isRepeatChanged)
    Q_PROPERTY(QVariantList alerts READ alerts NOTIFY currentSymbolListChanged)
    Q_PROPERTY(QString bizTypeKey READ bizTypeKey CONSTANT)

public:
    explicit PriceWarningCreateLogic(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;
    /// The route's parameters; false (and the page goes back) when one is missing.
    bool start(const QString& symbolId, const QString& bizType);

    PriceWarningHeader header() const;
    PriceWarningType warningType() const { return _warningType; }
    QString typeName() const;
    int typeCode() const;
    QString placeholder() const;
    QString suffix() const;
    int decimals() const;
    QString priceText() const { return _priceText; }
    void setPriceText(const QString& text);
    bool canSubmit() const { return _canSubmit; }
    QString errorText() const { return _errorText; }
    bool isRepeat() const { return _isRepeat; }
    QVariantList alerts() const;
    QString bizTypeKey() const;
    const QList<PriceWarningModel>& currentSymbolList() const { return _currentSymbolList; }
    bool hasMarketItem() const { return _spot || _future; }
    bool isFollowingTicker() const { return _spotTicker || _futureTicker; }
    /// The latest price of the symbol as received, "0" when it has none; nothing without the symbol.
    std::optional<QString> latestPrice() const;

    QCoro::Task<> fetchCurrentSymbolList();
    /// Gives true when the alert was added.
    QCoro::Task<bool> createSubmit();
    QCoro::Task<> deleteItems(std::optional<QList<qint64>> ids = std::nullopt);
    void onTypeSelected(PriceWarningType type);

    Q_INVOKABLE void submit() { AppErrorZone::run(createSubmit()); }
    Q_INVOKABLE void deleteOne(qint64 id) { AppErrorZone::run(deleteItems(QList<qint64>{id})); }
    Q_INVOKABLE void deleteAll() { AppErrorZone::run(deleteItems()); }
    Q_INVOKABLE void toggleRepeat();
    Q_INVOKABLE void selectTypeCode(int code);
    Q_INVOKABLE void openTypePicker();
    Q_INVOKABLE void openRepeatDialog();
    Q_INVOKABLE void openList();

    void onWidgetCreateOrVisible();
    void onWidgetInvisible();
    Q_INVOKABLE void onCreatedOrVisible();
    Q_INVOKABLE void onInvisible() { onWidgetInvisible(); }

    void onSpotData(const SpotMarketData& data);
    void onFutureData(const FutureMarketData& data);

Q_SIGNALS:
    void marketItemChanged();
    void warningTypeChanged();
    void inputRulesChanged();
    void priceTextChanged();
    void errorTextChanged();
    void isRepeatChanged();
    void currentSymbolListChanged();

private:
    void _subscribePairsTicker();
    void _unsubscribePairsTicker();
    void setErrorText(const QString& text);
    QString symbolText() const;

    std::optional<QString> _symbolId;
    PriceWarningBizType _bizType = PriceWarningBizType::spot;
    QList<PriceWarningModel> _currentSymbolList;
    PriceWarningType _warningType = PriceWarningType::priceTo;
    bool _isRepeat = false;
    SpotMarketEntryPtr _spot;
    FutureMarketEntryPtr _future;
    QString _priceText;
    bool _canSubmit = false;
    QString _errorText;
    WsChannelSubscriptionPtr _spotTicker, _futureTicker;
    Subscription _spotData, _futureData;
    SubmitGuard _create, _delete;
};
