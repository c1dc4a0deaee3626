/*
 * Restores the line list and the current line from key-value storage, then lets the list be
 * replaced by the first remote document that yields lines. A failed location gives an empty
 * optional instead of an exception, which sends the caller on to the next one and finally to the
 * lists it already has. The current line is stored under its own key and changes separately from
 * the list.
 */
#include "common/network/smart_domain/speed_test_network_line_fetcher.h"
#include "common/utils/safe_convert.h"

#include "common/config/flavors.h"
#include "common/log/logger.h"
#include "common/network/http/plain_http_client.h"
#include "common/network/smart_domain/network_line_document.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/build_settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <limits>

namespace {

// A stored line without a REST host cannot carry a request.
bool usable(const NetworkLine& line)
{
    return line.mainHost && !line.mainHost->isEmpty();
}

QJsonArray toJsonArray(const QList<NetworkLine>& lines)
{
    QJsonArray a;
    for (const auto& l : lines)
        a.append(l.toJson());
    return a;
}

} // namespace

SpeedTestNetworkLineFetcher::SpeedTestNetworkLineFetcher()
{
    auto& store = KeyValueStorage::instance();
    lineList = store.getObjList(lineListKey, &NetworkLine::fromJson, {}, true);
    lineList.removeIf([](const NetworkLine& l) { return !usable(l); });
    // Taken after the filter, so a stored list whose entries all lack a host counts as nothing
    // stored and the default lines replace it.
    _hasStoredList = !lineList.isEmpty();
    if (!_hasStoredList)
        lineList = _getDefaultLineList();

    const auto stored = store.getObj(currentLineKey, &NetworkLine::fromJson, true);
    if (stored && usable(*stored)) {
        currentLine = *stored;
    } else {
        const QList<NetworkLine> defaults = _getDefaultLineList();
        // first() needs a non-empty list, hence the blank line when there are no defaults.
        currentLine = defaults.isEmpty() ? NetworkLine{} : defaults.first();
    }
}

QList<NetworkLine> SpeedTestNetworkLineFetcher::_getDefaultLineList()
{
    return F::isQaNetworkEnv() ? QaNetworkLine::list() : builtinProductionLines();
}

QCoro::Task<> SpeedTestNetworkLineFetcher::fetcherNetworkLineList()
{
    // The test is for production, not for QA: an environment that is neither would skip the fetch
    // and get the built-in production lines.
    if (!F::isProdNetworkEnv()) {
        _updateLineList(_getDefaultLineList());
        co_return;
    }
    std::optional<QList<NetworkLine>> fetched;
    // Locations are tried one after another, and a readable document with an empty list counts as
    // a failure too, so the next one is asked.
    for (const QString& location : BuildSettings::lineListUrls()) {
        fetched = co_await _getProdNetworkLineList(QUrl(location));
        if (fetched && !fetched->isEmpty())
            break;
    }
    if (fetched && !fetched->isEmpty()) {
        _updateLineList(*fetched);
        co_return;
    }
    // _updateLineList also puts default lines into fetchedLineList, so once it has run, a later
    // call whose fetches fail ends here and not in the branches below.
    if (!fetchedLineList.isEmpty()) {
        KeyValueStorage::instance().putObjList(lineListKey, toJsonArray(fetchedLineList));
        lineList = fetchedLineList;
        co_return;
    }
    // An offline start keeps the list it restored; the built-in lines only stand in for none.
    if (_hasStoredList) {
        logger.w(QStringLiteral("line list: both locations failed; keeping the stored list"));
        co_return;
    }
    _updateLineList(_getDefaultLineList());
}

void SpeedTestNetworkLineFetcher::_updateLineList(const QList<NetworkLine>& list)
{
    KeyValueStorage::instance().putObjList(lineListKey, toJsonArray(list));
    lineList = list;
    fetchedLineList = list;
}

QCoro::Task<std::optional<QList<NetworkLine>>> SpeedTestNetworkLineFetcher::_getProdNetworkLineList(QUrl url)
{
    try {
        PlainRequest request;
        request.url = url;
        request.connectTimeoutMs = fetchTimeoutMs;
        request.idleTimeoutMs = fetchTimeoutMs;
        const HttpResponse response = co_await PlainHttpClient::get(request);
        if (response.statusCode != 200)
            co_return std::nullopt;
        const std::optional<NetworkLineDocument> document = parseNetworkLineDocument(response.body);
        if (!document)
            co_return std::nullopt;
        // Applied before the lines are looked at, so the polling interval takes effect even when
        // the document's list is empty and the caller moves on.
        if (document->currencyConvertPollingSeconds)
            SpeedTestDomainManager::instance().updateCurrencyConvertPollingSeconds(*document->currencyConvertPollingSeconds);
        const std::optional<QList<NetworkLine>> out = document->lines;
        co_return out;
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("line list: ") + url.host() + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

void SpeedTestNetworkLineFetcher::updateCurrentLine(const NetworkLine& line)
{
    if (line == currentLine)
        return;
    currentLine = line;
    // Written only on a real change; the constructor reads this key at the next start, whether or
    // not the list still contains the line.
    KeyValueStorage::instance().putObj(currentLineKey, line.toJson(), true);
}
