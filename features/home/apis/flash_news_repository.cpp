#include "features/home/apis/flash_news_repository.h"
#include "common/utils/safe_convert.h"

#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/locale_controller.h"
#include "l10n/lt.h"
#include "platform/core/url_path.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include "platform/core/ordered_json.h"

#include <QJsonDocument>
#include <QLocale>
#include <QUrl>

QCoro::Task<bool> FlashNewsRepository::checkNewOpen()
{
    try {
        // A failure is reported by the client as any other; the section then stays on.
        const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/news/api/insight/biz/switch"),
                                                             ApiClient::GetOptions::withoutLoading());
        if (!data)
            co_return true;
        const QJsonValue v = data->value(QLatin1String("data"));
        if (v.isBool())
            co_return v.toBool();
        if (v.isString())
            co_return v.toString().toLower() == QLatin1String("true");
        co_return true;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: the switch failed: ") + QString::fromUtf8(e.what()));
        co_return true;
    }
}

QCoro::Task<std::optional<FlashNewsListModel>> FlashNewsRepository::getFlashNewsList(int pageIndex, bool showLoading)
{
    try {
        ApiClient::PostOptions options;
        options.isShowLoading = showLoading;
        const OrderedJson body = {{"pageIndex", pageIndex}, {"pageSize", pageSize}, {"category", "FLASHNEWS"}};
        options.data = dumpCompact(body);
        logger.d(QStringLiteral("flash news: asking ") + dumpCompactString(body));
        const auto data = co_await ApiClient::instance().post(QStringLiteral("/v1/news/api/insight/list"), std::move(options));
        if (!data)
            co_return std::nullopt;
        logger.d(QStringLiteral("flash news: answer (object, keys %1): %2")
                     .arg(data->keys().join(QLatin1String(", ")), QString::fromUtf8(QJsonDocument(*data).toJson(QJsonDocument::Compact))));
        FlashNewsListModel page = FlashNewsListModel::fromJson(*data);
        if (!page.hasMore) {
            const QJsonValue count = data->value(QLatin1String("pageCount"));
            if (const std::optional<qint64> pages = count.isDouble() ? truncatedInt64(count.toDouble()) : std::nullopt)
                page.hasMore = pageIndex < *pages;
        }
        logger.d(QStringLiteral("flash news: page %1 has %2 items, total %3, more %4")
                     .arg(pageIndex)
                     .arg(page.list ? page.list->size() : 0)
                     .arg(page.total ? QString::number(*page.total) : QStringLiteral("none"))
                     .arg(page.hasMore ? (*page.hasMore ? QStringLiteral("yes") : QStringLiteral("no")) : QStringLiteral("none")));
        co_return page;
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: page %1 failed: %2").arg(pageIndex).arg(QString::fromUtf8(e.what())));
        co_return std::nullopt;
    }
}

QString FlashNewsRepository::_getLangCode(const std::optional<QString>& localeName)
{
    if (!localeName || localeName->isEmpty())
        return QStringLiteral("en");
    const QString& name = *localeName;
    if (name == QLatin1String("zh_CN"))
        return QStringLiteral("cn");
    if (name == QLatin1String("zh_TW") || name == QLatin1String("zh_HK"))
        return QStringLiteral("tw");
    QString language = name.section(u'_', 0, 0);
    // Deprecated codes come out in their current form.
    if (language == QLatin1String("in"))
        return QStringLiteral("id");
    if (language == QLatin1String("iw"))
        return QStringLiteral("he");
    if (language == QLatin1String("ji"))
        return QStringLiteral("yi");
    return language;
}

QString FlashNewsRepository::_getLangCode()
{
    std::optional<QString> name;
    if (auto* locale = Get::tryFind<LocaleController>()) {
        const AppLocale& l = locale->locale();
        name = l.languageCode() + (l.countryCode() && !l.countryCode()->isEmpty() ? u'_' + *l.countryCode() : QString());
    }
    return _getLangCode(name);
}

std::optional<QString> FlashNewsRepository::detailPath(const QString& lang, const QString& id)
{
    if (id.isEmpty() || id.size() > 32)
        return std::nullopt;
    for (QChar c : id)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    const auto segment = url_path::segment(id);
    const auto language = url_path::segment(lang);
    if (!segment || !language)
        return std::nullopt;
    QString path = QStringLiteral("/v1/news/api/insight/{lang}/{id}");
    path.replace(path.indexOf(QLatin1String("{lang}")), 6, *language);
    path.replace(path.indexOf(QLatin1String("{id}")), 4, *segment);
    return path;
}

QCoro::Task<std::optional<FlashNewsDetailsModel>> FlashNewsRepository::getFlashNewsDetails(QString id)
{
    try {
        const auto path = detailPath(_getLangCode(), id);
        if (!path) {
            logger.w(QStringLiteral("flash news: refused a detail id that is not a number"));
            co_return std::nullopt;
        }
        ApiClient::GetOptions options;
        options.errorCallback = [](const ApiException& e) {
            if (e.code != deletedCode)
                return false;
            CommonSnackBar::showWarn(Lt::of().content_deleted());
            Router::instance().back();
            return true;
        };
        const auto data = co_await ApiClient::instance().get(*path, std::move(options));
        if (!data)
            co_return std::nullopt;
        const QJsonValue inner = data->value(QLatin1String("data"));
        co_return FlashNewsDetailsModel::fromJson(inner.isObject() ? inner.toObject() : *data);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("flash news: the detail failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}
