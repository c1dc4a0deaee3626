#pragma once
// Card management: a freeze switch that follows the first card's status. A change needs the
// card security sheet's passed check and a confirmation; only a successful answer moves the
// switch. The switch does nothing until a card with an id is loaded.
#include "common/base/base_controller.h"
#include "common/models/user_info.h"
#include "features/visa/models/visa_account_card_entity.h"

class VisaManagerCardController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool isFrozen READ isFrozen NOTIFY selectedCardChanged)
    Q_PROPERTY(bool canToggle READ canToggle NOTIFY selectedCardChanged)

public:
    explicit VisaManagerCardController(const QVariant& arguments = {}, QObject* parent = nullptr);
    ~VisaManagerCardController() override;
    void onInit() override;

    QCoro::Task<> getCardsData();
    /// True when the service agreed; the selected card then reads "FROZEN" or "ACTIVE".
    QCoro::Task<bool> putCardsFreeze(QString cardId, bool freeze, QString faResultId);
    /// "FREEZING", "FROZEN" and "PENDING" count as frozen: the switch then offers the unfreeze.
    bool isFrozen() const;
    /// A card with an id is loaded.
    bool canToggle() const;
    const QList<VisaAccountCardData>& cards() const { return _cards; }
    const VisaAccountCardData& selectedCard() const { return _selected; }
    QString tailNumber() const { return _tailNumber; }
    /// The signed-in user's profile as it was when the controller started.
    const UserInfo& user() const { return _user; }

    /// The switch: check, confirm, send.
    Q_INVOKABLE void toggle();
    QCoro::Task<> toggleFlow();

Q_SIGNALS:
    void selectedCardChanged();

private:
    QList<VisaAccountCardData> _cards;
    VisaAccountCardData _selected;
    QString _tailNumber;
    UserInfo _user;
    bool _busy = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
