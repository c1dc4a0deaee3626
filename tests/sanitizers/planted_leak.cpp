// Run by CTest under the suite's sanitizer options: the block lost here must be reported, and the one a
// thread still holds must not. A leak check that stopped finding leaks would pass every other test.
#include <gtest/gtest.h>

#include <QThread>
#include <cstdlib>
#include <cstring>

namespace {
thread_local void* heldByThisThread = nullptr;

[[gnu::noinline]] void loseABlock()
{
    void* lost = std::malloc(4321);
    std::memset(lost, 1, 4321);
}
} // namespace

TEST(PlantedLeak, OneBlockIsLostAndOneIsHeldByAThread)
{
    heldByThisThread = std::malloc(2718);
    loseABlock();
    // A Qt thread started and ended, as most tests do, leaves the tracer nothing to trip on.
    QThread* thread = QThread::create([] { heldByThisThread = std::malloc(16); std::free(heldByThisThread); });
    thread->start();
    ASSERT_TRUE(thread->wait(30000));
    delete thread;
    EXPECT_NE(heldByThisThread, nullptr);
}
