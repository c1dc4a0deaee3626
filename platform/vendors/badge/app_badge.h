#pragma once
// The number on the app icon. Fire and forget.
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>

class AppBadge
{
public:
    virtual ~AppBadge() = default;

    /// 0 removes the badge.
    virtual void setCount(int count) = 0;
    virtual QCoro::Task<bool> isSupported() = 0;

    static AppBadge& instance();
    static AppBadge* setInstance(AppBadge* badge);
};

class RecordingAppBadge : public AppBadge, public RecordingVendor
{
public:
    RecordingAppBadge() : RecordingVendor(QStringLiteral("badge")) {}

    void setCount(int count) override;
    QCoro::Task<bool> isSupported() override;

    /// The number shown now; nothing before the first setCount.
    std::optional<int> count() const { return _count; }

private:
    std::optional<int> _count;
};
