#pragma once
// The create-order request of a card opening.
#include "platform/core/ordered_json.h"

struct CreateOrderReq
{
    qint64 userId = 0;
    int cardType = 0; ///< the card type's server number

    OrderedJson toJson() const { return OrderedJson{{"userId", userId}, {"cardType", cardType}}; }
};
