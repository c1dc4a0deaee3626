#pragma once
// The red packet history ("/redPackageHistory"): sent and claimed packets on two tabs, 20 a page.
// Each tab loads its next page when its list reaches the end while more remain, and never runs
// two loads at once, so quick tab switches cannot append a page twice.
#include "common/base/base_controller.h"
#include "features/red_package/models/red_packet_models.h"

#include <QCoro/QCoroTask>
#include <QVariantList>

class RedPackageHistoryController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(int currentTab READ currentTab NOTIFY tabChanged)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(QVariantList sendRecords READ sendRecordRows NOTIFY sendRecordsChanged)
    Q_PROPERTY(QVariantList receiveRecords READ receiveRecordRows NOTIFY receiveRecordsChanged)

public:
    explicit RedPackageHistoryController(QObject* parent = nullptr);
    ~RedPackageHistoryController() override;

    void onInit() override;

    struct Tab
    {
        QList<RedPackageItem> records;
        int pageIndex = 1;
        bool hasMore = true;
        bool loading = false;
    };
    int currentTab() const { return _tab; }
    const Tab& send() const { return _send; }
    const Tab& receive() const { return _receive; }
    QVariantList rows() const;

    const QList<RedPackageItem>& sendRecords() const { return _send.records; }
    const QList<RedPackageItem>& receiveRecords() const { return _receive.records; }
    int sendPageIndex() const { return _send.pageIndex; }
    bool sendHasMore() const { return _send.hasMore; }
    int receivePageIndex() const { return _receive.pageIndex; }
    bool receiveHasMore() const { return _receive.hasMore; }
    QVariantList sendRecordRows() const { return variantRows(_send); }
    QVariantList receiveRecordRows() const { return variantRows(_receive); }

    QCoro::Task<> loadData();
    QCoro::Task<> loadSendRecords();
    QCoro::Task<> loadReceiveRecords();

    Q_INVOKABLE void switchTab(int tab);
    /// The list of the shown tab reached its end.
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void openRow(int index);

Q_SIGNALS:
    void tabChanged();
    void rowsChanged();
    void sendRecordsChanged();
    void receiveRecordsChanged();

private:
    static QVariantList variantRows(const Tab& tab);
    template<class Fetch, class Convert>
    QCoro::Task<> loadPage(Tab& tab, Fetch fetch, Convert convert, const char* failedKey);

    int _tab = 0;
    Tab _send, _receive;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
