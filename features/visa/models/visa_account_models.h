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
