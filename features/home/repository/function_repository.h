#pragma once
// The home screen's function shortcuts, as the back end lists them.
#include "features/home/models/home_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class FunctionRepository
{
public:
    static FunctionRepository& instance();

    /// GET "/v1/app/public/vajra-district/list" (version "new"): the "sonList" of the first element
    /// of "data"; nothing for a failure or any other shape (an element that is not an object too).
    QCoro::Task<std::optional<QList<HomeFunctionItem>>> getFunctionList();
};
