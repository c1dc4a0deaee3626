// The submit guard (one request in flight, released on every way out, the idempotency key of a
// repeat), the list of submit paths the client never sends twice, and what a failed submit says.
#include "common/network/submit_failure.h"
#include "common/network/submit_guard.h"
#include "common/network/submit_paths.h"

#include "common/network/network_fixture_test.h"
#include "common/utils/storage/temp_storage_test.h"
#include "l10n/lt.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <cstdlib>
#include <algorithm>
#include <optional>
#include <coroutine>
#include <gtest/gtest.h>

namespace {

// A bare coroutine whose frame the test destroys while it is suspended, as an owner cancelling it does.
struct Frame
{
    // Only what submitAndWait needs: it starts at once, hands the raw handle out and stays alive
    // at its end. Frame has no destructor, so each handle needs exactly one destroy() from the
    // test, or the coroutine's locals and memory are never let go.
    struct promise_type
    {
        Frame get_return_object() { return {std::coroutine_handle<promise_type>::from_promise(*this)}; }
        // The body runs inside the call itself up to its first suspension, so the sent count can
        // be checked as soon as submitAndWait returns.
        std::suspend_never initial_suspend() { return {}; }
        // Keeps the frame alive after the body ends. The refused submit finishes at once, and the
        // test still calls destroy() on its handle; with suspend_never here the frame would
        // already be freed by then.
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() {}
    };
    std::coroutine_handle<promise_type> handle;
};

// guard and sent are references kept in the frame, so both have to outlive it.
Frame submitAndWait(SubmitGuard& guard, int& sent)
{
    // The hold is a local of the frame: destroying the suspended frame runs its destructor, and
    // that is the release under test.
    auto hold = guard.tryHold();
    if (!hold)
        co_return;
    ++sent;
    // Nothing resumes this; the frame stays here, holding the guard, until the test destroys it.
    co_await std::suspend_always{};
}

TEST(SubmitGuardTest, OneHoldAtATimeAndEveryWayOutReleasesIt)
{
    int changes = 0;
    SubmitGuard guard([&] { ++changes; });
    {
        auto first = guard.tryHold();
        ASSERT_TRUE(first);
        EXPECT_TRUE(guard.busy());
        // The refused Hold is a temporary with _held false, so its destructor neither clears busy
        // nor runs the changed callback.
        EXPECT_FALSE(guard.tryHold()) << "a second tap while one is pending gets nothing";
        // The move takes _held along and leaves false behind, so of the two destructors at the end
        // of this block just one releases the guard.
        auto moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_TRUE(guard.busy()) << "a moved hold still holds";
    }
    EXPECT_FALSE(guard.busy()) << "released when the hold goes";
    // One change for the take and one for the release: the refused attempt and the moved-from hold
    // add none.
    EXPECT_EQ(changes, 2);

    // A throw out of the submit releases it too.
    try {
        // Stack unwinding destroys the hold before the handler is entered, so the guard is free
        // again by the time the check after it runs.
        auto hold = guard.tryHold();
        throw std::runtime_error("dialog failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(guard.busy());

    // A coroutine destroyed while it waits (its owner cancelled it) releases it; a tap meanwhile sends nothing.
    int sent = 0;
    Frame waiting = submitAndWait(guard, sent);
    // Finds the guard busy, leaves by co_return before the count goes up, and waits at its final
    // suspension.
    Frame second = submitAndWait(guard, sent);
    EXPECT_EQ(sent, 1);
    EXPECT_TRUE(guard.busy());
    waiting.handle.destroy();
    // This frame never held the guard, so destroying it only frees its memory; the release checked
    // next comes from the first frame.
    second.handle.destroy();
    EXPECT_FALSE(guard.busy()) << "the destroyed frame let go of its hold";

    // A hold outliving its guard (the controller went first) does nothing when it ends.
    auto owner = std::make_unique<SubmitGuard>([&] { ++changes; });
    auto orphan = owner->tryHold();
    // Read after tryHold(), which has already run the callback once for this guard. From here on
    // an unchanged count means that the orphan's release did not call it.
    const int before = changes;
    // The guard is the only lasting owner of the state; the Hold has a weak pointer. After this
    // reset its lock() gives null and release() returns before it touches busy, a key or the
    // callback.
    owner.reset();
    orphan.release();
    EXPECT_EQ(changes, before);
}

TEST(SubmitGuardTest, ARepeatOfAnUnbookedFormCarriesItsKey)
{
    SubmitGuard guard;
    // Counts the calls of the generator, so the number in an expected key tells how many fresh
    // keys were made up to then: a repeated "k1" proves that no new one was drawn.
    int fresh = 0;
    const auto next = [&] { return QStringLiteral("k%1").arg(++fresh); };
    const struct
    {
        const char* what;
        const char* form;
        // Belongs to the step before its row: that step looks ahead to this flag to decide on
        // keepKey(). The "b" in row four gives k2 and is not kept, as row five says false, so row
        // five draws k3. The k1 of "a" stays in the guard all the while.
        bool kept; // the attempt before this one did not book
        const char* key;
    } steps[] = {
        {"first attempt", "a", false, "k1"},
        {"repeat after an unknown outcome", "a", true, "k1"},
        {"again unknown, still the same", "a", true, "k1"},
        {"the form changed", "b", true, "k2"},
        {"repeat after a booked one is a new submit", "b", false, "k3"},
        {"after that booked one", "b", false, "k4"},
    };
    for (const auto& s : steps) {
        // Lives for one round of the loop. Its end drops or keeps the key, so the next round sees
        // the outcome of this one.
        auto hold = guard.tryHold();
        ASSERT_TRUE(hold) << s.what;
        EXPECT_EQ(guard.key(QString::fromLatin1(s.form), next), QString::fromLatin1(s.key)) << s.what;
        // Whether this attempt books decides the next step's key.
        const qsizetype i = &s - steps;
        // keepKey() has to come after key(), which clears the keep flag for the new attempt. The
        // last step has no successor to look at, so its key is simply dropped.
        if (i + 1 < qsizetype(std::size(steps)) && steps[i + 1].kept)
            guard.keepKey();
    }
    auto hold = guard.tryHold();
    // 36 characters are the 32 hex digits of a UUID and its four hyphens.
    EXPECT_EQ(guard.key(QStringLiteral("c")).size(), 36) << "a UUID when no generator is given";
}

// Two rules: amounts that differ only in how they were typed give one form, and a key's age is the
// distance from its first issue in either direction, with the limit itself already counted as
// lapsed.
TEST(SubmitGuardTest, AFormHoldsTheAmountByItsValueAndAnUnansweredKeyLapsesAfterADay)
{
    // Trailing zeros go only after the decimal point: " 2.50 " becomes "2.5" while "100" stays.
    // "1.2.3" does not parse, so it comes back as typed.
    for (const auto& [typed, form] : std::initializer_list<std::pair<const char*, const char*>>{
             {"1", "1"}, {"1.0", "1"}, {"01", "1"}, {"1.00", "1"}, {".5", "0.5"}, {" 2.50 ", "2.5"}, {"100", "100"},
             {"1.", "1"}, {"1.2.3", "1.2.3"}})
        EXPECT_EQ(SubmitGuard::amountForm(QString::fromLatin1(typed)), QString::fromLatin1(form)) << typed;

    // The age counts from the key's first issue; a clock set back far is no younger key.
    const struct
    {
        // The limit is 86,400,000 ms. One millisecond less still gives k1, exactly the limit gives
        // k2, and so does the same distance backwards, since the age is taken as an absolute
        // value.
        qint64 laterMs;
        bool same;
    } ages[] = {{SubmitGuard::keyLifetimeMs - 1, true}, {SubmitGuard::keyLifetimeMs, false}, {-SubmitGuard::keyLifetimeMs, false}};
    for (const auto& a : ages) {
        ScopedVirtualClock time;
        SubmitGuard guard;
        int fresh = 0;
        const auto next = [&] { return QStringLiteral("k%1").arg(++fresh); };
        {
            auto hold = guard.tryHold();
            guard.key(QStringLiteral("a"), next);
            guard.keepKey();
        }
        // The move is split in two so that a repeat falls in the middle. If that repeat renewed
        // the issue time, the second leg would count as half a day only and the full-day rows
        // would wrongly get k1 again.
        time.clock().setNow(time.clock().now().addMSecs(a.laterMs / 2));
        {
            auto hold = guard.tryHold();
            EXPECT_EQ(guard.key(QStringLiteral("a"), next), QStringLiteral("k1")) << a.laterMs << ": repeated meanwhile";
            guard.keepKey();
        }
        // The remainder rather than a second half: 86,399,999 / 2 rounds down to 43,199,999, and
        // two of those would miss the tested boundary by a millisecond.
        time.clock().setNow(time.clock().now().addMSecs(a.laterMs - a.laterMs / 2));
        auto hold = guard.tryHold();
        EXPECT_EQ(guard.key(QStringLiteral("a"), next), QString::fromLatin1(a.same ? "k1" : "k2")) << a.laterMs;
    }
}

// An unanswered key is kept for its own form: another form tried in between, whatever became of it,
// leaves it, and a repeat of the first form carries it, in one run and in the next.
TEST(SubmitGuardTest, AnUnansweredKeyOutlivesTheOtherFormsTriedInBetween)
{
    // The guard is told only whether keepKey() was called, so refused and booked take the same
    // path here; unknown is the one that keeps the second key.
    enum class Middle { refused, booked, unknown };
    for (const bool restart : {false, true}) {
        for (const Middle middle : {Middle::refused, Middle::booked, Middle::unknown}) {
            SCOPED_TRACE(::testing::Message() << (restart ? "restart, " : "one run, ") << int(middle));
            ScopedVirtualClock time;
            // The storage has to be open before the guard is made: the constructor reads its kept
            // keys there, and key() writes to it.
            TempStorage storage;
            storage.open();
            // Declared outside the guard so that the count goes on over the restart. A key drawn
            // after it would read k3 and could not pass for k1 or k2.
            int fresh = 0;
            const auto next = [&] { return QStringLiteral("k%1").arg(++fresh); };
            auto guard = std::make_unique<SubmitGuard>(std::function<void()>(), QStringLiteral("test"));
            {
                auto hold = guard->tryHold();
                EXPECT_EQ(guard->key(QStringLiteral("1"), next), QStringLiteral("k1"));
                guard->keepKey(); // a 500 after booking
            }
            {
                auto hold = guard->tryHold();
                EXPECT_EQ(guard->key(QStringLiteral("2"), next), QStringLiteral("k2"));
                // Without this call the end of the hold drops k2, the key of its own attempt, and
                // leaves k1 in the list and in the store.
                if (middle == Middle::unknown)
                    guard->keepKey();
            }
            if (restart) {
                // The new guard is built before the assignment destroys the old one. That does not
                // matter to the store: the list was written when the keys were issued and dropped,
                // and the guard's destructor writes nothing.
                guard = std::make_unique<SubmitGuard>(std::function<void()>(), QStringLiteral("test"));
                QStringList carried;
                for (const SubmitGuard::Carried& c : guard->carried())
                    carried << c.key;
                // The order counts too: the list is stored and read back oldest first.
                const QStringList expected = middle == Middle::unknown ? QStringList{"k1", "k2"} : QStringList{"k1"};
                EXPECT_EQ(carried, expected);
            }
            auto hold = guard->tryHold();
            EXPECT_EQ(guard->key(QStringLiteral("1"), next), QStringLiteral("k1"));
            guard->keepKey();
            // A second key() under the same hold makes form "2" the current attempt and clears the
            // keep flag. k3 shows that k2 was really dropped: the generator had run twice before
            // this call.
            EXPECT_EQ(guard->key(QStringLiteral("2"), next), QString::fromLatin1(middle == Middle::unknown ? "k2" : "k3"));
        }
    }
}

// A carried key lapses only once its records were read and do not hold it, whichever way the clock
// moved between the runs; a key stored by an older build (one object, perhaps without its time) is
// carried as issued now.
TEST(SubmitGuardTest, ACarriedKeyIsSettledByItsRecordsBeforeItCanLapse)
{
    const qint64 day = SubmitGuard::keyLifetimeMs;
    const qint64 hour = 60 * 60 * 1000;
    const struct
    {
        const char* what;
        // Applied between the two runs. 25 h is 90,000,000 ms, past the limit of 86,400,000
        // whichever way the clock went.
        qint64 clockMovesMs;
        std::optional<bool> records; // none: they could not be read
        bool booked;
        // Whether a repeat of the form still gets k1. Absent records keep it at age zero but drop
        // it at 25 h; unread records keep it even then, because the key stays carried and key()
        // does not lapse carried ones.
        bool kept;
    } rows[] = {
        {"booked", 0, true, true, false},
        {"booked, the clock 25 h on", day + hour, true, true, false},
        {"booked, the clock 25 h back", -(day + hour), true, true, false},
        {"absent", 0, false, false, true},
        {"absent, the clock 25 h on", day + hour, false, false, false},
        {"records unread, the clock 25 h on", day + hour, std::nullopt, false, true},
        {"records unread, the clock 25 h back", -(day + hour), std::nullopt, false, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        ScopedVirtualClock time;
        TempStorage storage;
        storage.open();
        const qint64 issued = time.clock().nowMs();
        {
            // The hold is declared after the guard and so ends first, while the state still
            // exists; keepKey() then leaves k1 in the store for the next run.
            SubmitGuard first({}, QStringLiteral("test"));
            auto hold = first.tryHold();
            first.key(QStringLiteral("a"), [] { return QStringLiteral("k1"); });
            first.keepKey();
        }
        time.clock().setNow(time.clock().now().addMSecs(row.clockMovesMs));
        SubmitGuard guard({}, QStringLiteral("test"));
        ASSERT_EQ(guard.carried().size(), 1) << "never dropped before the records were read";
        const SubmitGuard::Carried c = guard.carried().first();
        // The window reaches a day beyond both the issue time and the present. With the clock 25 h
        // back it runs from 49 h before the issue to 24 h after it, so the issue time is inside in
        // each row.
        EXPECT_LE(c.windowStartMs(), issued);
        EXPECT_GE(c.windowEndMs(), issued);
        QStringList asked;
        // The lookup takes its key by value: it is a coroutine, and its own copy lives in its
        // frame. settleCarried likewise keeps the function object in its frame, so the captures
        // stay valid while it runs.
        const auto booked = test_tasks::await(guard.settleCarried([&](SubmitGuard::Carried c) -> QCoro::Task<std::optional<bool>> {
            asked << c.key;
            EXPECT_TRUE(guard.busy()) << "a tap sends nothing while the records are read";
            co_return row.records;
        }));
        EXPECT_EQ(asked, QStringList{"k1"});
        EXPECT_EQ(booked.size(), row.booked ? 1 : 0);
        // settleCarried's own hold has ended with it. It never called key(), so it had no attempt,
        // and its end dropped nothing.
        EXPECT_FALSE(guard.busy());
        auto hold = guard.tryHold();
        EXPECT_EQ(guard.key(QStringLiteral("a"), [] { return QStringLiteral("k2"); }),
                  QString::fromLatin1(row.kept ? "k1" : "k2"));
    }

    // As older builds stored it: one object; without "at" it counts from now, not from 1970.
    for (const char* stored : {R"({"key":"old","form":"a"})", R"([{"key":"old","form":"a","at":"0"}])"}) {
        SCOPED_TRACE(stored);
        ScopedVirtualClock time;
        TempStorage storage;
        // The name is the guard's fixed prefix plus the store name "test". It has to be written
        // before the guard is made, since the constructor is the only place that reads it.
        storage.open().putString(QStringLiteral("submit_guard.unanswered.test"), QString::fromLatin1(stored));
        SubmitGuard guard({}, QStringLiteral("test"));
        ASSERT_EQ(guard.carried().size(), 1);
        const bool dated = QByteArray(stored).contains("\"at\"");
        // "0" is a valid number and is taken as the epoch itself; a missing "at" does not parse as
        // one and gets the current time.
        EXPECT_EQ(guard.carried().first().issuedAtMs, dated ? 0 : time.clock().nowMs());
        // Settling as absent drops the key from 1970, by now more than a day old. The undated one
        // has age zero, so it only stops being carried and still serves the next repeat.
        guard.settle(QStringLiteral("old"), false);
        auto hold = guard.tryHold();
        EXPECT_EQ(guard.key(QStringLiteral("a"), [] { return QStringLiteral("new"); }), QString::fromLatin1(dated ? "new" : "old"))
            << "absent from the records: a day-old key lapses, one read as issued now serves the repeat";
    }
}

// A fresh key reads as the clock in its unit (its random foot aside), stays exact as a JSON number,
// and a thousand made in one millisecond are a thousand keys.
TEST(SubmitGuardTest, AFreshClockKeyIsTheClockWithARandomFootAndExactAsANumber)
{
    ScopedVirtualClock time;
    constexpr qint64 kExact = (qint64(1) << 53) - 1;
    // 2^20 = 1,048,576 values for the foot: about 17 minutes of a millisecond clock, or about one
    // second of a microsecond clock.
    constexpr qint64 kFoot = qint64(1) << SubmitGuard::kClockKeyRandomBits;
    for (const auto& [unit, perMs] : {std::pair{SubmitGuard::KeyClock::milliseconds, qint64(1)},
                                      std::pair{SubmitGuard::KeyClock::microseconds, qint64(1000)}}) {
        SCOPED_TRACE(perMs);
        const qint64 now = time.clock().nowMs() * perMs;
        QSet<QString> keys;
        for (int i = 0; i < 1000; ++i) {
            const QString key = SubmitGuard::clockKey(unit);
            ASSERT_TRUE(std::all_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); })) << key.toStdString();
            const qint64 value = key.toLongLong();
            EXPECT_LE(value, kExact);
            // The low 20 bits of the clock are cleared and filled at random, so a key may lie
            // before or after the present but always by less than 2^20.
            EXPECT_LT(std::llabs(value - now), kFoot) << "reads as the clock";
            // Written into a JSON body as a number and read back: the same key.
            const QJsonDocument doc = QJsonDocument::fromJson("{\"bizId\":" + key.toLatin1() + "}");
            EXPECT_EQ(doc.object().value("bizId").toInteger(), value);
            // The round trip through a double is exact only while the value stays within 2^53; a
            // larger key could come back as a neighbouring number and no longer match.
            EXPECT_EQ(QString::number(qint64(doc.object().value("bizId").toDouble())), key);
            keys.insert(key);
        }
        // Chance alone would not do: a thousand draws from 1,048,576 values repeat at least once
        // in roughly 38 of 100 runs. clockKey remembers what it issued and draws again.
        EXPECT_EQ(keys.size(), 1000) << "a thousand taps in one millisecond, a thousand keys";
    }
}

// The method is part of the match: a POST to the withdrawal address book is a submit, a GET of the
// same path is a read. Ids, query strings and a leading base path must not hide an entry.
TEST(SubmitPathsTest, EverySubmitOfTheAppIsListedAndItsListsAreNot)
{
    const struct
    {
        const char* method;
        const char* path;
        bool listed;
        // Compared only for a row that matched; on the unlisted rows the value is never looked at.
        bool movesMoney;
    } cases[] = {
        {"POST", "/v1/spot/order/order", true, true},
        {"PUT", "/v1/spot/order/order/7001", true, false},
        {"GET", "/v1/invite/fund-retention-rebate/receive", true, true},
        {"GET", "/v1/invite/fund-retention-rebate/no-receive", false, false},
        {"POST", "/v1/future-u/trade/order/create", true, true},
        {"POST", "/v1/future-u/trade/position/margin", true, true},
        {"POST", "/v1/future-u/trade/entrust/create-profit", true, true},
        {"POST", "/v1/future-u/trade/position/close-all", true, true},
        {"POST", "/v1/future-u/trade/order-entrust/cancel", true, false},
        {"POST", "/v1/spot/wallet/withdraw", true, true},
        {"POST", "/v1/spot/fund/balance/transfer", true, true},
        {"POST", "/v1/spot/wallet/withdraw/address", true, false},
        {"PUT", "/v1/spot/wallet/withdraw/address/7001", true, false},
        {"DELETE", "/v1/spot/wallet/withdraw/address/7002", true, false},
        {"POST", "/v1/spot/account/qv-card/top-up", true, true},
        {"POST", "/v1/spot/account/qv-card/card-payee", true, true},
        {"POST", "/v1/spot/account/visa/remittance/orders", true, true},
        {"POST", "/v1/spot/account/visa/physical/active", true, false},
        {"POST", "/v1/spot/account/visa/physical/modify-pin", true, false},
        {"POST", "/v1/redpacket/digital-bonus/create", true, true},
        {"GET", "/v1/redpacket/digital-bonus/receive/AB12", true, true},
        {"POST", "/v1/invest/productorder/add", true, true},
        {"POST", "/v1/invest/productorder/cancel", true, true},
        {"PUT", "/v1/invest/productorder/reorder/88", true, true},
        {"POST", "/v1/invest-pledge/order/create", true, true},
        {"POST", "/v1/earn/order/staking", true, true},
        {"POST", "/v1/earn/order/recycle", true, true},
        {"POST", "/v1/event-contract/event-contract/order", true, true},
        {"POST", "/v1/spot/order/binary-options", true, true},
        {"GET", "/v1/activity/act/info/receive?taskId=3", true, true},
        {"POST", "/v1/invite/bonus/grant", true, true},
        {"POST", "/v1/earn/stakCoupon/receiveCoupon", true, true},
        {"POST", "/v1/event-contract/event-contract/v2/lottery/draw", true, true},
        {"PUT", "/v1/message/private/user-notice-config", true, false},
        {"POST", "/v1/user/fa/item/updatePasswd", true, false},
        {"POST", "/v1/user/fa/item/bindEmail", true, false},
        {"POST", "/v1/user/fa/item/updateBindEmail", true, false},
        {"POST", "/v1/user/fa/item/bindMobile", true, false},
        {"POST", "/v1/user/fa/item/updateBindMobile", true, false},
        {"POST", "/v1/user/fa/item/bindGoogleAuth", true, false},
        {"POST", "/v1/user/fa/item/unBindGoogleAuth", true, false},
        {"POST", "/v1/user/fa/reset/resetGoogle", true, false},
        {"PUT", "/v1/user/fa/item/resetPasswd", true, false},
        {"PUT", "/v1/user/fa/item/do/forget/pswd", true, false},
        {"POST", "/v1/user/check-code", true, false},
        {"POST", "/v1/user/msg/doSendCode?codeType=102", true, false},
        {"DELETE", "/v1/user/close", true, false},
        {"POST", "/v1/user/xkyc/advance/auth", true, false},
        {"POST", "/v1/user/xkyc/advance/real/auth", true, false},
        {"PUT", "/v1/user/nick-name", true, false},
        {"PUT", "/v1/user/head-img", true, false},
        {"POST", "/v1/spot/convert-price/symbol/price/alarm/add", true, false},
        {"DELETE", "/v1/spot/convert-price/symbol/price/alarm/delete?ids=1,2", true, false},
        {"POST", "/v1/invite/invite-code", true, false},
        {"PUT", "/v1/invite/invite-code/remark/5", true, false},
        {"PUT", "/v1/invite/invite-code/default/5", true, false},
        // a line with a base path of its own
        {"POST", "/gateway/v1/spot/fund/balance/transfer", true, true},
        // the reads beside them
        {"GET", "/v1/redpacket/digital-bonus/receive/records", false, false},
        {"GET", "/v1/event-contract/event-contract/order/open", false, false},
        {"GET", "/v1/spot/wallet/withdraw/address", false, false},
        {"GET", "/v1/future-u/trade/order/list", false, false},
        {"POST", "/v1/earn/order/queryPage", false, false},
        {"GET", "/v1/message/private/user-notice-config/list", false, false},
        {"PUT", "/v1/message/private/user-lang", false, false},
        {"GET", "/v1/spot/convert-price/symbol/price/alarm/list", false, false},
        {"GET", "/v1/invite/invite-code/list", false, false},
        {"GET", "/v1/user/xkyc/real/auth/info", false, false},
        {"GET", "/v1/user/getGoogleSecret", false, false},
        {"GET", "/v1/user/fa/getFaResult", false, false},
    };
    for (const auto& c : cases) {
        const auto entry = submit_paths::match(c.method, QString::fromLatin1(c.path));
        EXPECT_EQ(entry.has_value(), c.listed) << c.method << ' ' << c.path;
        if (entry) {
            EXPECT_EQ(entry->movesMoney, c.movesMoney) << c.path;
        }
    }
}

TEST(SubmitFailureTest, OnlyAFailureAfterSendingLeavesTheOutcomeOpen)
{
    using T = submit_failure::Transport;
    // The message is a filler, and no server text is given, so the verdict can rest only on the
    // code and the transport facts.
    const auto transport = [](qint64 code) { return ApiException(code, QStringLiteral("x")); };
    const struct
    {
        const char* what;
        ApiException e;
        // Needed beside the code, which may not settle it alone: -105 is open with a 500 and
        // closed with a 404, and -106 is open unless the request is known never to have left.
        T facts;
        bool unknown;
    } cases[] = {
        {"500", transport(-105), T{500, false}, true},
        {"503", transport(-105), T{503, false}, true},
        {"404", transport(-105), T{404, false}, false},
        {"receive time-out", transport(-103), T{}, true},
        {"send time-out", transport(-101), T{}, true},
        {"connect time-out", transport(-102), T{}, false},
        {"reset after sending", transport(-106), T{}, true},
        {"connection lost", transport(-107), T{}, true},
        {"refused, never sent", transport(-106), T{std::nullopt, true}, false},
        {"unreadable answer", transport(-99), T{}, true},
        {"cancelled", transport(-100), T{}, false},
        {"server refusal", ApiException(800011, QStringLiteral("poor"), QStringLiteral("Insufficient")), T{}, false},
        {"signed out", ApiException(401, QStringLiteral("Token Expire")), T{}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(submit_failure::isOutcomeUnknown(c.e, c.facts), c.unknown) << c.what;
        // An error callback reads the facts of the failure being handed to it, and keeps them past it.
        std::exception_ptr kept;
        {
            // The overload without facts reads them from this scope, and capture() packs them up
            // from it, so both calls have to happen before it closes.
            const submit_failure::HandlingScope handling(c.facts);
            EXPECT_EQ(submit_failure::isOutcomeUnknown(c.e), c.unknown) << c.what << " in a callback";
            kept = submit_failure::capture(c.e);
        }
        // The scope is gone here, so the right answer shows that the facts travel inside the
        // captured failure.
        EXPECT_EQ(submit_failure::isOutcomeUnknown(kept), c.unknown) << c.what << " kept";
        EXPECT_EQ(ApiException::from(kept).code, c.e.code) << c.what;
    }
}

class SubmitFailureShownTest : public NetworkTest
{
};

TEST_F(SubmitFailureShownTest, ATappedSubmitAlwaysSaysItsFailureAndABackgroundRefreshStaysQuiet)
{
    ScopedLocale locale;
    F::currentFlavor = Flavor::qa;
    signIn();
    // Both texts come from the functions the app uses and are read once the locale is set, so the
    // comparison does not depend on their wording.
    const QString unknown = submit_failure::outcomeUnknownText();
    const QString network = Lt::of().network_exception_tip();
    // The three paths stand for three treatments: a submit that moves money, a submit that does
    // not, and a path that is no submit, whose transport failures stay silent.
    const QString order = QStringLiteral("/v1/future-u/trade/order/create");
    const QString address = QStringLiteral("/v1/spot/wallet/withdraw/address");
    const QString refresh = QStringLiteral("/v1/test/refresh");
    enum class Fault { status500, status503, status404, dropped, lost, timeout, refused };
    const struct
    {
        const char* what;
        QString path;
        Fault fault;
        // The complete list of error toasts, so a second toast for the same failure fails the row
        // just as a missing one does.
        QStringList shown;
    } cases[] = {
        {"order, 500", order, Fault::status500, {unknown}},
        {"order, 503", order, Fault::status503, {unknown}},
        {"order, dropped", order, Fault::dropped, {unknown}},
        {"order, booked and the answer lost", order, Fault::lost, {unknown}},
        {"order, no answer in time", order, Fault::timeout, {unknown}},
        {"order, 404 (not booked)", order, Fault::status404, {network}},
        {"order, refused", order, Fault::refused, {QStringLiteral("Insufficient Spot Funds")}},
        {"address book, 500", address, Fault::status500, {network}},
        {"address book, dropped", address, Fault::dropped, {network}},
        {"background refresh, 500", refresh, Fault::status500, {}},
        {"background refresh, dropped", refresh, Fault::dropped, {}},
    };
    for (const auto& c : cases) {
        // History, received requests and faults outlive a round; left in place, they would add
        // toasts, requests or a wrong fault to the next case.
        SnackBarState::instance().resetForTest();
        sandbox().clearReceived();
        sandbox().clearHttpFaults();
        sandbox().addRoute("POST", c.path, [](const SandboxRequest&) { return SandboxReply::ok(); });
        switch (c.fault) {
        case Fault::status500: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(500)); break;
        case Fault::status503: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(503)); break;
        case Fault::status404: sandbox().injectHttpFault(c.path, SandboxHttpFault::withStatus(404)); break;
        case Fault::dropped: sandbox().injectHttpFault(c.path, SandboxHttpFault::dropped()); break;
        case Fault::lost: sandbox().injectHttpFault(c.path, SandboxHttpFault::lostAfterHandling()); break;
        // Ten minutes, far beyond the ten seconds the clock is moved below, so the client has to
        // give up before the answer comes.
        case Fault::timeout: sandbox().injectHttpFault(c.path, SandboxHttpFault::delayed(600'000)); break;
        case Fault::refused: sandbox().injectHttpFault(c.path, SandboxHttpFault::refused(800011, QStringLiteral("x"))); break;
        }
        bool done = false;
        // Path and flag are parameters, not captures: the closure is a temporary that is gone
        // after this statement, while the coroutine goes on. Parameters are copied into its frame.
        auto run = [](QString path, bool* done) -> QCoro::Task<> {
            ApiClient::PostOptions o;
            o.isShowLoading = false;
            o.data = QJsonValue(QJsonObject{{"amount", "1"}});
            // The flag after this line is set only if post() returns. A failure thrown out of it
            // would leave the flag false and fail the wait below.
            co_await ApiClient::instance().post(path, o);
            *done = true;
        }(c.path, &done);
        // The request has to reach the sandbox before the clock moves, so that the time-out case
        // is one of waiting for an answer and not of a request still on its way.
        ASSERT_TRUE(waitFor([&] { return !sandbox().requests(c.path).isEmpty(); })) << c.what;
        if (c.fault == Fault::timeout)
            advance(10'000);
        ASSERT_TRUE(waitFor([&] { return done; })) << c.what;
        await(std::move(run));
        EXPECT_EQ(sandbox().requests(c.path).size(), 1) << c.what << ": never sent again by itself";
        // Shown as a top toast: the network text is one the plain error toast drops.
        QStringList shown;
        // Lets the toast debounce run out before the history is read, so that a toast it held back
        // is counted as well.
        advance(SnackBarState::debounceMs);
        for (const auto& m : SnackBarState::instance().history())
            if (m.kind == SnackBarKind::error)
                shown << m.text;
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

} // namespace
