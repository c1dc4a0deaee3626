/*
 * Awaits the country list route with calling codes forced on, and takes only a result whose exact
 * type is CountryInfo as a choice.
 */
#include "features/account/controller/country_picker.h"

#include "common/utils/navigation.h"

QCoro::Task<std::optional<CountryInfo>> country_picker::pick(QVariantMap args)
{
    args.insert(QStringLiteral("showCountryCode"), true);
    const QVariant chosen = co_await Navigation::to(QStringLiteral("/register/selectCountry"), args);
    if (chosen.metaType() != QMetaType::fromType<CountryInfo>())
        co_return std::nullopt;
    co_return chosen.value<CountryInfo>();
}
