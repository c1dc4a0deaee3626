/*
 * Builds the shared holder once, even when first calls race.
 */
#include "features/trade/futures/notifier/futures_singleton.h"

FuturesSingleton& FuturesSingleton::instance()
{
    static FuturesSingleton one;
    return one;
}

QCoro::Task<void> FuturesSingleton::init()
{
    co_return;
}
