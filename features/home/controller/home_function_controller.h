#pragma once
// The service page ("/homeFunction"): every shortcut, loaded when first used and after each
// sign-in or sign-out; a failed load keeps the list shown.
#include "common/base/base_controller.h"
#include "features/home/models/home_models.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class HomeFunctionController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the tab shell")
    /// [{index, name, dayIcon, nightIcon, isHot, isNew}]
    Q_PROPERTY(QVariantList allFunctionList READ allFunctionVariant NOTIFY allFunctionListChanged)

public:
    explicit HomeFunctionController(QObject* parent = nullptr);

    void onInit() override;
    void onClose() override;

    const QList<HomeFunctionItem>& allFunctionList() const { return _all; }
    QVariantList allFunctionVariant() const;
    QCoro::Task<> _loadFunctionList();
    /// A tile: sign-in first (down to the tab shell) when needed; else its link when it is a
    /// default one, or the built-in markers.
    Q_INVOKABLE void openFunction(int index);

Q_SIGNALS:
    void allFunctionListChanged();

private:
    QList<HomeFunctionItem> _all;
    Subscription _login;
};
