#pragma once
// How the user brings funds in: an on-chain deposit, or a purchase through the outside provider.
// One controller is shared through the service locator; the purchase choice shows only when the
// back end has buying open and the preset coin is one it sells.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

class OtcPaymentMethodController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("shared through the service locator")
    Q_PROPERTY(qint64 tokenId READ tokenId WRITE setTokenId NOTIFY presetChanged)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName NOTIFY presetChanged)
    Q_PROPERTY(int buyStatus READ buyStatus NOTIFY availabilityChanged)
    Q_PROPERTY(bool presetSupported READ presetSupported NOTIFY availabilityChanged)
    Q_PROPERTY(bool purchaseVisible READ purchaseVisible NOTIFY availabilityChanged)

public:
    /// A fresh controller; start() asks the back end what can be bought.
    explicit OtcPaymentMethodController(QObject* parent = nullptr);

    /// The registered controller, or a new one registered and started.
    static OtcPaymentMethodController& ensure();

    qint64 tokenId() const { return _tokenId; }
    void setTokenId(qint64 id);
    QString displayName() const { return _displayName; }
    void setDisplayName(const QString& name);
    int buyStatus() const { return _buyStatus; }
    bool presetSupported() const { return _presetSupported; }
    bool purchaseVisible() const { return _buyStatus != 0 && _presetSupported; }

    /// Refreshes the purchase switch and whether the preset coin is sold; a failed request
    /// changes nothing.
    QCoro::Task<> getSupportCoin();
    /// Applies one supported-coin reply, judging the preset as it stands now.
    void applySupportCoin(const std::optional<QJsonObject>& data);
    /// Signed out: the purchase switch was the account's, so the purchase hides until the next one's.
    void clearAvailability();

    /// On-chain: the currency's deposit page, or the currency list without a preset.
    Q_INVOKABLE void onSelectChain();
    /// Purchase: the provider's coin page for the preset's name.
    Q_INVOKABLE void onSelectThirdParty();

    /// The purchase return (event 224): closes this choice's own sheet when it is open.
    void onPurchaseReturn();
    /// The open sheet's route (0 when none).
    quint64 sheetKey = 0;
    static inline const QString pageRoute = QStringLiteral("/ravu/otc/payment/method/page");

Q_SIGNALS:
    void presetChanged();
    void availabilityChanged();

private:
    qint64 _tokenId = 0;
    QString _displayName;
    int _buyStatus = 0;
    bool _presetSupported = false;
};

/// Shows the deposit-method sheet over the current screen with an optional preset coin; completes
/// when it closes.
QCoro::Task<> showOtcPaymentMethodBottomSheet(qint64 tokenId = 0, QString displayName = {});

/// Makes the sheet the app's deposit entry for the trade screens, refreshes the purchase switch at
/// every sign-in, and closes the purchase screens that are open when the provider hands the user
/// back (event 224), each only its own.
void installDepositFeature();
