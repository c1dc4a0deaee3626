/*
 * Fetches banner lists from the public banner endpoints and turns the answers into models, with
 * nothing returned when there is no usable answer. getAIHomeAd() builds on getHomeBannerListNew()
 * and maps each item to the BannerModel shape that getBannerList() also delivers.
 */
#include "common/repository/banner_repository.h"

#include "common/network/quiet_get.h"

QCoro::Task<std::optional<BannerListModel>> BannerRepository::getBannerList()
{
    QVariantMap query;
    query.insert(QStringLiteral("type"), 2);
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/app/public/banner/listByApp"),
                                                         ApiClient::GetOptions::withoutLoading(query));
    // Only a missing answer stops here; an empty one still goes to fromJson(), unlike in
    // getHomeBannerListNew().
    if (!data)
        co_return std::nullopt;
    co_return BannerListModel::fromJson(*data);
}

QCoro::Task<std::optional<HomeBannerListModel>> BannerRepository::getHomeBannerListNew(QString templateCode, OnFailure onFailure)
{
    QVariantMap query;
    query.insert(QStringLiteral("templateCode"), templateCode);
    const QString path = QStringLiteral("/v1/app/public/banner/listNew");
    ApiClient::Data data;
    if (onFailure == OnFailure::report)
        data = co_await ApiClient::instance().get(path, ApiClient::GetOptions::withoutLoading(query));
    else
        data = co_await quietGet(path, query, true);
    if (!data || data->isEmpty())
        co_return std::nullopt;
    co_return HomeBannerListModel::fromJson(*data);
}

BannerModel BannerRepository::_mapAiHomeBannerItemToBannerModel(const HomeBannerItem& item)
{
    // Strips outer blanks and every backtick: " `a.png` " becomes "a.png". A text with nothing
    // left becomes absent, which lets first() pass over it.
    const auto clean = [](const std::optional<QString>& v) -> std::optional<QString> {
        if (!v)
            return std::nullopt;
        QString t = v->trimmed();
        t.remove(QLatin1Char('`'));
        return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
    };
    const auto first = [](std::initializer_list<std::optional<QString>> values) -> std::optional<QString> {
        for (const auto& v : values)
            if (v)
                return v;
        return std::nullopt;
    };
    BannerModel m;
    // Id and slot stay: the AI home reports them with its banner views and taps.
    m.id = item.id;
    m.templateCode = item.templateCode;
    m.title = clean(item.title);
    // Each theme falls back to the other's picture last. With a blank whiteUrl and pic "p.png" the
    // day banner is "p.png"; blackPic is used only when both are missing. If all three are missing
    // the banner stays absent.
    m.dayBanner = first({clean(item.whiteUrl), clean(item.pic), clean(item.blackPic)});
    m.nightBanner = first({clean(item.blackUrl), clean(item.blackPic), clean(item.pic)});
    m.link = first({clean(item.domesticUrl), clean(item.url)});
    m.isNeedLogin = item.isNeedLogin;
    m.actType = 0;
    return m;
}

QCoro::Task<std::optional<BannerListModel>> BannerRepository::getAIHomeAd()
{
    // A failed request is the client's to report; the AI home then keeps the banners it shows.
    const std::optional<HomeBannerListModel> answer =
        co_await getHomeBannerListNew(QStringLiteral("app_aibotlist_banner"), OnFailure::report);
    // A missing list and an empty one are treated alike, so a caller that gets a model has at
    // least one banner in it. Items keep their order and none is filtered out, even without a
    // picture or link.
    if (!answer || !answer->data || answer->data->isEmpty())
        co_return std::nullopt;
    BannerListModel out;
    QList<BannerModel> list;
    for (const HomeBannerItem& item : *answer->data)
        list.append(_mapAiHomeBannerItemToBannerModel(item));
    out.data = std::move(list);
    co_return out;
}
