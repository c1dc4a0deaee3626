#pragma once
// The text an earn screen shows for a refused raw call.
#include "common/network/api_response.h"
#include "common/utils/localized_string.h"

struct FinanceApiResponse
{
    /// "ERROR_MSG_<code>" in the current language, the envelope's msg where that key has no text.
    static QString financeErrorMsg(const ApiResponse& response) { return ::financeErrorMsg(response.toJson()); }
};
