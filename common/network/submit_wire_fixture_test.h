#pragma once
// Taps a guarded submit twice while the sandbox holds its answer and counts the requests on the wire:
// the second tap, sent while the first is pending, must send nothing; once the answer is in, a tap
// sends again. Fixtures of any area derive from SubmitWireFixture<TheirFixture> and list their submits.
#include "common/network/submit_paths.h"
#include "sandbox/src/sandbox_types.h"

#include <QCoro/QCoroTask>
#include <QJsonValue>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace submit_wire {

/// One submit: how a tap reaches it, and what its request looks like on the wire.
struct Submit
{
    const char* name;
    QByteArray method;
    QString path;
    /// The controller the taps go to, made fresh for the submit.
    std::function<std::shared_ptr<QObject>()> make;
    std::function<QCoro::Task<>(QObject*)> tap;
    SandboxReply answer = SandboxReply::ok(QJsonValue(true));
    /// Fills the form again after a submit that cleared it.
    std::function<void(QObject*)> refill = {};
    /// The request spends a one-time security proof: once answered, another tap sends nothing until
    /// a fresh check (a new sheet) brings a new one.
    bool spendsProof = false;
};

template<class C>
std::function<std::shared_ptr<QObject>()> make(std::function<C*()> build)
{
    return [build] { return std::shared_ptr<QObject>(build()); };
}

template<class C, class R>
std::function<QCoro::Task<>(QObject*)> tap(std::function<QCoro::Task<R>(C*)> call)
{
    return [call](QObject* o) -> QCoro::Task<> { (void)co_await call(static_cast<C*>(o)); };
}

template<class C>
std::function<QCoro::Task<>(QObject*)> tapVoid(std::function<QCoro::Task<>(C*)> call)
{
    return [call](QObject* o) -> QCoro::Task<> { co_await call(static_cast<C*>(o)); };
}

} // namespace submit_wire

template<class Base>
class SubmitWireFixture : public Base
{
protected:
    /// Runs real events until done holds, letting the app's virtual clock follow in small steps (the
    /// overlays and pauses of a submit run on it; its request time-outs stay far off).
    bool settle(const std::function<bool()>& done)
    {
        return Base::waitFor([&] {
            this->advance(5);
            return done();
        }, 15000);
    }

    void check(const submit_wire::Submit& s)
    {
        SCOPED_TRACE(s.name);
        this->sandbox().clearReceived();
        this->sandbox().clearHttpFaults();
        ASSERT_TRUE(submit_paths::match(s.method, s.path)) << "the client must know it as a submit";
        const SandboxReply answer = s.answer;
        this->sandbox().addRoute(s.method, s.path, [answer](const SandboxRequest&) { return answer; });
        // The first request waits unanswered until the second tap is over, however slow the machine.
        this->sandbox().injectHttpFault(s.path, SandboxHttpFault::held(1));
        std::shared_ptr<QObject> controller = s.make();
        ASSERT_TRUE(controller);
        const auto wire = [&] {
            int n = 0;
            for (const SandboxRecord& r : this->sandbox().requests(s.path))
                n += r.method == s.method ? 1 : 0;
            return n;
        };

        bool first = false, second = false;
        auto run = [](std::function<QCoro::Task<>(QObject*)> t, QObject* c, bool* done) -> QCoro::Task<> {
            try {
                co_await t(c);
            } catch (...) {
                // a refused or failed submit is still one submit: the count below is what is checked
            }
            *done = true;
        };
        auto one = run(s.tap, controller.get(), &first);
        ASSERT_TRUE(settle([&] { return wire() == 1 || first; }));
        ASSERT_EQ(wire(), 1) << "the first tap sends";
        auto two = run(s.tap, controller.get(), &second);
        ASSERT_TRUE(settle([&] { return second || wire() > 1; })) << "the second tap returns while the first is pending";
        EXPECT_EQ(wire(), 1) << "the second tap, while the first was pending, sent nothing";
        EXPECT_FALSE(first) << "the first request is still unanswered";
        EXPECT_EQ(this->sandbox().releaseHeld(s.path), 1);
        ASSERT_TRUE(settle([&] { return first && second; }));

        // The answer is in: the form takes a tap again.
        if (s.refill)
            s.refill(controller.get());
        bool third = false;
        auto three = run(s.tap, controller.get(), &third);
        ASSERT_TRUE(settle([&] { return third; }));
        if (s.spendsProof)
            EXPECT_EQ(wire(), 1) << "a spent proof is not sent again";
        else
            EXPECT_EQ(wire(), 2) << "a tap after the answer sends again";
        Base::drainRequests();
    }
};
