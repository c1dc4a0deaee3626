#pragma once
// The country list page asked as a question, for every form with a country or calling-code field.
#include "features/account/models/country_info.h"

#include <QCoro/QCoroTask>
#include <QVariantMap>
#include <optional>

namespace country_picker {

/// The country picked, with calling codes shown; nothing when the page closed without a choice or
/// could not open (which is reported). `args` carries the page's other options, such as
/// "currentCountryCode" or "registerCountryResp".
QCoro::Task<std::optional<CountryInfo>> pick(QVariantMap args = {});

} // namespace country_picker
