#pragma once
// The one REST client of withdrawals and of the withdrawal address book: the withdrawal itself,
// its cancel, the address book's list and writes, the fee settings, the daily limit and the two
// address checks. Static operations that never throw: the withdrawal answers a RepoResult; the
// rest end as nothing or false after the HTTP client has shown them (the address match alone is
// silent).
//
// Writes (the withdrawal, both adds, the rename, the delete) go through the client's retry rule,
// which sends a write again only when it provably never left the device.
#include "common/network/api_response.h"
#include "common/network/http/http_types.h"
#include "common/network/repo_result.h"
#include "features/asset/models/withdraw/withdraw_models.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <memory>
#include <optional>

struct WithdrawHistory;

/// Withdrawal kinds; the server keys are 0 for chain and 1 for internal, none for all.
enum class WithdrawType { all, chain, internal };

namespace withdraw_type {
std::optional<int> serverKey(WithdrawType type);
WithdrawType fromCode(const std::optional<qint64>& code);
QString displayName(WithdrawType type);
QString key(WithdrawType type);
WithdrawType fromKey(const QString& key);
} // namespace withdraw_type

/// The argument of the result page.
struct WithdrawResult
{
    bool isSuccess = false;
    std::optional<QString> errorMessage;
    QString amount;
    QString currencyName;
    std::optional<WithdrawType> withdrawType;
    /// The booked withdrawal's id, when the answer named it: "Details" opens that record.
    std::optional<QString> orderId;

    QVariantMap toVariant() const;
    static WithdrawResult fromVariant(const QVariant& value);
};

class WithdrawRepository
{
public:
    static inline const QString withdrawPath = QStringLiteral("/v1/spot/wallet/withdraw");
    static inline const QString cancelPath = QStringLiteral("/v1/spot/wallet/withdraw/cancel");
    static inline const QString addressesPath = QStringLiteral("/v1/spot/wallet/withdraw/addresses");
    static inline const QString addressPath = QStringLiteral("/v1/spot/wallet/withdraw/address");
    static inline const QString innerAddressPath = QStringLiteral("/v1/spot/wallet/withdraw/inner-transfer/address");
    static inline const QString feeRatePath = QStringLiteral("/v1/spot/wallet/currency/rate");
    static inline const QString matchPath = QStringLiteral("/v1/spot/wallet/withdraw/address/match");
    static inline const QString limitPath = QStringLiteral("/v1/spot/wallet/withdraw/limit");
    static inline const QString checkTypePath = QStringLiteral("/v1/spot/wallet/withdraw/address/check-type");

    /// The booked withdrawal's envelope (code 0), or its error: refused with the envelope's text, which
    /// nobody said yet (the result page says it); unknown, which nobody said yet (a 5xx, a time-out
    /// after sending or a lost answer: it may have been booked); failed, which the client said.
    static QCoro::Task<RepoResult<ApiResponse>> withdraw(WithdrawRequest request);
    /// DELETE cancelPath/<order id> with the overlay; true when the server answered with data.
    static QCoro::Task<bool> cancelWithdraw(QString orderId);
    /// Whether the record's receiver is in the book already; nothing when the call yields nothing.
    static QCoro::Task<std::optional<bool>> checkAddressSaveOrNot(WithdrawHistory record);
    /// The first page (size 20) of the book, of currency when given.
    static QCoro::Task<std::optional<WithdrawAddressLists>> getWithdrawAddressList(std::optional<QString> currency,
                                                                                   bool isShowLoading, WithdrawType type,
                                                                                   int page = 1);
    static QCoro::Task<bool> updateWithdrawAddressName(QString id, QString name);
    static QCoro::Task<bool> deleteWithdrawAddress(QString id, QString faResultId);
    static QCoro::Task<bool> addInternalWithdrawAddress(AddInternalWithdrawAddressRequest request);
    static QCoro::Task<bool> addChainWithdrawAddress(AddChainWithdrawAddressRequest request);
    static QCoro::Task<std::optional<QList<CurrencyNetworkFeeRate>>> getCurrencyNetworkFeeRate();
    /// Silent; a form body of currencyId and address.
    static QCoro::Task<std::optional<QList<WithdrawAddressMatch>>> getMatchWithdrawAddressNetwork(
        qint64 currencyId, QString address, std::shared_ptr<CancelToken> cancelToken);
    static QCoro::Task<std::optional<WithdrawLimit>> getWithdrawLimit(qint64 currencyId);
    /// Whether the address belongs to a user of the platform; nothing when the call yields nothing.
    static QCoro::Task<std::optional<bool>> checkWithdrawAddressInternalType(qint64 networkId, QString address,
                                                                             std::optional<QString> memo,
                                                                             std::shared_ptr<CancelToken> cancelToken);

    /// The form body of the address match, each value encoded for its content type.
    static QByteArray matchFormBody(qint64 currencyId, const QString& address);
    /// The delete path with the result id as its query (none when empty); empty for an id that cannot be a
    /// path segment ("", ".", "..").
    static QString deletePath(const QString& id, const QString& faResultId);
};
