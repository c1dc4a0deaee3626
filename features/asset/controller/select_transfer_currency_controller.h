#pragma once
// The coin picker of a transfer: the coins that can leave the source account with their balance
// there. A card on either side means USDT alone; a futures source means USDT alone; into futures
// only USDT can be picked.
#include "common/models/token_model.h"
#include "features/asset/models/transfer/account_type.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

struct TransferCurrency
{
    TokenModel token;
    QString balance;
    bool operator==(const TransferCurrency& o) const { return token.id == o.token.id; }
};

class SelectTransferCurrencyController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    /// Rows {id, name, fullName, logo, suspended, balance, fiat, usdt}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool showEmpty READ showEmpty NOTIFY rowsChanged)
    Q_PROPERTY(QString inputText READ inputText WRITE setInputText NOTIFY inputTextChanged)

public:
    static constexpr int searchDebounceMs = 500;
    explicit SelectTransferCurrencyController(QObject* parent = nullptr);
    ~SelectTransferCurrencyController() override;

    /// The route argument: [source, target] as AccountType indexes. Starts loading.
    Q_INVOKABLE void attach(const QVariant& arguments);
    void start(AccountType from, AccountType to);
    QCoro::Task<> _initAssetList();
    // The list for the pair of accounts, each made once; nothing when none could be made.
    QCoro::Task<std::optional<QList<TransferCurrency>>> _initSpotAssetList(QList<TokenModel> tokens);
    QCoro::Task<std::optional<QList<TransferCurrency>>> _initFutureAssetList(QList<TokenModel> tokens);
    QCoro::Task<std::optional<QList<TransferCurrency>>> _initAiAssetList(QList<TokenModel> tokens);
    QCoro::Task<std::optional<QList<TransferCurrency>>> _initFinanceAssetList(QList<TokenModel> tokens);
    /// One USDT row with its balance in the card or the other account; empty on any failure.
    QCoro::Task<std::optional<QList<TransferCurrency>>> _initVisaCardAssetList(QList<TokenModel> tokens);

    void setInputText(const QString& text);
    void setSearchText(const QString& text);
    /// A tap: closes with the coin, or warns when futures cannot take it.
    Q_INVOKABLE void pick(qint64 id);

    const std::optional<QList<TransferCurrency>>& currencyList() const { return _list; }
    /// The rows shown for the current search text.
    QList<TransferCurrency> shown() const;
    QVariantList rows() const;
    bool showEmpty() const { return _list && shown().isEmpty(); }
    QString inputText() const { return _input; }
    AccountType fromAccount() const { return _from; }
    AccountType toAccount() const { return _to; }

Q_SIGNALS:
    void rowsChanged();
    void inputTextChanged();

private:
    void setList(QList<TransferCurrency> list);

    AccountType _from = AccountType::spot, _to = AccountType::future;
    std::optional<QList<TransferCurrency>> _list;
    QString _search, _input, _debounceTag;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
