#pragma once
// What the units of the subscription form share: the logging category, the step pause and the
// small number and coin readers. Internal to features/ai/controller.
#include "features/ai/controller/ai_create_order_page_controller.h"

#include "common/extensions/number_format_extension.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "features/ai/utils/ai_figures.h"
#include "platform/get/get.h"

#include <QLoggingCategory>
#include <cmath>

Q_DECLARE_LOGGING_CATEGORY(lcAiCreateOrder)

namespace ai_create_order {
/// The pause between the progress steps of a new order (shortened by tests).
inline int stepDelayMs = 800;

using StringDecimalExtension::toDecimalOrZero;

/// Cut toward minus infinity at the scale, grouped, "0.00" for zero.
inline QString down(const Decimal& value, int scale)
{
    return DecimalNumberFormatExtension::formatDownOrZeroStr(value, scale);
}

/// An exact sum written plainly: no grouping, no exponent, no trailing zeros.
inline QString plain(const Decimal& value)
{
    return value.stripTrailingZeros().toPlainString(true);
}

inline Decimal dec(const QString& text)
{
    return toDecimalOrZero(text);
}

inline Decimal dec(const QVariant& v)
{
    return toDecimalOrZero(v.toString());
}

/// A coupon figure (a binary floating-point number) in its shortest decimal form.
inline Decimal couponFigure(const std::optional<double>& v)
{
    return v ? ai_num::shortest(*v) : Decimal();
}

inline QString upperType(const CouponItemEntity& c)
{
    return c.couponType.value_or(QString()).toUpper();
}

/// 8 significant digits, as a binary floating-point number prints them (exponent from 1e8 up).
inline QString eightSignificant(double v)
{
    if (std::fabs(v) >= 1e8)
        return QString::number(v, 'e', 7).replace(QStringLiteral("e+0"), QStringLiteral("e+"));
    QString s = QString::number(v, 'g', 8);
    return s;
}

inline int precisionOf(const QString& coin)
{
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        return c->getTokenPrecision(coin);
    return 8;
}

inline std::optional<qint64> tokenIdOf(const QString& coin)
{
    if (CurrencyService* c = Get::tryFind<CurrencyService>())
        if (const std::optional<TokenModel> token = c->getToken(coin.toLower()))
            return token->id;
    return std::nullopt;
}

inline void logEvent(const QString& name, const QVariantMap& params = {})
{
    AnalyticsService::instance().logEvent(name, params);
}

inline QString percentText(const AiAny& v)
{
    return ai_figures::convertToPercentage(v ? v.text() : QString());
}

} // namespace ai_create_order
