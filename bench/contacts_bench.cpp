// Matching an address book of 5,000 contacts: each first number parsed to its national digits
// (through the phone-number module), the numbers to check and the local records, then the merge
// with the registered users of the answer. Reference: the same book with its numbers only copied.
#include "common/utils/phone_number_module.h"
#include "features/message/controller/message_contacts.h"

#include <QJsonArray>
#include <QJsonObject>
#include <benchmark/benchmark.h>

namespace {

QList<PhoneContact> book(int n)
{
    static const char* prefixes[] = {"+86 138-", "+44 7911 ", "+1 (415) ", "+39 06 ", "+49 30 ", "0"};
    QList<PhoneContact> out;
    out.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QString digits = QString::number(1000000 + i * 37 % 9000000);
        out.append({QStringLiteral("Contact %1").arg(i),
                    {{QString::fromLatin1(prefixes[i % 6]) + digits.left(3) + u' ' + digits.mid(3), QStringLiteral("cell")}}});
    }
    return out;
}

const bool installed = (PhoneNumberModule::install(QStringLiteral(RAVU_PHONE_MODULE)), true);

void BM_MatchContacts(benchmark::State& state)
{
    const QList<PhoneContact> contacts = book(int(state.range(0)));
    if (!PhoneNumberModule::engine()) {
        state.SkipWithError("the phone-number module did not load");
        return;
    }
    QJsonArray registered;
    for (int i = 0; i < contacts.size(); i += 10)
        registered.append(QJsonObject{{"mobile", message_contacts::stripCountryCode(contacts[i].phones.first().number)},
                                      {"userId", QString::number(10000000000 + i)}, {"nickName", contacts[i].displayName}});
    for (auto _ : state) {
        const message_contacts::Local local = message_contacts::localRecords(contacts);
        const QList<QVariantMap> merged = message_contacts::merge(registered, local.records);
        benchmark::DoNotOptimize(merged.size());
    }
    state.SetLabel("parse + records + merge");
}
BENCHMARK(BM_MatchContacts)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ReferenceCopyNumbers(benchmark::State& state)
{
    const QList<PhoneContact> contacts = book(int(state.range(0)));
    for (auto _ : state) {
        QStringList numbers;
        numbers.reserve(contacts.size());
        for (const PhoneContact& c : contacts)
            numbers.append(c.phones.first().number);
        benchmark::DoNotOptimize(numbers.size());
    }
    state.SetLabel("numbers copied only");
}
BENCHMARK(BM_ReferenceCopyNumbers)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
