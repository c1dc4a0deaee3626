#pragma once
// Fixtures of the card tests: the sandbox with the account services, the identity status, a
// recording confirm dialog and a route table of empty pages, so a test reads where a flow went.
#include "common/log/console_capture_test.h"
#include "common/log/log_service.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/common_snack_bar.h"
#include "features/account/account_fixture_test.h"
#include "features/account/security/user_fa_repository.h"
#include "features/kyc/kyc_status_service.h"
#include "sandbox/src/asset/sandbox_asset.h"
#include "tests/support/blank_routes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ravu_card_test {

/// Stands in for the confirm dialog: records each one asked for; a test taps its buttons.
class RecordingOkDialogs : public OkDialogPresenter
{
public:
    struct Shown
    {
        OkDialogOptions options;
        bool open = true;
    };
    RecordingOkDialogs() { setOkDialogPresenter(this); }
    ~RecordingOkDialogs() override { setOkDialogPresenter(nullptr); }
    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        shown.push_back(std::make_unique<Shown>());
        shown.back()->options = std::move(options);
        co_return;
    }
    Shown& last() { return *shown.back(); }
    bool isOpen() const { return !shown.empty() && shown.back()->open; }
    void tapOk()
    {
        last().open = false;
        if (last().options.onTapOk)
            last().options.onTapOk();
    }
    void tapCancel()
    {
        last().open = false;
        if (last().options.onTapCancel)
            last().options.onTapCancel();
    }
    std::vector<std::unique_ptr<Shown>> shown;
};

inline const QStringList& cardRoutes()
{
    static const QStringList r = {"/", "/ravuCard/landing", "/ravuCard/center", "/ravuCard/mine", "/ravuCard/detail",
                                  "/ravuCard/security", "/ravuCard/applyDetail", "/ravuCard/personInfo",
                                  "/ravuCard/kyc/verify", "/ravuCard/kyc/virtual/verify", "/ravuCard/kyc/submitted",
                                  "/ravuCard/kyc/uploadPic", "/ravuCard/kyc/address",
                                  "/ravuCard/transaction/records", "/ravuCard/payee", "/kyc/basicInfoPage",
                                  "/finance/pledge/order2", "/webView", "/daRara/fundRecord",
                                  "/ravuCard/fund/detail", "/ravuCard/transaction/record/detail"};
    return r;
}

class CardSandboxTest : public account_test::AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        ASSERT_TRUE(blank_routes::install(dir, cardRoutes()));
        status = Get::put(new KycStatusService(), {}, true);
        SnackBarState::instance().resetForTest();
    }

    QString route() const { return Router::instance().currentRoute(); }
    RouteParameters params() const { return Router::instance().parameters(); }
    qint64 uid() { return user().getUserId(); }
    void setCardAccount(const Decimal& usdt) { SandboxAsset::of(sandbox()).setAccount(uid(), "ravu_CARD", usdt); }

    /// The check id of a fresh two-factor check of the card secrets.
    QString checkId()
    {
        const auto item = await(UserFaRepository::shared().getFaCheckItemResp(QString(), FaBizType::checkRavuCardCVV, QString()));
        return item ? item->faCheckId.value_or(QString()) : QString();
    }

    QTemporaryDir dir;
    KycStatusService* status = nullptr;
    RecordingOkDialogs dialogs;
};

/// The card's records against the sandbox: their history is dated from the sandbox's now, which is
/// the app's clock here, so the default date ranges hold it.
class CardRecordsTest : public CardSandboxTest
{
protected:
    void SetUp() override
    {
        CardSandboxTest::SetUp();
        sandbox().setNow([this] { return clock().now().toMSecsSinceEpoch(); });
    }
};

/// The card's pages in both themes, signed in as the demo account, with the identity status.
class CardPageTest : public account_test::AccountPageTest
{
protected:
    CardPageTest() : AccountPageTest(true) {}
    void SetUp() override
    {
        AccountPageTest::SetUp();
        Get::put(new KycStatusService(), {}, true);
    }
    /// Loads a page of features/ravu_card with its properties.
    QObject* open(const QString& file, const QVariantMap& props = {})
    {
        return page->load(QStringLiteral("qrc:/App/features/ravu_card/") + file, props);
    }
};

/// What was logged so far: the console and, once flushed, the log files.
inline QString loggedText(const ConsoleCapture& console)
{
    QString logged = console.all();
    for (const QFileInfo& f : QDir(LogService::instance().logDirectory()).entryInfoList(QDir::Files)) {
        QFile file(f.absoluteFilePath());
        if (file.open(QIODevice::ReadOnly))
            logged += QString::fromUtf8(file.readAll());
    }
    return logged;
}

} // namespace ravu_card_test
