#pragma once
// One card: type, status, face, balance and masked number, refreshed each time the page is fully
// shown; and the secrets (full number, CVV, expiry) after a two-factor check, held in memory only.
#include "common/base/base_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

/// The card as the page shows it (no card: all empty, the number "-").
struct RavuCardDetailView
{
    Q_GADGET
    Q_PROPERTY(QString typeText MEMBER typeText)
    Q_PROPERTY(QString statusText MEMBER statusText)
    /// The status colour's name; empty for the default text colour.
    Q_PROPERTY(QString statusColor MEMBER statusColor)
    Q_PROPERTY(bool physical MEMBER physical)
    Q_PROPERTY(QString faceNumber MEMBER faceNumber)
    Q_PROPERTY(QString balance MEMBER balance)
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(bool showLink MEMBER showLink)

public:
    QString typeText, statusText, statusColor;
    bool physical = false;
    QString faceNumber, balance;
    QString number = QStringLiteral("-");
    bool showLink = false;
};

/// The secrets as the card-number dialog shows them (none: all empty).
struct RavuCardSecretsView
{
    Q_GADGET
    Q_PROPERTY(QString cardNo MEMBER cardNo)
    Q_PROPERTY(QString cvv MEMBER cvv)
    Q_PROPERTY(QString expiry MEMBER expiry)

public:
    QString cardNo, cvv, expiry;
};

class ravuCardDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY cardChanged)
    Q_PROPERTY(RavuCardDetailView view READ view NOTIFY viewChanged)
    Q_PROPERTY(bool hasSecrets READ hasSecrets NOTIFY secretsChanged)
    Q_PROPERTY(RavuCardSecretsView secretsView READ secretsView NOTIFY secretsViewChanged)

public:
    explicit ravuCardDetailLogic(QObject* parent = nullptr);

    /// The route argument: the card's JSON. Without one the page closes (closeRequested).
    Q_INVOKABLE void start(const QVariant& argument);
    /// A fresh copy of the card replaces it; a failure keeps the one shown.
    QCoro::Task<> onRefresh();
    Q_INVOKABLE void refresh();

    /// Checks the codes for the secrets' business and fetches them; nothing when either fails.
    QCoro::Task<std::optional<ravuCardCVV>> fetchCVV(QString emailCode, QString faCheckId, QString googleCode,
                                                     QString mobileCode);
    Q_INVOKABLE void resetCVV();
    /// The "Details" link: the two-factor page, then the card-number dialog.
    Q_INVOKABLE void reveal();
    QCoro::Task<> revealTask();
    void setSecrets(std::optional<ravuCardCVV> secrets);
    /// "Copy": the full number without spaces.
    Q_INVOKABLE void copyCardNumber();
    Q_INVOKABLE void openApplyDetail();
    Q_INVOKABLE void openRecords();

    const std::optional<RavuCardCardItem>& card() const { return _card; }
    const std::optional<ravuCardCVV>& secrets() const { return _secrets; }
    bool hasCard() const { return _card.has_value(); }
    RavuCardDetailView view() const;
    bool hasSecrets() const { return _secrets.has_value(); }
    RavuCardSecretsView secretsView() const;

Q_SIGNALS:
    void cardChanged();
    void viewChanged();
    void secretsChanged();
    void secretsViewChanged();
    void closeRequested();

private:
    /// A new card (or secrets) moves both of its properties.
    void announceCard();
    void announceSecrets();

    std::optional<RavuCardCardItem> _card;
    std::optional<ravuCardCVV> _secrets;
};

/// The two-factor page before the secrets: it asks the detail page's controller for them and
/// closes with them as its result.
class RavuCardSecurityController : public SecurityVerificationController
{
    Q_OBJECT
public:
    explicit RavuCardSecurityController(QObject* parent = nullptr) : SecurityVerificationController(parent) {}
    std::optional<FaBizType> faBizType() const override { return FaBizType::checkRavuCardCVV; }
    std::optional<MsgType> msgType() const override { return MsgType::ravuCard_3001; }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
};
