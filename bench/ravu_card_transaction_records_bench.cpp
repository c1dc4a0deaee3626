// Appending one page of card transactions to a long list: a 20-row answer read, its day chips set
// from the last row held, the rows appended to 500 held and turned into what the list shows.
// Target: within 2 ms.
#include "features/ravu_card/models/ravu_card_transaction_records.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <benchmark/benchmark.h>

namespace {

// Rows run from newest to oldest, 5 hours apart, so 20 of them span 95 hours and cross several day
// boundaries for the chips to mark.
QByteArray pageAnswer(int rows, qint64 newest)
{
    QJsonArray items;
    for (int i = 0; i < rows; ++i)
        items.append(QJsonObject{{"cardNumber", "4000123412341234"},
                                 {"cardType", 1 + i % 2},
                                 {"id", 900000 + i},
                                 {"expenditure", 12.5 + i},
                                 {"transactionType", i % 5},
                                 {"amount", 12.5 + i * 3.25},
                                 {"currency", "HKD"},
                                 {"status", 2},
                                 {"time", newest - qint64(i) * 5 * 3600000},
                                 {"side", 1 + i % 2}});
    // Page 26 follows the 25 pages of 20 that the 500 held rows amount to.
    return QJsonDocument(QJsonObject{{"data", QJsonObject{{"page", 26}, {"pageSize", 20}, {"total", 900}, {"items", items}}}})
        .toJson(QJsonDocument::Compact);
}

void BM_AppendTransactionPage(benchmark::State& state)
{
    const qint64 newest = 1767225600000; // 2026-01-01 UTC
    // The held rows end 499 steps back, so this page starts at step 500, 5 hours older than the
    // last of them.
    const QByteArray answer = pageAnswer(20, newest - 500LL * 5 * 3600000);
    QList<ravuCardTransactionRecord> held;
    for (int i = 0; i < 500; ++i) {
        ravuCardTransactionRecord r;
        r.id = i;
        // Widened first: a step is 18,000,000 ms, so from i = 120 the product would overflow an
        // int.
        r.time = newest - qint64(i) * 5 * 3600000;
        r.amount = 10 + i;
        r.currency = QStringLiteral("HKD");
        held.append(r);
    }
    ravu_card_transactions::markDayChips(held, nullptr);
    for (auto _ : state) {
        QList<ravuCardTransactionRecord> list = held;
        const auto page = ravuCardTransactionRecordPaging::fromJson(QJsonDocument::fromJson(answer).object().value("data").toObject());
        auto data = page.toPagingData();
        // Marked before the append, which may reallocate the list and leave the pointer to its
        // last row dangling. The non-const last() also detaches the copy from held, so copying 500
        // records is timed too.
        ravu_card_transactions::markDayChips(*data.data, &list.last());
        list.append(*data.data);
        QVariantList shown;
        shown.reserve(data.data->size());
        // Only the new rows are converted, indexes 500 to 519 here.
        for (qsizetype i = list.size() - data.data->size(); i < list.size(); ++i)
            shown.append(list.at(i).toVariant());
        benchmark::DoNotOptimize(shown);
    }
}
BENCHMARK(BM_AppendTransactionPage)->Unit(benchmark::kMicrosecond);

} // namespace
