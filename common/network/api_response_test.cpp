// The envelope, the business-code table and the transport codes, without the network.
#include "common/network/api_client.h"
#include "common/network/error_message_text.h"
#include "common/network/http/http_types.h"
#include "common/network/network_fixture_test.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// The flavour and the error table are shared by the whole process, so they are reset on both sides
// of a test: neither an earlier test nor this one can affect the next. The locale member lives
// from before SetUp until after TearDown, so the localised texts are available throughout.
class EnvelopeTest : public ::testing::Test
{
protected:
    void SetUp() override { F::resetForTest(); ErrorInfo::resetForTest(); }
    void TearDown() override { F::resetForTest(); ErrorInfo::resetForTest(); }
    ScopedLocale locale;
};

TEST_F(EnvelopeTest, DecodesCodesLeniently)
{
    const struct
    {
        const char* json;
        // Text is trimmed and parsed, so " 42 " gives 42, and 800011.0 counts as an integer. 1.5
        // is dropped, not cut to 1.
        std::optional<qint64> code;
    } cases[] = {
        {R"({"code":0})", 0},
        {R"({"code":"0"})", 0},
        {R"({"code":" 42 "})", 42},
        {R"({"code":800011.0})", 800011},
        {R"({"code":null})", std::nullopt},
        {R"({})", std::nullopt},
        {R"({"code":"abc"})", std::nullopt},
        {R"({"code":1.5})", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApiResponse::fromJson(obj(c.json)).code, c.code) << c.json;

    // EXPECT_FALSE on the optional checks that the code is absent; a code of 0 would be present
    // and fail here.
    EXPECT_FALSE(ApiResponse::fromJson(std::nullopt).code);
    EXPECT_THROW(ApiResponse::fromJson(obj(R"({"code":0,"msg":5})")), ApiFormatError);
    EXPECT_THROW(ApiResponse::fromJson(obj(R"({"code":0,"ts":"now"})")), ApiFormatError);
    // The array is valid JSON of the wrong shape and the markup is not JSON at all. Two different
    // checks in fromBody reject them with the same exception type.
    EXPECT_THROW(ApiResponse::fromBody("[1,2]"), ApiFormatError);
    EXPECT_THROW(ApiResponse::fromBody("<html>"), ApiFormatError);
    EXPECT_FALSE(ApiResponse::fromBody("").code);

    // The additional member "x" inside msgInfo must not disturb the decoding, and it does not
    // appear in toString().
    const ApiResponse r = ApiResponse::fromJson(obj(R"({"code":1,"msgInfo":{"template":"t","args":[1],"code":"K","x":1},"ts":17})"));
    ASSERT_TRUE(r.msgInfoRecord());
    EXPECT_EQ(r.msgInfoRecord()->toString(), QStringLiteral("MsgInfo{template: t, args: [1], code: K}"));
    EXPECT_EQ(r.ts, 17);
    EXPECT_TRUE(ApiResponse::fromJson(obj(R"({"msgInfo":[1,"a"]})")).msgInfoArray());
}

// Runs whole envelopes through the client's business step, which either returns a JSON object or
// throws an ApiException.
TEST_F(EnvelopeTest, BusinessCodesBecomeTheCallersDataOrAnException)
{
    struct Case
    {
        const char* envelope;
        // Decides how a row is checked: when set, this object must be returned; when absent, an
        // exception with the code, message and msg below is expected.
        std::optional<QJsonObject> data;
        std::optional<qint64> code = std::nullopt;
        QString message = {};
        std::optional<QString> msg = std::nullopt;
    };
    // Success rows: null and missing data both give an empty object, while an array or text is
    // wrapped under "data". In the "Need {0} of {1}" rows message keeps the raw text and msg
    // carries the filled one, with a mark left standing when its argument is missing. In the last
    // rows an unknown key such as NO_SUCH_KEY becomes its own text, a map in args gives way to the
    // envelope's msg, and without msgInfo there is no msg at all.
    const Case cases[] = {
        {R"({"code":0,"data":{"a":1}})", obj(R"({"a":1})")},
        {R"({"code":0,"data":null})", QJsonObject{}},
        {R"({"code":"0"})", QJsonObject{}},
        {R"({"code":0,"data":[1,2]})", obj(R"({"data":[1,2]})")},
        {R"({"code":0,"data":"text"})", obj(R"({"data":"text"})")},
        {R"({"code":800011,"msg":"x"})", std::nullopt, 800011, "Insufficient Spot Funds", "Insufficient Spot Funds"},
        // The code table is searched before the message codes, which come before the red-packet table.
        {R"({"code":800011,"msg":"PIN_CODE_FAIL1"})", std::nullopt, 800011, "Insufficient Spot Funds",
         "Insufficient Spot Funds"},
        {R"({"code":1300005,"msg":"PIN_CODE_FAIL2"})", std::nullopt, 1300005,
         "Old PIN code entered incorrectly, you have 3 retry attempts left today",
         "Old PIN code entered incorrectly, you have 3 retry attempts left today"},
        {R"({"code":1300005,"msg":"x"})", std::nullopt, 1300005, "Sorry, You're Late. Red Packet Already Claimed",
         "Sorry, You're Late. Red Packet Already Claimed"},
        {R"({"code":1300019,"msg":"as sent"})", std::nullopt, 1300019, "as sent", "as sent"},
        {R"({"code":7,"msg":"Need {0} of {1}","msgInfo":["5","BTC"]})", std::nullopt, 7, "Need {0} of {1}",
         "Need 5 of BTC"},
        {R"({"code":7,"msg":"Need {0} of {1}","msgInfo":["5"]})", std::nullopt, 7, "Need {0} of {1}", "Need 5 of {1}"},
        {R"({"code":7,"msg":"plain","msgInfo":{"code":"NO_SUCH_KEY"}})", std::nullopt, 7, "plain", "NO_SUCH_KEY"},
        {R"({"code":7,"msg":"plain","msgInfo":{"code":"K","args":{"n":1}}})", std::nullopt, 7, "plain", "plain"},
        {R"({"code":7,"msg":"plain"})", std::nullopt, 7, "plain", std::nullopt},
        {R"({"msg":"no code"})", std::nullopt, std::nullopt, "no code", std::nullopt},
    };
    for (const auto& c : cases) {
        const ApiResponse envelope = ApiResponse::fromJson(obj(c.envelope));
        if (c.data) {
            EXPECT_EQ(ApiClient::_handleBusinessResponse(envelope), *c.data) << c.envelope;
            continue;
        }
        try {
            ApiClient::_handleBusinessResponse(envelope);
            // Reached only when nothing was thrown; without it a refused envelope that returned
            // normally would pass unnoticed.
            ADD_FAILURE() << "no exception for " << c.envelope;
        } catch (const ApiException& e) {
            EXPECT_EQ(e.code, c.code) << c.envelope;
            EXPECT_EQ(e.message, c.message) << c.envelope;
            EXPECT_EQ(e.msg, c.msg) << c.envelope;
        }
    }
}

// A figure put into an error text reads as the digits sent, as the user typed or was told it.
TEST_F(EnvelopeTest, FiguresInAnErrorTextReadAsTheDigitsSent)
{
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: it would read as 9007199254740992.
    // The row therefore fails if the figure passes through floating point anywhere on its way into
    // the text.
    const struct
    {
        const char* args;
        const char* text;
    } cases[] = {{"[0.1,\"BTC\"]", "Need 0.1 of BTC"}, {"[9007199254740993,1.5]", "Need 9007199254740993 of 1.5"},
                 {"[true,null]", "Need true of null"}};
    for (const auto& c : cases) {
        // The arguments are spliced in as raw JSON, so the figures go through the parser as they
        // would in a real answer.
        const QByteArray envelope = QByteArray(R"({"code":7,"msg":"Need {0} of {1}","msgInfo":)") + c.args + "}";
        EXPECT_EQ(localizedErrorMessage(obj(envelope.constData())), QString::fromLatin1(c.text)) << c.args;
    }
}

TEST_F(EnvelopeTest, TransportCodesAndTheirTextsFollowTheFlavour)
{
    // Builds an engine failure and converts it as the client would. A status of 0 means that no
    // response is attached, which is how the time-out and connection rows run.
    const auto failure = [](HttpErrorType type, int status = 0, bool socket = false) {
        std::optional<HttpResponse> response;
        if (status) {
            response = HttpResponse{};
            response->statusCode = status;
        }
        HttpError e(type, RequestOptions{}, {}, response);
        e.socketCause = socket;
        return ApiException::from(e);
    };
    const struct
    {
        HttpErrorType type;
        int status;
        // Separates the two connectionError rows: with a socket cause the code is -106, without
        // one -107.
        bool socket;
        qint64 code;
        const char* qaMessage;
        bool ignored;
    } cases[] = {
        {HttpErrorType::connectionTimeout, 0, false, -102, "connect timeout", false},
        {HttpErrorType::sendTimeout, 0, false, -101, "send timeout", false},
        {HttpErrorType::receiveTimeout, 0, false, -103, "receive timeout", false},
        {HttpErrorType::badCertificate, 0, false, -104, "bad certificate", false},
        {HttpErrorType::badResponse, 500, false, -105, "bad response", true},
        {HttpErrorType::badResponse, 401, false, 401, "Token Expire", true},
        {HttpErrorType::cancel, 0, false, -100, "request cancel", true},
        {HttpErrorType::connectionError, 0, true, -106, "network not connected", true},
        {HttpErrorType::connectionError, 0, false, -107, "connection error", true},
        {HttpErrorType::unknown, 0, false, -99, "Unknown exception", false},
    };
    // A flavour outside production keeps the technical texts, so each code can be told by its
    // message. The -99 row expects the capital "Unknown exception", the localised text, because
    // the fixture has a locale up.
    F::currentFlavor = Flavor::qa;
    for (const auto& c : cases) {
        const ApiException e = failure(c.type, c.status, c.socket);
        EXPECT_EQ(e.code, c.code);
        EXPECT_EQ(e.message, QString::fromUtf8(c.qaMessage)) << c.code;
        // Transport failures carry no text for the user, so displayText() falls back to message.
        EXPECT_FALSE(e.msg);
        EXPECT_EQ(e.ignore(), c.ignored) << c.code;
    }
    // Production users get the one friendly text, except for the expired token.
    F::currentFlavor = Flavor::prod;
    // The same failure read "connect timeout" under qa above. The switch takes effect at once
    // because the flavour is read each time an ErrorInfo is built.
    EXPECT_EQ(failure(HttpErrorType::connectionTimeout).message, QStringLiteral("Network Failure, please try again later"));
    EXPECT_EQ(failure(HttpErrorType::badResponse, 401).message, QStringLiteral("Token Expire"));
    // 502 without a user text is silent in production builds only.
    EXPECT_TRUE(ApiException(502, QStringLiteral("bad gateway")).ignore());
    F::currentFlavor = Flavor::qa;
    EXPECT_FALSE(ApiException(502, QStringLiteral("bad gateway")).ignore());

    // A foreign exception keeps none of its own text: "boom" is lost and only -99 remains. An
    // ApiException passes through unchanged, as its msg "u" shows on the next line.
    EXPECT_EQ(ApiException::from(std::make_exception_ptr(std::runtime_error("boom"))).code, -99);
    EXPECT_EQ(ApiException::from(std::make_exception_ptr(ApiException(5, "m", "u"))).msg, QStringLiteral("u"));
}

// Uses a plain TEST, since the fixture would bring up a locale before the body runs and the state
// without a screen could not be observed.
TEST(ErrorInfoTest, TheUnknownTextNeedsAScreen)
{
    F::resetForTest();
    ErrorInfo::resetForTest();
    Intl::reset();
    // The lower-case text is the built-in fallback; the localised one differs only in its capital,
    // so the comparison must stay case-sensitive.
    EXPECT_EQ(ErrorInfo(-99).errorMessage, QStringLiteral("unknown exception"));
    // An error before the first screen does not fix the text: once a screen is up it is the user's.
    ScopedLocale locale;
    // The table is not reset between the two lookups, so the new text proves that info() refreshes
    // the -99 entry on a table already built.
    EXPECT_EQ(ErrorInfo(-99).errorMessage, QStringLiteral("Unknown exception"));
    EXPECT_EQ(ErrorInfo::info().value(-99), QStringLiteral("Unknown exception"));
    // Codes other than -99 keep their fixed text whether or not a screen is up.
    EXPECT_EQ(ErrorInfo(-100).errorMessage, QStringLiteral("request cancel"));
    // The table outlives this test and now holds a text from this locale, so it is dropped for
    // whichever test runs next.
    ErrorInfo::resetForTest();
}

} // namespace
