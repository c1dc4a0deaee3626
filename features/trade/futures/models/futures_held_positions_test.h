#pragma once
// Positions a screen test starts from, opened straight in the sandbox's engine.
#include "sandbox/src/futures/sandbox_futures.h"
#include "sandbox/src/futures/sandbox_futures_engine.h"
#include "sandbox/src/sandbox_server.h"

#include <gtest/gtest.h>

// An isolated long of 20 and a cross short of 5 btc_usdt contracts at the mark, on a wallet of 10,000 USDT.
inline void holdBtcLongAndShort(SandboxServer& sandbox)
{
    using Engine = SandboxFuturesEngine;
    auto& e = sandboxFuturesEngine();
    e.setWallet(Engine::Account::Ordinary, QStringLiteral("usdt"), Decimal(10000));
    sandbox.tick();
    e.syncFromSimulator(sandbox.simulator());
    const Decimal mark = e.markPrice(QStringLiteral("btc_usdt"));
    ASSERT_TRUE(e.open(Engine::Account::Ordinary, QStringLiteral("btc_usdt"), Engine::Side::Long, Decimal(20), mark, true));
    ASSERT_TRUE(e.open(Engine::Account::Ordinary, QStringLiteral("btc_usdt"), Engine::Side::Short, Decimal(5), mark, false));
}
