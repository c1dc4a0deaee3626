#pragma once
// The flash-news calls: the section's switch and the paged list. No error escapes: a failure is a
// missing page, and the switch stays on unless the back end says otherwise.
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
};
