#include "features/asset/apis/withdraw_repository.h"

#include "common/network/api_client.h"
#include "l10n/lt_runtime.h"

#include <QUrl>

namespace withdraw_type {

std::optional<int> serverKey(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return 0;
    case WithdrawType::internal: return 1;
    case WithdrawType::all: break;
    }
    return std::nullopt;
}

WithdrawType fromCode(const std::optional<qint64>& code)
{
    if (code == 0)
        return WithdrawType::chain;
    if (code == 1)
        return WithdrawType::internal;
    return WithdrawType::all;
}

QString displayName(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return LtRuntime::textByKey(QStringLiteral("withdraw_type_chain"));
    case WithdrawType::internal: return LtRuntime::textByKey(QStringLiteral("withdraw_type_internal"));
    case WithdrawType::all: break;
    }
    return LtRuntime::textByKey(QStringLiteral("all"));
}

QString key(WithdrawType type)
{
    switch (type) {
    case WithdrawType::chain: return QStringLiteral("chain");
    case WithdrawType::internal: return QStringLiteral("internal");
    case WithdrawType::all: break;
    }
    return QStringLiteral("all");
}

WithdrawType fromKey(const QString& k)
{
    if (k == QLatin1String("chain"))
        return WithdrawType::chain;
    if (k == QLatin1String("internal"))
        return WithdrawType::internal;
    return WithdrawType::all;
}

} // namespace withdraw_type

QCoro::Task<bool> WithdrawRepository::cancelWithdraw(QString orderId)
{
    // The id is one path segment; anything that would change the path is sent encoded.
    const QString segment = QString::fromUtf8(QUrl::toPercentEncoding(orderId));
    ApiClient::DeleteOptions options;
    options.isShowLoading = true;
    const auto data = co_await ApiClient::instance().delete_(cancelPath + QLatin1Char('/') + segment, std::move(options));
    co_return data.has_value();
}
