// The flow's figures: amounts, fees, minimum, estimates and the confirm page's rows, all exact
// decimals cut toward zero for display.
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "common/extensions/number_format_extension.h"
#include "common/extensions/string_ext.h"
#include "common/service/currency_service.h"
#include "l10n/lt_text.h"

using DecimalNumberFormatExtension::formatDown;
using VisaRemittanceJson::trimmed;

namespace {

// Blank text, spaces included, gives nullopt rather than zero, so callers can tell "nothing typed"
// from a typed 0.
std::optional<Decimal> parseTrimmed(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return Decimal::parse(t);
}

} // namespace

// An override wins over the live service even when the table it holds is empty. With neither one,
// the empty map makes the lookups below miss, which they report as nullopt.
ConvertMap VisaOutboundTransferFlowController::rates() const
{
    if (_ratesOverride)
        return *_ratesOverride;
    if (auto* currency = Get::tryFind<CurrencyService>())
        return currency->convertMap();
    return {};
}

// Without an argument this reads the typed amount. Despite the name no fee is taken off: "100"
// gives 100, while "0", "-5" and blank text give nullopt, so a value returned here is above zero.
std::optional<Decimal> VisaOutboundTransferFlowController::netTransferCryptoAmount(std::optional<QString> text) const
{
    const auto value = parseTrimmed(text.value_or(_amountText));
    if (!value || !value->isPositive())
        return std::nullopt;
    return value;
}

bool VisaOutboundTransferFlowController::isNetTransferAmountPositive(std::optional<QString> text) const
{
    return netTransferCryptoAmount(std::move(text)).has_value();
}

// Looks the rate up by crypto, then by receive currency, both in lower case, so "USDT" is found
// under "usdt". A missing row, a missing currency and a rate of zero or less all give nullopt,
// which keeps a worthless estimate out of the quote.
std::optional<Decimal> VisaOutboundTransferFlowController::_localCryptoToReceiveRate() const
{
    const QString crypto = _cryptoSymbol.trimmed().toLower();
    if (crypto.isEmpty())
        return std::nullopt;
    // rates() returns by value, so the table needs a name here: row and rate are iterators into it
    // and must not outlive it.
    const ConvertMap table = rates();
    const auto row = table.constFind(crypto);
    if (row == table.cend())
        return std::nullopt;
    const auto rate = row->constFind(remittanceReceiveCurrency().toLower());
    if (rate == row->cend() || !rate->isPositive())
        return std::nullopt;
    return *rate;
}

std::optional<Decimal> VisaOutboundTransferFlowController::estimatedReceiveFiatAmount() const
{
    const auto net = netTransferCryptoAmount();
    const auto rate = _localCryptoToReceiveRate();
    if (!net || !rate)
        return std::nullopt;
    // A typed 100 at a rate of 7.2 gives 720. The product keeps its full precision; the display
    // texts and the quote request cut it themselves.
    return *net * *rate;
}

// The first failing check names the reason, so a flow with neither amount nor payer reports the
// amount. The receive estimate comes last because it needs the amount as well as a rate. nullopt
// means nothing blocks the quote, and requestQuote() goes on only then.
OptText VisaOutboundTransferFlowController::remittanceQuoteBlockReason() const
{
    if (!isNetTransferAmountPositive())
        return QStringLiteral("net_amount_not_positive");
    if (!hasRemittancePayerId())
        return QStringLiteral("missing_payer_id");
    if (!hasRemittancePayeeAccountId())
        return QStringLiteral("missing_payee_account_id");
    if (!estimatedReceiveFiatAmount())
        return QStringLiteral("receive_fiat_null");
    return std::nullopt;
}

// Checks the payer, the payee and the amount itself, so a caller that skipped
// remittanceQuoteBlockReason() still gets nullopt instead of a half-filled request.
std::optional<QJsonObject> VisaOutboundTransferFlowController::buildRemittanceQuoteRequest() const
{
    const auto payload = _remittanceQuoteAmountPayload();
    if (!hasRemittancePayerId() || !hasRemittancePayeeAccountId() || !payload)
        return std::nullopt;
    // Cut to cents first, so the number sent is never more than the estimate.
    const double amount = formatDown(payload->first, 2).toDouble();
    // The amount is counted in the receive currency, not in payCurrency, as amountType tells the
    // service. Changing one of these fields alone would change what the number means.
    return QJsonObject{{QStringLiteral("payeeAccountId"), _remittancePayeeAccountId.trimmed()},
                       {QStringLiteral("payerId"), _remittancePayerId.trimmed()},
                       {QStringLiteral("payCurrency"), QStringLiteral("USD")},
                       {QStringLiteral("receiveCurrency"), remittanceReceiveCurrency()},
                       {QStringLiteral("amount"), amount},
                       {QStringLiteral("amountType"), payload->second}};
}

// The figure and its meaning travel as a pair: the estimate is in the receive currency, so its
// type has to be RECEIVE_AMOUNT.
std::optional<std::pair<Decimal, QString>> VisaOutboundTransferFlowController::_remittanceQuoteAmountPayload() const
{
    const auto estimate = estimatedReceiveFiatAmount();
    if (!estimate || !estimate->isPositive())
        return std::nullopt;
    return std::make_pair(*estimate, QStringLiteral("RECEIVE_AMOUNT"));
}

// A configured minimum counts only if it can be read and is above zero; missing parameters,
// unreadable text or "0" fall back to the built-in default.
Decimal VisaOutboundTransferFlowController::minTransferAmountUsdtThreshold() const
{
    if (_remittanceParams)
        if (const auto min = VisaRemittanceParams::_parseDecimal(_remittanceParams->gsTransferMinAmount);
            min && min->isPositive())
            return *min;
    return _defaultMinTransferAmountProd;
}

// The bound is inclusive: with a threshold of 10, "10" passes and "9.99" does not. Blank text
// fails.
bool VisaOutboundTransferFlowController::isTransferAmountMeetsMinimum(const QString& text) const
{
    const auto value = parseTrimmed(text);
    return value && *value >= minTransferAmountUsdtThreshold();
}

QString VisaOutboundTransferFlowController::minTransferAmountThresholdDisplayText() const
{
    return formatDown(minTransferAmountUsdtThreshold(), 2);
}

// Needs both the loaded parameters and a positive amount, so nullopt means the fee is not known,
// not that it is free. The amount goes in as text cut to 8 decimals: 1.234567899 becomes
// 1.23456789.
std::optional<Decimal> VisaOutboundTransferFlowController::platformTransferFeeUsdtForAmount() const
{
    const auto net = netTransferCryptoAmount();
    if (!_remittanceParams || !net)
        return std::nullopt;
    return _remittanceParams->platformTransferFeeUsdForAmount(formatDown(*net, 8));
}

// Tells how many USD one coin is worth. A positive rate from the table comes first; without it
// usdt and usdc count as 1, and another crypto gives nullopt, so its converted fees stay unknown.
std::optional<Decimal> VisaOutboundTransferFlowController::_cryptoToUsdRate() const
{
    const QString crypto = _cryptoSymbol.trimmed().toLower();
    if (crypto.isEmpty())
        return std::nullopt;
    const QString usd = BusinessConfig::defaultFiatCurrency().symbol.value_or(QStringLiteral("USD")).toLower();
    // A missing row or column falls through to a default Decimal, so the one isPositive() test
    // below covers a missing rate as well as a bad one.
    const Decimal rate = rates().value(crypto).value(usd, Decimal());
    if (rate.isPositive())
        return rate;
    if (crypto == QLatin1String("usdt") || crypto == QLatin1String("usdc"))
        return Decimal(1);
    return std::nullopt;
}

// An amount already in the flow's crypto passes through unchanged, and a blank currency is read as
// USD. An amount of zero or less gives nullopt, so a zero surcharge counts as no surcharge.
std::optional<Decimal> VisaOutboundTransferFlowController::_gsAmountToUsdt(const std::optional<VisaGsAmount>& amount) const
{
    if (!amount || !amount->amount || !amount->amount->isPositive())
        return std::nullopt;
    const QString currency = trimmed(amount->currency).toUpper();
    if ((currency.isEmpty() ? QStringLiteral("USD") : currency) == _cryptoSymbol.trimmed().toUpper())
        return amount->amount;
    return _usdAmountToUsdt(*amount->amount);
}

std::optional<Decimal> VisaOutboundTransferFlowController::_usdAmountToUsdt(const Decimal& usd) const
{
    const auto rate = _cryptoToUsdRate();
    if (!rate)
        return std::nullopt;
    // The rate is USD per coin, hence the division: 10 USD at 0.999 gives 10.01001001, cut down at
    // 8 decimals.
    return usd.tryDivide(*rate, 8, Decimal::Rounding::Down);
}

std::optional<Decimal> VisaOutboundTransferFlowController::quoteGsSurchargeUsdt() const
{
    return _remittanceQuote ? _gsAmountToUsdt(_remittanceQuote->surcharge) : std::nullopt;
}

std::optional<Decimal> VisaOutboundTransferFlowController::confirmPageTotalFeeUsdt() const
{
    if (!isRemittanceQuoteReady())
        return std::nullopt;
    const auto fee = platformTransferFeeUsdtForAmount();
    const auto surcharge = quoteGsSurchargeUsdt();
    if (!fee && !surcharge)
        return std::nullopt;
    // One missing part counts as zero: a fee of 2 without a surcharge totals 2. Only when both are
    // missing does the check above answer nullopt.
    return fee.value_or(Decimal()) + surcharge.value_or(Decimal());
}

std::optional<Decimal> VisaOutboundTransferFlowController::confirmPagePaymentAmount() const
{
    // What the card is charged is what the quote says; a quote without it is the amount plus the fee.
    if (!isRemittanceQuoteReady())
        return std::nullopt;
    if (const auto quoted = _gsAmountToUsdt(_remittanceQuote->payAmount))
        return quoted;
    const auto amount = parseTrimmed(_amountText);
    const auto fee = confirmPageTotalFeeUsdt();
    if (!amount || !fee)
        return std::nullopt;
    // With 100 typed, a platform fee of 2 and a surcharge of 0.5 this is 102.5.
    return *amount + *fee;
}

// False also comes back when the payment or the balance is unknown, so it does not prove that the
// card can pay. Equal amounts do not exceed: 50 out of 50 gives false.
bool VisaOutboundTransferFlowController::isConfirmPagePaymentExceedsCardBalance() const
{
    const auto payment = confirmPagePaymentAmount();
    const auto available = parseTrimmed(_selectedCardAvailableUsdt);
    return payment && available && *payment > *available;
}

OptText VisaOutboundTransferFlowController::confirmPagePaymentAmountText() const
{
    const auto payment = confirmPagePaymentAmount();
    if (!payment)
        return std::nullopt;
    const QString unit = _cryptoSymbol.trimmed();
    return formatDown(*payment, 2, true) + QLatin1Char(' ') + (unit.isEmpty() ? QStringLiteral("USDT") : unit);
}

OptText VisaOutboundTransferFlowController::confirmPageTransferFeeUsdtText() const
{
    const auto fee = confirmPageTotalFeeUsdt();
    if (!fee)
        return std::nullopt;
    return formatDown(*fee, 2, true) + QStringLiteral(" USDT");
}

OptText VisaOutboundTransferFlowController::confirmPageReceiveAmountText() const
{
    // The quote's receive amount once a ready quote states it; before that (and without it) the estimate.
    if (!isRemittanceQuoteReady() || !_remittanceQuote->receiveAmount || !_remittanceQuote->receiveAmount->amount) {
        const auto estimate = estimatedReceiveFiatAmount();
        if (!estimate)
            return std::nullopt;
        return formatDown(*estimate, 2, true) + QLatin1Char(' ') + remittanceReceiveCurrency();
    }
    const QString currency = trimmed(_remittanceQuote->receiveAmount->currency);
    return formatDown(*_remittanceQuote->receiveAmount->amount, 2, true) + QLatin1Char(' ')
           + (currency.isEmpty() ? remittanceReceiveCurrency() : currency);
}

// Converts into _calculatorFiat, while estimatedReceiveFiatAmount() uses the receive currency; the
// two agree on a currency only after applyRemittanceCalculatorFiat() or an equal choice of fiat.
OptText VisaOutboundTransferFlowController::receiveFiatAmountText() const
{
    const auto net = netTransferCryptoAmount();
    if (!net)
        return std::nullopt;
    const QString value = CurrencyService::getFiatAmount(net->toPlainString(), _cryptoSymbol, _calculatorFiat, rates(), false);
    const QString code = _calculatorFiat.symbol.value_or(QString());
    return code.isEmpty() ? value : value + QLatin1Char(' ') + code;
}

// Blank input shows a dash, input without a positive amount, such as "0", shows zero in the
// receive currency, and a positive amount shows its conversion.
QString VisaOutboundTransferFlowController::receiveFiatAmountDisplayText() const
{
    if (_amountText.trimmed().isEmpty())
        return QStringLiteral("-");
    if (!isNetTransferAmountPositive())
        return QStringLiteral("0 ") + remittanceReceiveCurrency();
    return receiveFiatAmountText().value_or(QStringLiteral("-"));
}

// Passes the typed text on without asking for a positive amount, unlike receiveFiatAmountText();
// only blank text gives nullopt.
OptText VisaOutboundTransferFlowController::exchangeFiatEstimateValue() const
{
    const QString t = _amountText.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    return CurrencyService::getFiatAmount(t, _cryptoSymbol, _calculatorFiat, rates(), false);
}

// Converts exactly one coin into a line of the shape "1 USDT ≈ value code", leaving the code off
// when the fiat has none.
OptText VisaOutboundTransferFlowController::lockedExchangeRateLine() const
{
    const QString value = CurrencyService::getFiatAmount(QStringLiteral("1"), _cryptoSymbol, _calculatorFiat, rates(), false);
    const QString code = _calculatorFiat.symbol.value_or(QString());
    QString line = QStringLiteral("1 ") + _cryptoSymbol + QStringLiteral(" ≈ ") + value;
    if (!code.isEmpty())
        line += QLatin1Char(' ') + code;
    return line;
}

// Stores the line as text, so the confirm page keeps showing the rate seen on the amount page even
// when the rate table refreshes in between. Call it again to renew the line.
void VisaOutboundTransferFlowController::cacheAmountPageExchangeRateLine()
{
    _amountPageExchangeRateLine = lockedExchangeRateLine().value_or(QString());
    _touch();
}

QString VisaOutboundTransferFlowController::confirmPageExchangeRateDisplay() const
{
    const QString cached = _amountPageExchangeRateLine.trimmed();
    if (!cached.isEmpty())
        return cached;
    return StringNullExtension::ifNull(lockedExchangeRateLine());
}
