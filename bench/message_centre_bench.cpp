// The message centre applying one conversation-changed event to a centre of 100 conversations (the
// merge, the customer-service order and the rows the list reads again), beside a plain copy of the
// list as the reference. Target: under 2 ms per event.
#include "features/message/controller/conversation_order.h"
#include "features/message/widgets/conversation_item_format.h"

#include <benchmark/benchmark.h>

namespace {

QList<ChatConversation> centre(int n)
{
    QList<ChatConversation> list;
    for (int i = 0; i < n; ++i) {
        ChatConversation c;
        c.conversationID = QStringLiteral("c2c_%1").arg(10000000 + i);
        c.userID = QString::number(10000000 + i);
        c.showName = QStringLiteral("User %1").arg(i);
        c.isPinned = i < 5;
        c.unreadCount = i % 3;
        ChatMessage m;
        m.msgID = QStringLiteral("m-%1").arg(i);
        m.text = QStringLiteral("Last message of conversation %1").arg(i);
        m.timestamp = 1767225600 + i;
        c.lastMessage = m;
        list.append(c);
    }
    return list;
}

void BM_ConversationChanged(benchmark::State& state)
{
    QList<ChatConversation> list = centre(int(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        ChatConversation changed = list.at(list.size() - 1 - (round % 50));
        changed.unreadCount += 1;
        changed.lastMessage->msgID = QStringLiteral("new-%1").arg(round++);
        conversation_order::mergeChanged(list, {changed});
        // The list view reads every row again after the update.
        for (const ChatConversation& c : list)
            benchmark::DoNotOptimize(conversation_item::rowOf(c, false, false));
    }
}
BENCHMARK(BM_ConversationChanged)->Arg(100)->Unit(benchmark::kMicrosecond);

// Reference: copying the list and reading each row's name once.
void BM_PlainCopy(benchmark::State& state)
{
    const QList<ChatConversation> list = centre(int(state.range(0)));
    for (auto _ : state) {
        QList<ChatConversation> copy = list;
        for (const ChatConversation& c : copy)
            benchmark::DoNotOptimize(c.showName.size());
    }
}
BENCHMARK(BM_PlainCopy)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
