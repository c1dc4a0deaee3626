#pragma once
// The chat groups' permission state; one instance for the app, registered by the initial binding.
#include <QObject>

class GroupPermissionService : public QObject
{
    Q_OBJECT

public:
    static GroupPermissionService* instance()
    {
        static GroupPermissionService* service = new GroupPermissionService(); // lives as long as the process
        return service;
    }

private:
    GroupPermissionService() = default;
};
