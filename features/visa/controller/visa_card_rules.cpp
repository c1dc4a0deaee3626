#include "features/visa/controller/visa_card_rules.h"

#include "common/extensions/number_format_extension.h"

#include <QRegularExpression>

namespace visa_rules {

namespace {

Decimal orZero(const std::optional<Decimal>& d)
{
    return d.value_or(Decimal());
}

bool isIos(const ProductMappingData& p)
{
    return p.system.value_or(QString()).toLower() == QLatin1String("ios");
}

} // namespace

QList<ProductMappingData> sortedMappings(const std::optional<VisaAccountConfigData>& params)
{
    QList<ProductMappingData> out;
    if (!params || !params->productMappings)
        return out;
    for (const ProductMappingData& p : *params->productMappings)
        if (isIos(p))
            out.append(p);
    for (const ProductMappingData& p : *params->productMappings)
        if (!isIos(p))
            out.append(p);
    return out;
}

bool isFirstCardForOpenFee(const QList<VisaAccountCardData>& cards, bool physical)
{
    for (const VisaAccountCardData& c : cards) {
        const QString status = c.status.value_or(QString());
        if (status == QLatin1String("CANCELLING") || status == QLatin1String("CANCELLED"))
            continue;
        const QString kind = c.cardType.value_or(QString()).toUpper();
        const bool same = physical ? (kind == QLatin1String("PHYSICAL") || kind == QLatin1String("ENTITY"))
                                   : kind == QLatin1String("VIRTUAL");
        if (same)
            return false;
    }
    return true;
}

Decimal virtualOpenFee(const std::optional<ProductMappingData>& product, const VisaInvestPositionData& position,
                       bool firstCard)
{
    if (!product)
        return {};
    const Decimal threshold = orZero(product->freeInvestPositionValue);
    const Decimal fixed = orZero(position.fixedAmount);
    if (firstCard && threshold > Decimal() && fixed > threshold)
        return {};
    return orZero(product->openFee);
}

bool physicalFeeWaived(const std::optional<VisaAccountConfigData>& params, const VisaInvestPositionData& position)
{
    if (!params || !params->freeInvestPositionValue || !position.fixedAmount)
        return false;
    return *params->freeInvestPositionValue > Decimal() && *position.fixedAmount >= *params->freeInvestPositionValue;
}

Decimal physicalOpenFee(const std::optional<VisaAccountConfigData>& params, const VisaInvestPositionData& position)
{
    if (!params || physicalFeeWaived(params, position))
        return {};
    return orZero(params->visaOpenFee);
}

QString amountText(const Decimal& value)
{
    return StringDecimalExtension::formatDownOrZeroStrAi(value.toString(), 2);
}

QString usdtAvailableAmount(const SpotAssets& assets)
{
    if (assets.assets)
        for (const SpotAsset& a : *assets.assets)
            if (a.currency.value_or(QString()).toLower() == QLatin1String("usdt"))
                return a.availableAmount.value_or(QStringLiteral("0"));
    return QStringLiteral("0");
}

bool insufficientBalance(const QString& available, const Decimal& fee, const std::optional<Decimal>& threshold,
                         const VisaInvestPositionData& position)
{
    const Decimal a = StringDecimalExtension::toDecimalOrZero(available);
    return a < fee && orZero(position.fixedAmount) < orZero(threshold);
}

QString validateCardholderInputs(const CardholderInputs& in)
{
    if (!in.hasNationality || in.firstName.isEmpty() || in.lastName.isEmpty() || in.birthText.isEmpty()
        || !in.hasBillingCountry || in.province.isEmpty() || in.city.isEmpty() || in.address.isEmpty()
        || in.postcode.isEmpty())
        return QStringLiteral("visa_a8f3bd61");
    if (!isValidCardholderName(in.firstName) || !isValidCardholderName(in.lastName))
        return QStringLiteral("visa_name_new");
    // Lengths in characters as the user sees them: a character outside the basic plane counts once.
    const qsizetype address = in.address.toUcs4().size();
    if (address < 2 || address > 100)
        return QStringLiteral("visa_address");
    if (in.postcode.toUcs4().size() > 20)
        return QStringLiteral("visa_zipcode");
    return {};
}

bool isValidCardholderName(const QString& name)
{
    static const QRegularExpression latin(QStringLiteral("^[A-Za-z ]+$"));
    const QString t = name.trimmed();
    return t.size() >= 2 && t.size() <= 40 && latin.match(t).hasMatch();
}

QDate latestBirthDate(const QDate& today)
{
    // The same month and day 18 years back; a day that year lacks rolls into the next month.
    const QDate first(today.year() - 18, today.month(), 1);
    return first.addDays(today.day() - 1);
}

QString birthTextOf(const std::optional<QString>& birth)
{
    if (!birth)
        return {};
    const qsizetype t = birth->indexOf(QLatin1Char('T'));
    return t < 0 ? *birth : birth->left(t);
}

QString birthValueOf(const QDateTime& picked)
{
    return picked.toString(Qt::ISODate).left(19);
}

bool isCardholderRecordValid(const VisaAccountCardHolderData& r)
{
    const auto filled = [](const std::optional<QString>& s) { return s && !s->isEmpty(); };
    if (!filled(r.firstName) || !filled(r.lastName) || !filled(r.birth) || !r.billAddress)
        return false;
    const auto& a = *r.billAddress;
    return filled(a.country) && filled(a.state) && filled(a.city) && filled(a.address) && filled(a.postcode);
}

QString validateActivation(const QString& pin, const QString& repeatPin, const QString& code)
{
    if (pin.isEmpty())
        return QStringLiteral("visa_enter_pin");
    if (repeatPin.isEmpty())
        return QStringLiteral("visa_confirm_pin");
    if (code.isEmpty())
        return QStringLiteral("visa_enter_activation_code");
    if (pin.size() != 6)
        return QStringLiteral("visa_pin_must_be_6_digits");
    if (repeatPin.size() != 6)
        return QStringLiteral("visa_confirm_pin_must_be_6_digits");
    if (code.size() != 8)
        return QStringLiteral("visa_activation_code_must_be_8_digits");
    if (pin != repeatPin)
        return QStringLiteral("visa_confirm_new_pin_mismatch");
    return {};
}

QString validateModifyPin(const QString& oldPin, const QString& newPin, const QString& repeatNewPin)
{
    if (oldPin.isEmpty())
        return QStringLiteral("visa_enter_old_pin");
    if (newPin.isEmpty())
        return QStringLiteral("visa_enter_new_pin");
    if (repeatNewPin.isEmpty())
        return QStringLiteral("visa_confirm_new_pin");
    if (oldPin.size() != 6)
        return QStringLiteral("visa_old_pin_must_be_6_digits");
    if (newPin.size() != 6)
        return QStringLiteral("visa_new_pin_must_be_6_digits");
    if (repeatNewPin.size() != 6)
        return QStringLiteral("visa_confirm_pin_must_be_6_digits_2");
    if (newPin == oldPin)
        return QStringLiteral("visa_two_pin_mismatch");
    if (newPin != repeatNewPin)
        return QStringLiteral("visa_confirm_new_pin_mismatch");
    return {};
}

QString digitsOnly(const QString& text, int maxLength)
{
    QString out;
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9') && out.size() < maxLength)
            out.append(c);
    return out;
}

QString maskEmail(const QString& email)
{
    const QStringList parts = email.split(QLatin1Char('@'));
    if (parts.size() != 2)
        return {};
    const QString& local = parts[0];
    const QString kept = local.size() > 3 ? local.left(3) : local.left(1);
    return kept + QStringLiteral("***@") + parts[1];
}

bool isUsableFactor(const std::optional<UserFaModel>& f)
{
    return f && f->bind == 1 && f->enable == 1;
}

Sections sectionsFor(const std::optional<UserFaModel>& email, const std::optional<UserFaModel>& mobile,
                     const std::optional<UserFaModel>& google)
{
    const Sections s{isUsableFactor(email), isUsableFactor(mobile), isUsableFactor(google)};
    if (s.email && s.mobile && s.google)
        return {true, false, true};
    return s;
}

} // namespace visa_rules
