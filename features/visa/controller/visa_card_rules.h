#pragma once
// The pure rules behind the card application and card security sheets: product order, the opening
// fee with its first-card and custody-threshold waivers, the balance warning, the cardholder form's
// submit checks and birth-date limit, the PIN checks, and the verification sheets' e-mail mask and
// section choice. Each answer is a value (an l10n key for a failed check), so tables test them.
#include "features/account/models/fa_models.h"
#include "features/asset/models/account_balance_models.h"
#include "features/visa/models/visa_account_models.h"

#include <QDate>
#include <QString>

namespace visa_rules {

// ---- application -----------------------------------------------------------------------------------

/// Every product, "ios" ones first (compared in lower case), the configured order kept in each group.
QList<ProductMappingData> sortedMappings(const std::optional<VisaAccountConfigData>& params);
/// No live card (status neither "CANCELLING" nor "CANCELLED") of the kind: "VIRTUAL", or for a
/// physical application "PHYSICAL" / "ENTITY" (the kind upper-cased).
bool isFirstCardForOpenFee(const QList<VisaAccountCardData>& cards, bool physical);
/// The virtual fee: 0 for the first card when the product's threshold is above 0 and the fixed
/// custody is strictly above it; otherwise the product's fee (0 without product or fee).
Decimal virtualOpenFee(const std::optional<ProductMappingData>& product, const VisaInvestPositionData& position,
                       bool firstCard);
/// The physical fee is waived only when the threshold is above 0 and the fixed custody reaches it.
bool physicalFeeWaived(const std::optional<VisaAccountConfigData>& params, const VisaInvestPositionData& position);
Decimal physicalOpenFee(const std::optional<VisaAccountConfigData>& params, const VisaInvestPositionData& position);
/// Fee and balance texts: rounded down to 2 decimals, grouped ("0.00" for zero).
QString amountText(const Decimal& value);
/// The available amount of the first "usdt" spot asset (lower-cased), "0" without one.
QString usdtAvailableAmount(const SpotAssets& assets);
/// Available below the fee while the custody is below the threshold (each absent value 0).
bool insufficientBalance(const QString& available, const Decimal& fee, const std::optional<Decimal>& threshold,
                         const VisaInvestPositionData& position);

// ---- cardholder form ---------------------------------------------------------------------------------

struct CardholderInputs
{
    bool hasNationality = false, hasBillingCountry = false;
    QString firstName, lastName, birthText, province, city, address, postcode;
};
/// The first failed submit check's l10n key, empty when all pass: completeness, first name, last
/// name, full address length, postal code length.
QString validateCardholderInputs(const CardholderInputs& in);
/// Trimmed 2 to 40 characters of unaccented Latin letters and spaces.
bool isValidCardholderName(const QString& name);
/// The latest birth date on a given day: 18 years back, a 29 February rolling to 1 March.
QDate latestBirthDate(const QDate& today);
/// The shown birth text: the part before the first "T".
QString birthTextOf(const std::optional<QString>& birth);
/// The stored birth: the date-time as ISO text cut to 19 characters.
QString birthValueOf(const QDateTime& picked);
/// Record check before the save: names, birth and a complete billing address.
bool isCardholderRecordValid(const VisaAccountCardHolderData& record);

// ---- PIN sheets ------------------------------------------------------------------------------------

/// The first failed activation rule's l10n key, empty when acceptable.
QString validateActivation(const QString& pin, const QString& repeatPin, const QString& activationCode);
/// The first failed PIN change rule's l10n key, empty when acceptable.
QString validateModifyPin(const QString& oldPin, const QString& newPin, const QString& repeatNewPin);
/// Digits only, cut to maxLength: what a PIN or code field keeps of typed or pasted text.
QString digitsOnly(const QString& text, int maxLength);

// ---- verification sheets -----------------------------------------------------------------------------

/// "abc***@domain" (three characters of a local part longer than three, else one); empty unless
/// the text has exactly one "@".
QString maskEmail(const QString& email);
struct Sections
{
    bool email = false, mobile = false, google = false;
    bool operator==(const Sections&) const = default;
};
/// A factor is usable when bound and enabled (both 1); with all three usable the mobile section
/// is left out.
Sections sectionsFor(const std::optional<UserFaModel>& email, const std::optional<UserFaModel>& mobile,
                     const std::optional<UserFaModel>& google);
bool isUsableFactor(const std::optional<UserFaModel>& factor);

} // namespace visa_rules
