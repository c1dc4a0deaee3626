#pragma once
// The red packet coin picker ("/selectRedPackageCurrency"): MVT and USDT as the token list holds
// them, with their spot balances, coins with a balance first (the larger USDT value first) and
// open; a search that reaches the list 300 ms after typing stops.
#include "common/base/base_controller.h"
#include "common/market/market_rows.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QSet>
#include <QVariantList>

class SelectRedPackageCurrencyController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QString searchText READ searchText NOTIFY cardsChanged)

public:
    explicit SelectRedPackageCurrencyController(QObject* parent = nullptr);
    ~SelectRedPackageCurrencyController() override;

    void onInit() override;
    void onClose() override;

    QString searchText() const { return _search; }
    void setSearchText(const QString& text);
    const QList<CurrencyBalanceModel>& currencyList() const { return _list; }

    QCoro::Task<> _loadCurrencyList();
    /// Builds the sorted list from the tokens and the spot balances (pure).
    static QList<CurrencyBalanceModel> buildList(const QList<TokenModel>& tokens, const QList<SpotAsset>& assets);
    QList<CurrencyBalanceModel> getFilteredList() const;
    /// The currencies whose cards are open.
    const QSet<QString>& expandedCurrencies() const { return _expanded; }
    bool isExpanded(const QString& currency) const;
    void toggleExpand(const QString& currency);
    /// The cards shown, as QML reads them.
    QVariantList cards() const;

    /// Every change of the field; the search follows 300 ms after the last.
    Q_INVOKABLE void searchEdited(const QString& text);
    Q_INVOKABLE void toggle(const QString& currency);
    /// Closes the picker with the card's coin.
    Q_INVOKABLE void pick(int index);

Q_SIGNALS:
    void cardsChanged();

private:
    void fill(const QList<TokenModel>& tokens);
    QString _search;
    QList<CurrencyBalanceModel> _list;
    QSet<QString> _expanded;
    QMetaObject::Connection _tokens;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
