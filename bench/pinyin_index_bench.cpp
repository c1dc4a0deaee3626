// The group-creation page's index of 2,000 friends: each name romanised to its pinyin, the rows
// sorted by letter and name, and the letter headers marked; beside a plain sort of the same names by
// their first character as the reference. Target: under 50 ms for the index.
#include "features/message/controller/create_group_chat_controller.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

QList<ChatFriend> friends(int n)
{
    // Chinese, Latin and other names mixed, as a real friend list is.
    static const QStringList given = {QStringLiteral("李雷"), QStringLiteral("韩梅梅"), QStringLiteral("张伟"), QStringLiteral("王芳"),
                                      QStringLiteral("Alice"), QStringLiteral("bob"), QStringLiteral("Zoë"), QStringLiteral("陈静"),
                                      QStringLiteral("劉德華"), QStringLiteral("9lives"), QStringLiteral("Ömer"), QStringLiteral("赵敏")};
    QList<ChatFriend> out;
    for (int i = 0; i < n; ++i) {
        ChatFriend f;
        f.userID = QString::number(10000000000LL + i);
        f.nickName = given.at(i % given.size()) + QString::number(i);
        if (i % 7 == 0)
            f.remark = QStringLiteral("同事") + QString::number(i);
        out.append(f);
    }
    return out;
}

void BM_PinyinIndex(benchmark::State& state)
{
    const QList<ChatFriend> list = friends(int(state.range(0)));
    for (auto _ : state) {
        QList<FriendItemBean> rows = CreateGroupChatController::buildRows(list);
        CreateGroupChatController::markHeaders(rows);
        benchmark::DoNotOptimize(rows.size());
    }
}
BENCHMARK(BM_PinyinIndex)->Arg(2000)->Unit(benchmark::kMillisecond);

// Reference: sorting the display names by their first character, no romanising.
void BM_PlainSort(benchmark::State& state)
{
    const QList<ChatFriend> list = friends(int(state.range(0)));
    for (auto _ : state) {
        QStringList names;
        names.reserve(list.size());
        for (const ChatFriend& f : list)
            names.append(f.remark.isEmpty() ? f.nickName : f.remark);
        std::sort(names.begin(), names.end());
        benchmark::DoNotOptimize(names.size());
    }
}
BENCHMARK(BM_PlainSort)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
