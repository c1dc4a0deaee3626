#pragma once
// The flash-sale guide: the current activities, or nothing when the request fails or the answer
// holds no list. Never fails to the caller.
#include "features/trade/market/seckill/seckill_activity_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <optional>

class SeckillRepository
{
public:
    virtual ~SeckillRepository() = default;
    virtual QCoro::Task<std::optional<QList<SeckillActivityModel>>> getSeckillActivityGuide();

    static SeckillRepository& instance();
    /// Installs a repository (tests); nullptr restores the real one. Returns the one it replaces.
    static SeckillRepository* setInstance(SeckillRepository* repository);
};
