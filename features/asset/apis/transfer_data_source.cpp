#include "features/asset/apis/transfer_data_source.h"

#include "features/ai/repository/ai_repository.h"
#include "features/asset/apis/transfer_repository.h"
#include "features/asset/repository/asset_repository.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/visa/apis/visa_repository.h"

namespace {
TransferDataSource* g_installed = nullptr;
}

TransferDataSource& TransferDataSource::instance()
{
    static TransferDataSource real;
    return g_installed ? *g_installed : real;
}

void TransferDataSource::setInstance(TransferDataSource* source)
{
    g_installed = source;
}

QCoro::Task<std::optional<SpotAsset>> TransferDataSource::getSpotAsset(QString currency, bool showLoading)
{
    co_return co_await AssetRepository::instance().getSpotAsset(currency, showLoading);
}

QCoro::Task<std::optional<SpotAssets>> TransferDataSource::getSpotAssets(bool showLoading)
{
    co_return co_await AssetRepository::instance().getSpotAssets(nullptr, showLoading);
}

QCoro::Task<std::optional<QList<FutureAsset>>> TransferDataSource::getFutureAssets(bool showLoading)
{
    co_return co_await AssetRepository::instance().getFutureAssets(showLoading);
}

QCoro::Task<std::optional<FuturesContractGiftInfo>> TransferDataSource::getFutureGiftInfo()
{
    co_return co_await FuturesAccountRepository().getFutureGiftInfo(false);
}

QCoro::Task<std::optional<bool>> TransferDataSource::isOpenFutureAccount()
{
    co_return co_await FuturesAccountRepository().isOpenFutureAccount();
}

QCoro::Task<std::optional<AiBalancesEntity>> TransferDataSource::getAiBalances()
{
    co_return co_await AiRepository::getAiBalances();
}

QCoro::Task<std::optional<QList<FinanceTransBalanceModel>>> TransferDataSource::getFinanceBalances()
{
    co_return co_await FinanceCommonRepository::fetchFinanceTransCoinBalanceList(QStringLiteral("INVEST"));
}

QCoro::Task<std::optional<QList<VisaAccountCardData>>> TransferDataSource::getCards()
{
    co_return co_await VisaRepository::getCards();
}

QCoro::Task<std::optional<VisaKycCheckEntity>> TransferDataSource::getKYCCheck()
{
    co_return co_await VisaRepository::getKYCCheck();
}

QCoro::Task<std::optional<VisaAccountConfigData>> TransferDataSource::visaGetOpenParams(QString cardType)
{
    co_return co_await VisaRepository::visaGetOpenParams(cardType);
}

QCoro::Task<std::optional<VisaAccountBalanceData>> TransferDataSource::getVirtualCardBalances()
{
    co_return co_await RavuCardRepository::getVisaBalances();
}

QCoro::Task<std::optional<VisaAccountBalanceData>> TransferDataSource::getPhysicalCardBalances()
{
    co_return co_await VisaRepository::visaEntityBalances();
}

QCoro::Task<bool> TransferDataSource::transfer(TransferRequest request)
{
    co_return co_await TransferRepository::transfer(std::move(request));
}
