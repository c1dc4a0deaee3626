// Stored translations in front of the compiled catalogues, and start-up of the layer.
#include "l10n/l10n_fixture_test.h"
#include "l10n/localization_host.h"
#include "platform/core/clock.h"
#include "tests/support/scoped_instance.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QSignalSpy>

namespace {

class OverTheAirTest : public L10nTest
{
protected:
    void SetUp() override
    {
        L10nTest::SetUp();
        startOverTheAir();
        ASSERT_TRUE(load(QStringLiteral("pt_BR")));
        serve(QJsonObject{
            {"pt", QJsonObject{
                       {"cancel", "Cancelar"},
                       {"finance_redeem_tip", "Confirmar o resgate ({amount})?"},
                       {"finance_reorder_days", "Período {dias} dias"}, // a name the key does not have
                       {"EVENT_CONTRACT_CASH_FEEDBACK", "Reembolso"},
                       {"SERVER_ONLY_WORD", "Palavra"},
                       {"SERVER_ONLY_PLACEHOLDER", "Palavra {x}"},
                       {"event_contract_positions_tab_predicting",
                        QJsonObject{{"plural", "count"}, {"one", "{count} previsão"}, {"other", "{count} previsões"}}},
                   }},
        });
    }
};

TEST_F(OverTheAirTest, StoredTranslationsComeFirst)
{
    const Lt& lt = Lt::of();
    EXPECT_EQ(lt.cancel(), QStringLiteral("Cancelar")); // found under the language for pt_BR
    EXPECT_EQ(lt.delete_(), QStringLiteral("Delete")); // keys it lacks: the catalogue
    EXPECT_EQ(lookup(QStringLiteral("finance_redeem_tip"), {"10 USDT"}), QStringLiteral("Confirmar o resgate (10 USDT)?"));
    EXPECT_EQ(lt.event_contract_positions_tab_predicting(1), QStringLiteral("1 previsão"));
    EXPECT_EQ(lt.event_contract_positions_tab_predicting(3), QStringLiteral("3 previsões"));
}

TEST_F(OverTheAirTest, TranslationsThatCannotBeFilledLeaveItToTheCatalogue)
{
    const QString english = lookup(QStringLiteral("finance_reorder_days"), {7});
    EXPECT_EQ(english, QStringLiteral("Staking Period 7 days")); // placeholder name unknown to the key
    EXPECT_EQ(lookup(QStringLiteral("finance_redeem_tip"), {"1", "2"}), QStringLiteral("<failed>")); // count differs
    EXPECT_EQ(lookup(QStringLiteral("finance_redeem_tip"), {QVariant()}),
              QStringLiteral("Confirm redemption of the staking principal (null)?")); // an absent value
    // A plural needs a number to choose its form.
    EXPECT_EQ(lookup(QStringLiteral("event_contract_positions_tab_predicting"), {"3"}), QStringLiteral("Predicting(3)"));
}

TEST_F(OverTheAirTest, LookupsWithoutArgumentListUseTranslationsOnlyForUnknownKeys)
{
    // A key of the table looked up by run-time key (no argument list) keeps the compiled text.
    EXPECT_EQ(Intl::message(QStringLiteral("x"), QStringLiteral("EVENT_CONTRACT_CASH_FEEDBACK")),
              QStringLiteral("Event Futures Cash Rebate"));
    EXPECT_EQ(Intl::message(QStringLiteral("x"), QStringLiteral("SERVER_ONLY_WORD")), QStringLiteral("Palavra"));
    EXPECT_EQ(Intl::message(QStringLiteral("x"), QStringLiteral("SERVER_ONLY_PLACEHOLDER")), QStringLiteral("x"));
}

TEST_F(OverTheAirTest, NewBundleRereadsTexts)
{
    LocalizationHost host(nullptr);
    host.watch(&ota);
    QSignalSpy revisions(&host, &LocalizationHost::revisionChanged);
    serve(QJsonObject{{"pt", QJsonObject{{"cancel", "Desistir"}}}});
    EXPECT_EQ(revisions.count(), 1);
    EXPECT_EQ(host.text(QStringLiteral("cancel")), QStringLiteral("Desistir"));
}

using StartUpTest = L10nTest;

TEST_F(StartUpTest, FailingServiceCountsAsNoTranslations)
{
    ota.failNextStart();
    startOverTheAir(); // completes instead of stopping start-up
    EXPECT_FALSE(ota.isStarted());
    auto lt = load(QStringLiteral("en"));
    ASSERT_TRUE(lt);
    EXPECT_EQ(lt->cancel(), QStringLiteral("Cancel"));
}

TEST_F(StartUpTest, ServiceThatNeverAnswersIsGivenUpOnAfterTheTimeout)
{
    class SilentService : public LocalTranslations
    {
    public:
        using LocalTranslations::LocalTranslations;
        QCoro::Task<bool> start(QString, QString) override
        {
            co_await Clock::instance().delay(24 * 3600 * 1000);
            co_return true;
        }
    };
    VirtualClock clock;
    ScopedInstance<Clock> useClock(clock);
    SilentService silent(dir.path(), QStringLiteral("1.0.0"));
    bool done = false;
    QCoro::connect(initOverTheAirTranslations(silent, settings()), &silent, [&] { done = true; });
    clock.advance(2999);
    QCoreApplication::processEvents();
    EXPECT_FALSE(done);
    clock.advance(1);
    QCoreApplication::processEvents(); // a coroutine waiting on a signal resumes on the next turn
    EXPECT_TRUE(done);
    EXPECT_TRUE(load(QStringLiteral("en")));
    EXPECT_EQ(Lt::of().cancel(), QStringLiteral("Cancel"));
    Intl::reset(); // before the service goes
    // Let the silent start end at last, so its coroutines are not left waiting when the test ends.
    clock.advance(24 * 3600 * 1000);
    QCoreApplication::processEvents();
}

TEST_F(StartUpTest, StoredBundleOfAnotherVersionIsDiscarded)
{
    const auto write = [&](const char* version) {
        QFile f(ota.bundlePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(QJsonObject{{"projectId", "ravu-test"},
                                          {"appVersion", version},
                                          {"translations", QJsonObject{{"en", QJsonObject{{"cancel", "Stop"}}}}}})
                    .toJson());
    };
    write("0.9.0");
    startOverTheAir();
    ASSERT_TRUE(load(QStringLiteral("en")));
    EXPECT_EQ(Lt::of().cancel(), QStringLiteral("Cancel"));
    EXPECT_FALSE(QFile::exists(ota.bundlePath()));

    Intl::reset();
    LocalTranslations fresh(dir.path(), QStringLiteral("1.0.0"));
    write("1.0.0");
    QCoro::waitFor(initOverTheAirTranslations(fresh, settings()));
    ASSERT_TRUE(load(QStringLiteral("en")));
    EXPECT_EQ(Lt::of().cancel(), QStringLiteral("Stop"));
    EXPECT_EQ(fresh.calls().first(), QStringLiteral("start ravu-test")); // the token is never recorded
    Intl::reset();
}

} // namespace
