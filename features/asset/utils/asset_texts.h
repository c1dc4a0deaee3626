#pragma once
// The amount texts of the asset screens as pure functions, so every valuation, precision and mask
// rule is tested without a screen. Amounts are decimal texts ("," grouping allowed); an absent or
// unreadable one counts as zero. Nothing here uses floating point except the pledge card's texts,
// which the design shows as plain rounded numbers.
#include "common/models/token_model.h"
#include "common/repository/token_repository.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

struct AiPledgeAccountOverviewData;

/// The pledge card's figures as the card shows them.
struct PledgeCardTexts
{
    Q_GADGET
    QML_VALUE_TYPE(pledgeCardTexts)
    Q_PROPERTY(QString pledged MEMBER pledged)
    Q_PROPERTY(QString available MEMBER available)
    Q_PROPERTY(QString buffer MEMBER buffer)
    Q_PROPERTY(QString used MEMBER used)
    Q_PROPERTY(QString utilization MEMBER utilization)
    Q_PROPERTY(QString peak MEMBER peak)
    Q_PROPERTY(QString pnl MEMBER pnl)
    Q_PROPERTY(bool pnlNegative MEMBER pnlNegative)

public:
    QString pledged, available, buffer, used, utilization, peak, pnl;
    bool pnlNegative = false;
    bool operator==(const PledgeCardTexts&) const = default;
};

namespace asset_texts {

inline const QString kNoValue = QStringLiteral("--");
inline const QString kMaskedTotal = QStringLiteral("******");
inline const QString kMaskedRow = QStringLiteral("****");

/// Decimals of a crypto valuation: 2 for USDT, else the valuation coin's precision (8 unknown).
int cryptoPrecision(const QString& cryptoCode, const std::optional<TokenModel>& cryptoToken);
/// The code-named card always uses the valuation coin's precision (8 unknown), USDT included.
int tokenPrecision(const std::optional<TokenModel>& cryptoToken);
/// The payment card: 2, or 8 when the value is below 0.01 in magnitude.
int visaPrecision(const std::optional<QString>& source);

/// Cut toward zero at precision, padded and grouped; "0.00" for zero; "--" stays "--".
QString amountText(const std::optional<QString>& source, int precision);

/// Fiat value of a USDT amount: "******" masked, "--" without an amount, else the fiat figure.
QString fiatTotalText(const std::optional<QString>& usdtAmount, bool hidden, const FiatCurrency& fiat,
                      const ConvertMap& rates);
/// A row's fiat line: "≈" + figure (or "--" for a "--" amount) + " " + code; "****" masked.
QString fiatRowLine(const QString& amountText, const QString& coin, const FiatCurrency& fiat, const ConvertMap& rates,
                    bool hidden, const QString& separator = QStringLiteral(" "));
/// The total's fiat line: "≈ figure code" while shown, the masked total alone while hidden.
QString fiatTotalLine(const QString& fiatText, const QString& fiatCode, bool hidden);

/// An item's share of the total: "60%", "33.33%", "<0.01%", ">99.99%", "0%".
QString pieShareText(const QString& amount, const QString& total);

/// Pledge card numbers (double, as the card shows them): "1234.50", "46%", "+12.35".
QString pledgeNum(const QString& text);
QString pledgePercent(const QString& text);
QString pledgeSignedNum(const QString& text);
bool pledgeNegative(const QString& text);
/// The pledge card's texts.
PledgeCardTexts pledgeCardTexts(const AiPledgeAccountOverviewData& overview);

/// Digits grouped by "," in thousands (a non-negative integer).
QString formatWithThousands(qint64 n);
/// The pledge advantages page's trust count: 5,000 until 20 March 2026 (local), then 1.2 more per
/// hour, grouped, followed by "+".
QString vevozTrustCountText(const QDateTime& now);
/// The local date as year.month.day without leading zeros ("2026.3.5").
QString vevozTodayText(const QDate& date);

} // namespace asset_texts
