#pragma once
// The valuation currency sheet: the crypto valuation (BTC, USDT) and the fiat display currency,
// filtered by a debounced search. In its ordinary mode a choice changes the app-wide selection of
// CurrencyService; in its override mode a caller gets the fiat choice and nothing app-wide changes.
#include "common/models/token_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

/// The options of the sheet, fixed when it opens.
struct SelectConvertCurrencyOptions
{
    QSet<QString> excludedCryptoSymbols;
    bool hideCryptoSection = false;
    /// Override mode: receives the fiat choice instead of the app-wide selection.
    std::function<void(const FiatCurrency&)> onFiatSelected;
    std::optional<FiatCurrency> currentFiatOverride;
};

class SelectConvertCurrencyController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString searchText READ searchText NOTIFY listsChanged)
    /// {currency, displayName, logo, selected}.
    Q_PROPERTY(QVariantList cryptoRows READ cryptoRows NOTIFY listsChanged)
    /// {index, symbol, logo, selected}.
    Q_PROPERTY(QVariantList fiatRows READ fiatRows NOTIFY listsChanged)
    Q_PROPERTY(bool hideCryptoSection READ hideCryptoSection WRITE setHideCryptoSection NOTIFY listsChanged)

public:
    static inline const QString debounceKey = QStringLiteral("search_select_convert_currency");
    static constexpr qint64 debounceMs = 300;

    using Options = SelectConvertCurrencyOptions;

    explicit SelectConvertCurrencyController(QObject* parent = nullptr);
    ~SelectConvertCurrencyController() override;

    /// Opens the sheet; completes when it closes.
    static QCoro::Task<> show(Options options);
    static QCoro::Task<> show() { return show(Options()); }
    /// The options of the sheet being set up (the sheet's content takes them when it is created).
    static void setPendingOptions(Options options);

    QString searchText() const { return _searchText; }
    QVariantList cryptoRows() const;
    QVariantList fiatRows() const;
    bool hideCryptoSection() const { return _options.hideCryptoSection; }
    void setHideCryptoSection(bool hide);

    Q_INVOKABLE void onSearchChanged(const QString& text);
    Q_INVOKABLE void clearSearch();
    /// Returns true when the sheet should close.
    Q_INVOKABLE bool chooseCrypto(const QString& currency);
    Q_INVOKABLE bool chooseFiat(int index);

    void setCryptoCurrencyList(const QList<TokenModel>& list);
    void setFiatCurrencyList(const QList<FiatCurrency>& list);
    /// The crypto choices (BTC, USDT), in that order.
    const QList<TokenModel>& cryptoCurrencyList() const { return _crypto; }
    const QList<FiatCurrency>& fiatCurrencyList() const { return _fiat; }
    void setSearchTextNow(const QString& text);

Q_SIGNALS:
    void listsChanged();

private:
    QCoro::Task<> _initCryptoCurrencyList();
    QCoro::Task<> initFiatCurrencyList();

    Options _options;
    QString _searchText;
    QList<TokenModel> _crypto;
    QList<FiatCurrency> _fiat;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
