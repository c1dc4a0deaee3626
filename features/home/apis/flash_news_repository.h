#pragma once
// The flash-news calls: the section's switch, the paged list and one item's detail. No error
// escapes: a failure is a missing page or item, and the switch stays on unless the back end says
// otherwise.
#include "features/home/models/flash_news_models.h"

#include <QCoro/QCoroTask>
#include <optional>

class FlashNewsRepository
{
public:
    FlashNewsRepository() = delete;
    static constexpr int pageSize = 30;

    /// GET "/v1/news/api/insight/biz/switch".
    static QCoro::Task<bool> checkNewOpen();
    /// POST "/v1/news/api/insight/list" {"pageIndex", "pageSize": 30, "category": "FLASHNEWS"}.
    static QCoro::Task<std::optional<FlashNewsListModel>> getFlashNewsList(int pageIndex, bool showLoading);
    /// GET "/v1/news/api/insight/{lang}/{id}". Code 1200006 (the item was deleted) shows "Content
    /// deleted" and closes the current page.
    static QCoro::Task<std::optional<FlashNewsDetailsModel>> getFlashNewsDetails(QString id);

    static constexpr int deletedCode = 1200006;
    /// The language segment of the detail path for a locale name ("zh_CN" -> "cn"; none -> "en").
    static QString _getLangCode(const std::optional<QString>& localeName);
    static QString _getLangCode();
    /// The detail path, or nothing for an id that is not all digits (ids are numbers; anything else
    /// would steer the request elsewhere).
    static std::optional<QString> detailPath(const QString& lang, const QString& id);
};
