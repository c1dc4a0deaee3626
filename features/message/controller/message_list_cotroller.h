#pragma once
// The notice list of one kind: pages of 20 letters, each later page after the last letter shown
// ("since"); opening a letter marks it read and follows its in-app target; all can be marked read.
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "features/message/models/message_model.h"

#include <QtQml/qqmlregistration.h>

using MessageListState = pulltorefresh::PagingState<MessageItem>;

class MessageListController : public pulltorefresh::PagingController<MessageItem, MessageListState>
{
    Q_OBJECT
    Q_PROPERTY(QString type READ type NOTIFY typeChanged)

public:
    explicit MessageListController(QObject* parent = nullptr) : MessageListController(QString(), parent) {}
    explicit MessageListController(QString type, QObject* parent = nullptr);
    ~MessageListController() override;
    /// The page's start: the route's "type"; logs the page view and loads page 1.
    Q_INVOKABLE void start(const QString& type);

    QString type() const { return _type; }
    QCoro::Task<std::optional<pulltorefresh::PagingData<MessageItem>>> loadData(pulltorefresh::PagingParams params) override;
    /// Asks first; on confirm marks every letter read, reloads and tells the centre (bus code 100).
    Q_INVOKABLE void setAllRead();
    QCoro::Task<> markAllRead();
    /// The notification settings (the settings page on its first tab).
    Q_INVOKABLE void openSettings();
    /// Opens a row's letter.
    Q_INVOKABLE void toDetailAt(int row);
    QCoro::Task<> toDetail(MessageItem item);
    /// The page's analytics event for its kind.
    static QString pageViewEvent(const QString& type);

Q_SIGNALS:
    void typeChanged();

protected:
    QVariant toQml(const MessageItem& item) const override { return item.toVariant(); }

private:
    QString _type;
    bool _started = false;
};
