/*
 * Checks what closing a controller cancels and what an upload returns, throws and shows. The
 * upload tests put a fake in place of the shared uploader, so no request is sent, and read the
 * overlay's state from LoadingState. Both the uploader and that state outlive a test, so the
 * fixture resets them around each one.
 */
#include "common/base/base_controller.h"

#include "common/widgets/loading.h"
#include "platform/get/subject.h"

#include <QCoreApplication>
#include <QEvent>
#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include "tests/support/await_task.h"
#include <stdexcept>

namespace {

class SampleController : public BaseController
{
    Q_OBJECT
};

using test_tasks::errorOf;

class BaseControllerTest : public ::testing::Test
{
protected:
    void SetUp() override { LoadingState::instance().resetForTest(); }
    void TearDown() override
    {
        // The fakes capture locals of the test by reference, so none may stay installed after the
        // test returns.
        BaseController::setImageUploader({});
        Get::reset();
        // Runs pending deleteLater calls now, so that no object of this test is destroyed during
        // the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        LoadingState::instance().resetForTest();
    }
};

TEST_F(BaseControllerTest, ClosingThroughTheLocatorCancelsRequestsAndSubscriptionsInOrder)
{
    auto* controller = Get::put(new SampleController);
    // A copy of the pointer, because the token is still examined after the locator has let the
    // controller go.
    std::shared_ptr<CancelToken> token = controller->cancelToken();
    QSignalSpy cancelled(token.get(), &CancelToken::cancelled);

    std::vector<std::string> order;
    PublishSubject<int> prices;
    int received = 0;
    controller->addStremSub(prices.listen([&](int) { ++received; }));
    controller->addStremSub(Subscription([&] { order.push_back("first"); }));
    controller->addStremSub(Subscription()); // an absent subscription is not kept
    controller->addStremSub(Subscription([&] { order.push_back("second"); }));
    // Four calls leave three entries: the price listener, "first" and "second".
    ASSERT_EQ(controller->streamSubscriptions()->size(), 3u);

    ASSERT_TRUE(Get::remove<SampleController>());
    EXPECT_TRUE(token->isCancelled());
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));

    // The event loop is run after the value is added, so a delivery that was merely queued would
    // be counted too.
    prices.add(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, 0) << "a closed controller hears nothing more";
}

TEST_F(BaseControllerTest, ControllerWithoutSubscriptionsOnlyCancelsItsToken)
{
    SampleController controller;
    EXPECT_FALSE(controller.streamSubscriptions().has_value());
    controller.onClose();
    EXPECT_TRUE(controller.cancelToken()->isCancelled());
    // Closing must cope with the absent list and must not create it.
    EXPECT_FALSE(controller.streamSubscriptions().has_value());

    SampleController other;
    EXPECT_NE(other.cancelToken(), controller.cancelToken()) << "every controller has its own token";
    EXPECT_FALSE(other.cancelToken()->isCancelled());
}

// One answer of the fake uploader and the address baseUploadImage has to make of it.
struct UploadCase
{
    const char* name;
    std::optional<QJsonObject> answer;
    QString expected;
};

TEST_F(BaseControllerTest, UploadGivesTheFirstAddressBehindTheOverlay)
{
    // The last four rows all expect "" but reach it differently: an empty text in the list, an
    // empty list, a missing key and no answer at all.
    const UploadCase cases[] = {
        {"address", QJsonObject{{"data", QJsonArray{"https://cdn.test/a.png", "https://cdn.test/b.png"}}}, "https://cdn.test/a.png"},
        {"empty address", QJsonObject{{"data", QJsonArray{QString()}}}, ""},
        {"empty list", QJsonObject{{"data", QJsonArray()}}, ""},
        {"no data", QJsonObject{}, ""},
        {"handled failure", std::nullopt, ""},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each row, since the dismiss count below is expected to be exactly one per
        // upload.
        LoadingState::instance().resetForTest();
        QString path;
        int access = -1;
        BaseController::setImageUploader([&](QString p, int accessType, BaseController::SendProgress progress)
                                             -> QCoro::Task<std::optional<QJsonObject>> {
            path = p;
            access = accessType;
            // Checked inside the fake: the overlay has to be up before the upload begins, not just
            // at some time during the call.
            EXPECT_TRUE(LoadingState::instance().visible());
            EXPECT_EQ(LoadingState::instance().maskType(), LoadingMaskType::clear);
            if (progress)
                progress(5, 10);
            co_return c.answer;
        });
        SampleController controller;
        qint64 sent = 0;
        EXPECT_EQ(QCoro::waitFor(controller.baseUploadImage("/tmp/pic.png", 1, [&](qint64 s, qint64) { sent = s; })), c.expected);
        EXPECT_EQ(path, "/tmp/pic.png");
        EXPECT_EQ(access, 1);
        EXPECT_EQ(sent, 5);
        EXPECT_FALSE(LoadingState::instance().visible());
        EXPECT_EQ(LoadingState::instance().dismissCount(), 1);
    }
}

TEST_F(BaseControllerTest, UploadWithoutPathShowsNothingAndFailuresReachTheCallerWithTheOverlayHidden)
{
    int uploads = 0;
    BaseController::setImageUploader([&](QString, int, BaseController::SendProgress) -> QCoro::Task<std::optional<QJsonObject>> {
        ++uploads;
        throw std::runtime_error("connection reset");
        // Never reached, but it makes the lambda a coroutine, so the error is stored in the task
        // and surfaces when that is awaited. Without it the call itself would throw.
        co_return std::nullopt;
    });
    SampleController controller;
    EXPECT_EQ(QCoro::waitFor(controller.baseUploadImage("")), "");
    EXPECT_EQ(uploads, 0);
    EXPECT_EQ(LoadingState::instance().showCount(), 0);

    EXPECT_EQ(errorOf(controller.baseUploadImage("/tmp/pic.png")), "connection reset");
    EXPECT_FALSE(LoadingState::instance().visible());

    BaseController::setImageUploader([](QString, int, BaseController::SendProgress) -> QCoro::Task<std::optional<QJsonObject>> {
        // The address stands directly under "data" instead of in a list, so the upload succeeds
        // and reading its answer throws.
        co_return QJsonObject{{"data", "https://cdn.test/a.png"}};
    });
    EXPECT_NE(errorOf(controller.baseUploadImage("/tmp/pic.png")), "") << "an answer that is not a list is an error";
    EXPECT_FALSE(LoadingState::instance().visible());
}

} // namespace

#include "base_controller_test.moc"
