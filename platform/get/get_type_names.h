#pragma once
// What the service locator holds, by type name: the app wiring test checks the start-up's services.
#include <QStringList>

/// The registered types, tagged or not, by their C++ names (lazy ones included), sorted, each once.
QStringList getRegisteredTypeNames();

struct GetRegistration
{
    QString type;
    bool permanent = false;
};

/// The current registrations, oldest first (lazy ones included): tests read a binding's order from it.
QList<GetRegistration> getRegistrationsInOrder();
