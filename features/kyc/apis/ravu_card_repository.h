#pragma once
// The two card calls behind the virtual-card holder form: the issuer's tree of business types and
// regions, and the card opening. Failures are shown by the HTTP client; callers get nothing.
#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

struct VisaAccountBalanceData;

/// The virtual-card opening request.
struct OpenVcardReq
{
    QString merOrderNo;
    QString businessScene;
    QString cardArea;
    QString cardHeader;
    QString firstName;
    QString lastName;
    QString email;
    QString birthday; ///< yyyy-MM-dd

    /// The issuer fields ("appKey", "nonce", "sign", "timestamp", "notifyUrl") go out as null.
    QJsonObject toJson() const;
    /// The body as sent: the keys in the issuer's order (appKey, nonce, sign, timestamp, merOrderNo,
    /// notifyUrl, businessScene, cardArea, cardHeader, firstName, lastName, email, birthday).
    QByteArray toOrderedJson() const;
};

class RavuCardRepository
{
public:
    static inline const QString businessTypeListPath = QStringLiteral("/v1/spot/account/qv-card/getKHead");
    static inline const QString openVirtualCardPath = QStringLiteral("/v1/spot/account/qv-card/openvcard");

    /// Business type to (region to a list of sub-choices); nothing after a failure.
    static QCoro::Task<std::optional<QJsonObject>> getBusinessTypeList();
    /// True when the opening was accepted; with the loading overlay.
    static QCoro::Task<bool> openVirtualCard(OpenVcardReq request);

    static inline const QString virtualBalancesPath = QStringLiteral("/v1/spot/account/visa/virtual/balances");
    /// The virtual cards' balances of the signed-in user (no overlay); nothing signed out or on failure.
    static QCoro::Task<std::optional<VisaAccountBalanceData>> getVisaBalances();
};
