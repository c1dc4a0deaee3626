#pragma once
// The sandbox as the app's back end, with virtual time for every app timer and the app's folders and
// stores under a temporary root (the key-value store is not opened: a test opens it when it needs it).
// A fixture that builds on it does its own set-up after SetUp() and its own tear-down before TearDown().
#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/virtual_time.h"

#include <memory>

class SandboxClockTest : public SandboxTest
{
protected:
    void SetUp() override
    {
        SandboxTest::SetUp();
        _time = std::make_unique<ScopedVirtualClock>();
        _storage = std::make_unique<TempStorage>();
        useSandboxSettings();
    }
    void TearDown() override
    {
        _storage.reset();
        _time.reset();
        SandboxTest::TearDown();
    }

    ScopedVirtualClock& time() { return *_time; }
    VirtualClock& clock() { return _time->clock(); }
    void advance(qint64 ms) { _time->advance(ms); }
    TempStorage& storage() { return *_storage; }

private:
    std::unique_ptr<ScopedVirtualClock> _time;
    std::unique_ptr<TempStorage> _storage;
};
