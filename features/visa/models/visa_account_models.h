#pragma once
// Every card record, for callers that read several of them.
#include "features/visa/models/visa_account_balance_entity.h"
#include "features/visa/models/visa_account_card_bill_entity.h"
#include "features/visa/models/visa_account_card_entity.h"
#include "features/visa/models/visa_account_card_holder_entity.h"
#include "features/visa/models/visa_account_config_entity.h"
#include "features/visa/models/visa_card_detail_entity.h"
#include "features/visa/models/visa_invest_position_entity.h"
#include "features/visa/models/visa_kyc_check_entity.h"

namespace visa_json {
/// A number (or a numeric text) as a decimal through its shortest text; nothing otherwise.
std::optional<Decimal> decimalOf(const QJsonValue& value);
} // namespace visa_json
