/*
 * Callers ask for feedback through the Haptics interface, and RecordingHaptics turns each request
 * into one record() entry named after the method called. No request takes an argument or returns a
 * result, so a caller cannot tell whether anything was felt.
 */
#pragma once
// Haptic feedback. Fire and forget; a desktop has no motor, so the recorder is the implementation.
#include "platform/vendors/recording/recording_vendor.h"

class Haptics
{
public:
    // Virtual, so deleting an implementation through a Haptics pointer runs its own destructor.
    virtual ~Haptics() = default;

    virtual void lightImpact() = 0;
    virtual void mediumImpact() = 0;
    virtual void heavyImpact() = 0;
    virtual void selectionClick() = 0;
    virtual void vibrate() = 0;

    static Haptics& instance();
    static Haptics* setInstance(Haptics* haptics);
};

class RecordingHaptics : public Haptics, public RecordingVendor
{
public:
    RecordingHaptics() : RecordingVendor(QStringLiteral("haptics")) {}

    void lightImpact() override { record(QStringLiteral("lightImpact")); }
    void mediumImpact() override { record(QStringLiteral("mediumImpact")); }
    void heavyImpact() override { record(QStringLiteral("heavyImpact")); }
    void selectionClick() override { record(QStringLiteral("selectionClick")); }
    void vibrate() override { record(QStringLiteral("vibrate")); }
};
