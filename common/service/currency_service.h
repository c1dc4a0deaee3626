#pragma once
// The app-wide valuation data: the coin list with precisions, the user's fiat and crypto valuation
// units, and the coin-to-unit rate table, polled while the app is in the foreground. Registered by
// the initial binding; screens reach it through CurrencyService::find().
//
// Rate polling: every currencyConvertPollingSeconds of the line manager (15 s by default), at most
// one refresh in flight (a second caller waits for the same one).
#include "common/market/spot_market_config.h"
#include "common/models/token_model.h"
#include "common/repository/token_repository.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/get/subject.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

enum class CryptoCurrency { btc, usdt };

/// One rate refresh in flight, which every caller of refreshConvertMapDataAndWait waits for.
class CurrencyRefresh;

/// "BTC" or "USDT".
QString cryptoCurrencyCode(CryptoCurrency c);
/// "USDT" gives usdt; "BTC" and anything else btc.
CryptoCurrency cryptoCurrencyFromCode(const QString& code);

/// The registered currency service's tokens, fetched first when it holds none; empty when that fetch
/// ends without any, when there is no service or it goes first.
QCoro::Task<QList<TokenModel>> waitForTokenList();
/// The first token of that list that matches; nothing when none does.
QCoro::Task<std::optional<TokenModel>> waitForToken(std::function<bool(const TokenModel&)> matches);

class CurrencyService : public QObject, public GetLifeCycle
{
    Q_OBJECT

public:
    static inline const QString tokenListKey = QStringLiteral("common.token.list");
    static inline const QString convertMapKey = QStringLiteral("local.currency.convert.map.list");
    static inline const QString fiatKey = QStringLiteral("local.selected_fiat_currency");
    static inline const QString cryptoKey = QStringLiteral("local.selected_crypto_currency");

    explicit CurrencyService(QObject* parent = nullptr);
    ~CurrencyService() override;

    /// The registered service; starts a token-list fetch first when its list is empty.
    static CurrencyService* find();

    void onInit() override;
    void onClose() override;

    const QList<TokenModel>& tokenList() const { return _tokenList; }
    void setTokenList(const QList<TokenModel>& list);
    /// Replays the latest list to each new listener.
    Stream<QList<TokenModel>> tokenListStream() const { return _tokenListStream.stream(); }

    const ConvertMap& convertMap() const { return _convertMap; }
    void setConvertMap(const ConvertMap& map);
    /// Whether coin (any case) is among the coins of a convertMapChanged.
    static bool rateMoved(const QStringList& changedCoins, const QString& coin)
    {
        return changedCoins.contains(coin.toLower());
    }

    const FiatCurrency& currentFiatCurrency() const { return _fiat; }
    void setCurrentFiatCurrency(const FiatCurrency& fiat);
    /// The user's choice of valuation fiat: as a set, but the current one chosen again also fetches its
    /// rates again and is stored again.
    void chooseFiatCurrency(const FiatCurrency& fiat);
    CryptoCurrency currentCryptoCurrency() const { return _crypto; }
    void setCurrentCryptoCurrency(CryptoCurrency crypto);
    const std::optional<TokenModel>& currentCryptoCurrencyInfo() const { return _cryptoInfo; }

    QString currentFiatCurrencySymbol() const;
    QString currentFiatCurrencySign() const;

    /// Starts a token-list fetch unless one is running.
    void refreshTokenList();
    /// A token-list fetch is under way; tokenListRefreshEnded follows when it ends, whatever came.
    bool isFetchingTokens() const { return _fetchingTokens; }

    /// The fiat value of amount (decimal text) of coin, cut at 2 decimals from 1 up, at 8 below.
    static QString getFiatAmount(const QString& amount, const QString& coin, const FiatCurrency& fiat,
                                 const ConvertMap& rates, bool needFiatSign = true);
    Decimal getToUsdtRate(const QString& coin) const;
    std::optional<TokenModel> getToken(const QString& coin) const;
    /// maxPrecision of the coin, 8 when unknown.
    int getTokenPrecision(const QString& coin) const;

    /// A coin's currency configuration by its lower-case code, from the trade feature's configuration
    /// cache; nothing while no lookup is installed (installCommonServices) or the coin is not configured.
    static std::optional<CurrencyConfig> currencyConfig(const QString& code);
    static void setCurrencyConfigLookup(std::function<std::optional<CurrencyConfig>(const QString& code)> lookup);

    /// Makes sure the table holds rates into fiatCode; the merged table is not stored.
    QCoro::Task<> mergeConvertMapForFiat(QString fiatCode);

    void startRefreshConvertMapTimer();
    void cancelRefreshConvertMapTimer();
    bool isPolling() const { return _timer.isActive(); }
    bool isRefreshing() const { return !_pending.isNull(); }
    /// One rate refresh, shared with one already under way.
    QCoro::Task<> refreshConvertMapDataAndWait();
    void didChangeAppLifecycleState(AppLifecycleState state);

    /// The unit list of the periodic refresh: the fiat code (or "usd"), btc, usdt, usd, without repeats.
    QString _buildConvertMapConverts() const;

Q_SIGNALS:
    void tokenListChanged();
    /// A token-list fetch ended, with a list, with none or unreadable.
    void tokenListRefreshEnded();
    /// The table changed; changedCoins names (lower case) the coins whose rates did, so that a
    /// figure of any other coin has nothing to redo.
    void convertMapChanged(const QStringList& changedCoins);
    void currentFiatCurrencyChanged();
    void currentCryptoCurrencyChanged();
    void currentCryptoCurrencyInfoChanged();

private:
    void _initLocalTokenList();
    void _initLocalConvertMapData();
    void _initCurrentFiatCurrency();
    void _onFiatSet();
    void _initCurrentCryptoCurrency();
    void _updateCryptoInfo();
    QCoro::Task<> _fetchTokenList();
    QCoro::Task<> _fetchCovertMapData();
    QCoro::Task<> _runConvertMapFetch(QPointer<CurrencyRefresh> pending);

    QList<TokenModel> _tokenList;
    BehaviorSubject<QList<TokenModel>> _tokenListStream{QList<TokenModel>()};
    ConvertMap _convertMap;
    FiatCurrency _fiat = BusinessConfig::defaultFiatCurrency();
    CryptoCurrency _crypto = CryptoCurrency::usdt;
    std::optional<TokenModel> _cryptoInfo;
    bool _fetchingTokens = false;
    QPointer<CurrencyRefresh> _pending;
    Timer _timer;
    QMetaObject::Connection _lifecycle;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
