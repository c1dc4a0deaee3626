#pragma once
// One card: type, status, face, balance and masked number, refreshed each time the page is fully
// shown; and the secrets (full number, CVV, expiry) after a two-factor check, held in memory only.
#include "common/base/base_controller.h"
#include "features/account/controller/security_verification_controller.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

class ravuCardDetailLogic : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool hasCard READ hasCard NOTIFY cardChanged)
    Q_PROPERTY(QVariantMap view READ view NOTIFY cardChanged)
    Q_PROPERTY(bool hasSecrets READ hasSecrets NOTIFY secretsChanged)
    Q_PROPERTY(QVariantMap secretsView READ secretsView NOTIFY secretsChanged)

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
    QVariantMap view() const;
    bool hasSecrets() const { return _secrets.has_value(); }
    QVariantMap secretsView() const;

Q_SIGNALS:
    void cardChanged();
    void secretsChanged();
    void closeRequested();

private:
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
    std::optional<FaBizType> pageFaBizType() const override { return FaBizType::checkRavuCardCVV; }
    std::optional<MsgType> pageMsgType() const override { return MsgType::ravuCard_3001; }
    QCoro::Task<bool> handleSubmit(QString emailCode, QString mobileCode, QString googleCode,
                                   std::optional<FaBizType> faBizType, QString faCheckId) override;
};
