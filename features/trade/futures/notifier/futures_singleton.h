#pragma once
// The one holder of the futures screens' preference store, made on first use.
#include "common/utils/local_data_store.h"

#include <QCoro/QCoroTask>

class FuturesSingleton
{
public:
    static FuturesSingleton& instance();
    LocalDataStore& store() { return _store; }
    /// Run by the futures screen as it starts; it changes nothing.
    QCoro::Task<void> init();

private:
    FuturesSingleton() = default;
    LocalDataStore _store;
};

/// The same instance as FuturesSingleton::instance().
inline FuturesSingleton& kFuturesSingleton() { return FuturesSingleton::instance(); }
