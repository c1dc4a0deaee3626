#pragma once
// Waiting on observable values.
#include "platform/get/reactive.h"

#include <QCoro/QCoroTask>
#include <utility>

namespace RxEx {

/// The first value of rx that passes test: the current one when it does, else the first later value
/// that does (the listener then stops). Never completes when no value passes; rx must outlive it.
template<class V, class Test>
QCoro::Task<V> firstOf(RxBase<V>& rx, Test test)
{
    return ::firstOf(rx, std::move(test));
}

} // namespace RxEx

namespace RxListEx {

/// The list as soon as it holds anything.
template<class T>
QCoro::Task<QList<T>> firstOfNotEmpty(RxList<T>& list)
{
    return ::firstOfNotEmpty(list);
}

} // namespace RxListEx
