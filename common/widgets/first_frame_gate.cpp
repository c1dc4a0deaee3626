/*
 * Opens the gate from an afterNextFrame callback, setting _passed before the signal so handlers
 * read true.
 */
#include "common/widgets/first_frame_gate.h"

#include "platform/core/clock.h"

FirstFrameGate::FirstFrameGate(QObject* parent) : QObject(parent) {}

void FirstFrameGate::componentComplete()
{
    Clock::instance().afterNextFrame([this] {
        _passed = true;
        Q_EMIT passedChanged();
    }, this);
}
