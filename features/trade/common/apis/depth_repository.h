#pragma once
// Follows the order book of one symbol at a time: subscribes the symbol's update channel, loads a
// REST snapshot, and feeds both into the producer, which hands the finished rows to the delegate.
// A gap in the update ids, a stale snapshot or a crossed book reloads the snapshot.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/depth_producer.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <memory>
#include <optional>

class DepthRepository : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultLimit = 1000;

    struct Options
    {
        std::function<std::optional<int>()> getPricePrecision;
        std::function<std::optional<int>()> getAmountPrecision;
        std::function<QList<double>()> getSellOrderList;
        std::function<QList<double>()> getBuyOrderList;
        std::function<QList<QString>()> getSellOrderListOfOrderId;
        std::function<QList<QString>()> getBuyOrderListOfOrderId;
        bool needFormatted = false;
        bool synchronous = false; ///< aggregation inline (tests)
    };

    DepthRepository(DepthListener* delegate, Options options, QObject* parent = nullptr);
    ~DepthRepository() override;

    void startDepthFollow(int limit, const QString& symbol);
    /// A non-empty symbol stops that symbol; otherwise the followed one, if any.
    void stopDepthFollow(const std::optional<QString>& symbol = std::nullopt);
    void setLevelSize() { _depthProducer->setDepthLevel(); }
    void changeDepthStep(const QString& step) { _depthProducer->changeDepthStp(step); }
    /// See DepthProducer::setNeedFormatted.
    void setNeedFormatted(bool on) { _depthProducer->setNeedFormatted(on); }

    DepthProducer& producer() { return *_depthProducer; }
    const std::optional<QString>& symbol() const { return _symbol; }
    /// Snapshot loads started (the first and every reload).
    int snapshotLoads() const { return _snapshotLoads; }

protected:
    virtual QCoro::Task<std::optional<DepthBook>> getDepth(int limit, QString symbol) = 0;
    virtual void _subscribe(const QString& symbol) = 0;
    virtual void _unsubscribe() = 0;
    void _receiveDepthUpdateData(const DepthBook& record, const QString& symbol);

private:
    void _stop();
    void _reload();
    QCoro::Task<> _load(int limit, QString symbol);

    std::unique_ptr<DepthProducer> _depthProducer;
    std::optional<QString> _symbol;
    std::optional<int> _limit;
    int _snapshotLoads = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

class SpotDepthRepository : public DepthRepository, public web_socket::SpotPublicListener
{
public:
    SpotDepthRepository(DepthListener* delegate, Options options = {}, QObject* parent = nullptr);
    ~SpotDepthRepository() override;
    void didReceiveDepthUpdateData(const SpotDepth& depth, const QString& symbol) override;

protected:
    QCoro::Task<std::optional<DepthBook>> getDepth(int limit, QString symbol) override;
    void _subscribe(const QString& symbol) override;
    void _unsubscribe() override;

private:
    web_socket::ChannelHandle _channel;
};
