#pragma once
// The card centre: the two products, whether the user already holds each kind of card, the
// user's staked total against the physical card's pledge, and the open flow (risk warning, the
// gate on the live identity status, the confirmation sheet, the order and the identity page).
#include "common/base/base_controller.h"
#include "common/network/api_response.h"
#include "common/network/repo_result.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/ravu_card/models/card_center_item.h"
#include "features/ravu_card/models/create_order_resp.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QVariant>
#include <QVariantList>
#include <optional>

class ravuCardCenterController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasVirtualCard READ hasVirtualCard NOTIFY changed)
    Q_PROPERTY(bool hasPhysicalCard READ hasPhysicalCard NOTIFY changed)
    Q_PROPERTY(QVariantList products READ products NOTIFY changed)
    Q_PROPERTY(QVariant pledgedTotal READ pledgedTotalValue NOTIFY changed)
    Q_PROPERTY(bool insufficientBalance READ insufficientBalance NOTIFY changed)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    /// The answer code of an order the card account cannot pay.
    static constexpr qint64 kInsufficientBalanceCode = 1000004;

    explicit ravuCardCenterController(QObject* parent = nullptr);

    /// init: start every load and return; otherwise (a pull) load one after another behind a
    /// clear overlay.
    QCoro::Task<> onRefresh(bool init = true);
    Q_INVOKABLE void refresh() { onRefresh(true); }
    /// A pull: completes (emits pullDone) when every load has ended, also after a failure.
    Q_INVOKABLE void pullRefresh();

    QCoro::Task<> _getCardCenterList(bool isShowLoading = true);
    QCoro::Task<> _getMyCardList();
    QCoro::Task<> _userPledge();

    /// False for a requirement of 0 or less; else whether the stake (0 when unknown) reaches it.
    Q_INVOKABLE bool isReachPledgeValue(double required) const;
    Q_INVOKABLE void resetInsufficientBalance();
    bool isBasicAuthKYC() const;
    bool isUnverified() const;
    bool isBasicUnderReview() const;

    /// The order for the card type; nothing after a failure (shown, or the balance tip set). A
    /// success without an order number is a failure too: no identity page may open without one.
    QCoro::Task<std::optional<CreateOrderResp>> createOrder(RavuCardVisaCardType cardType);
    /// A refused order: an insufficient balance sets the page's tip, any other reason is said.
    void _handleResponseError(RepoError& refusal);

    /// "Get a card now" on a product panel (1 physical, 2 virtual).
    Q_INVOKABLE void open(int cardType);
    void _showRiskWarning(RavuCardVisaCardType cardType, const std::optional<CardCenterItem>& product);
    void _handleOpen(RavuCardVisaCardType cardType, const CardCenterItem& product);
    void _handleBasicKYC();
    void _handleUnderReviewKYC();
    /// "Next step" of the confirmation sheet.
    Q_INVOKABLE void next(int cardType);
    QCoro::Task<bool> nextTask(RavuCardVisaCardType cardType);
    /// The "My Cards" chip: back to the list when it is open beneath, else open it.
    Q_INVOKABLE void toMyCards();
    Q_INVOKABLE void toStake();

    /// The texts of the confirmation sheet of a card type.
    Q_INVOKABLE QVariantMap confirmSheet(int cardType) const;
    /// The first deposit's fee rate and exchange rate in a one-button dialog ("-" without a product).
    Q_INVOKABLE void showFirstAmountTips(int cardType);

    bool hasVirtualCard() const { return _hasVirtualCard; }
    bool hasPhysicalCard() const { return _hasPhysicalCard; }
    const QList<CardCenterItem>& cardProducts() const { return _cardProducts; }
    QVariantList products() const;
    std::optional<double> pledgedTotal() const { return _pledgedTotal; }
    QVariant pledgedTotalValue() const { return _pledgedTotal ? QVariant(*_pledgedTotal) : QVariant(); }
    bool insufficientBalance() const { return _insufficientBalance; }
    std::optional<CardCenterItem> product(RavuCardVisaCardType type) const;

    static const QString sheetUrl;
    RefreshController* refreshController() const { return _refresh; }

Q_SIGNALS:
    void changed();
    void pullDone();

private:
    bool _hasVirtualCard = false;
    bool _hasPhysicalCard = false;
    QList<CardCenterItem> _cardProducts;
    std::optional<double> _pledgedTotal = 0.0;
    bool _insufficientBalance = false;
    RefreshController* _refresh = new RefreshController(false, this);
};

namespace ravu_card_texts {
/// "RAVU " and the card type's display name.
QString title(RavuCardVisaCardType type);
/// The panel texts of a product, for the centre's list.
QVariantMap panel(const CardCenterItem& item, bool hasCard, bool reachedPledge);
} // namespace ravu_card_texts
