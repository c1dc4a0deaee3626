#pragma once
// Earn pieces that read the earn service and the text catalogue, without the network.
#include "common/network/network_fixture_test.h"
#include "features/finance/finance_service.h"
#include "platform/get/get.h"

#include <gtest/gtest.h>
#include <memory>

class FinanceServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Get::reset();
        locale = std::make_unique<ScopedLocale>();
        service = Get::put(new FinanceService());
    }
    void TearDown() override
    {
        Get::reset();
        locale.reset();
    }
    std::unique_ptr<ScopedLocale> locale;
    FinanceService* service = nullptr;
};
