#pragma once
// The card tab of the assets page, shown with what the assets area itself knows: the card
// account's balance from the user's total (masked with the assets page's flag), its fiat line, the
// four account actions, and the user's cards from the card check as a virtual and a physical list.
// Recharge and Transfer need a usable card; without one they warn.
#include "common/widgets/pulltorefresh/refresh_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace visa_asset {
/// A card of the card check: {key, cardId, mask, status, type}.
struct Card
{
    QString key, cardId, mask, status, type;
    bool physical() const;
};
/// The cards that are not being cancelled or cancelled, in server order.
QList<Card> liveCards(const QJsonArray& visaCards);
} // namespace visa_asset

class VisaAssetTabState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hidden READ hidden NOTIFY textsChanged)
    /// The card account's available USDT, 2 decimals ("--" before a balance, "******" masked).
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY textsChanged)
    Q_PROPERTY(QString fiatLine READ fiatLine NOTIFY textsChanged)
    /// A card check record that may open a card or holds cards.
    Q_PROPERTY(bool showCardSection READ showCardSection NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList virtualCards READ virtualCards NOTIFY cardsChanged)
    Q_PROPERTY(QVariantList physicalCards READ physicalCards NOTIFY cardsChanged)
    Q_PROPERTY(int cardTypeTabIndex READ cardTypeTabIndex WRITE setCardTypeTabIndex NOTIFY cardTypeTabIndexChanged)
    Q_PROPERTY(RefreshController* refreshController READ refreshController CONSTANT)

public:
    explicit VisaAssetTabState(QObject* parent = nullptr);
    ~VisaAssetTabState() override;

    bool hidden() const;
    QString balanceText() const;
    QString fiatLine() const;
    bool showCardSection() const;
    QVariantList virtualCards() const;
    QVariantList physicalCards() const;
    int cardTypeTabIndex() const { return _cardTypeTabIndex; }
    void setCardTypeTabIndex(int index);
    RefreshController* refreshController() { return &_refresh; }

    /// Reloads the total and the card check, then ends the pull to refresh.
    Q_INVOKABLE void refresh();
    QCoro::Task<> load();
    Q_INVOKABLE void toggleHide();
    /// "/transfer" from spot to the card account with the first card preselected, or the warning.
    Q_INVOKABLE void recharge();
    /// The outbound transfer belongs to the card screens; without a card it warns.
    Q_INVOKABLE void transfer();
    Q_INVOKABLE void openFundFlow();
    Q_INVOKABLE void openProfile();

    /// The card check answer (tests set it directly).
    void setCardCheck(const std::optional<QJsonObject>& check);

Q_SIGNALS:
    void textsChanged();
    void cardsChanged();
    void cardTypeTabIndexChanged();

private:
    QList<visa_asset::Card> _cards;
    bool _canOpen = false;
    bool _hasCheck = false;
    int _cardTypeTabIndex = 0;
    RefreshController _refresh;
    QList<QMetaObject::Connection> _connections;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
