/*
 * Each binding returns a newly allocated controller without a parent, so the caller takes over the
 * pointer, and pushing a route twice gives two separate controllers.
 */
#include "features/event_contract/event_contract_routes.h"

#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_history_pages.h"

EventContractController* EventContractBinding::dependencies()
{
    return new EventContractController;
}

EventContractIndexHistoryController* EventContractIndexHistoryBinding::dependencies()
{
    return new EventContractIndexHistoryController;
}

EventContractTransactionHistoryController* EventContractTransactionHistoryBinding::dependencies()
{
    return new EventContractTransactionHistoryController;
}
