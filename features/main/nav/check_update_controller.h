#pragma once
// Opened with the tab shell: asks the code-patch updater for a newer patch and the back end for a
// newer store build. A newer build the user has not dismissed ("local.version.code.not.show.again")
// is offered in a dialog: optional, or forced for alert type 0; alert type 2 shows nothing.
#include "common/base/base_controller.h"
#include "common/models/app_version_info.h"

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <stdexcept>

/// The platform's updater of the app library's own code. The local one never has a patch.
class CodePatchUpdater
{
public:
    enum class Status { upToDate, outdated };
    /// A failed download or install as the updater reports it: the next start tries again.
    struct UpdateError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
    virtual ~CodePatchUpdater() = default;
    virtual QCoro::Task<Status> readCurrentStatus() = 0;
    /// Downloads and installs the verified patch; it takes effect at the next start.
    virtual QCoro::Task<> update() = 0;

    static CodePatchUpdater& instance();
    static void setInstance(CodePatchUpdater* updater);
};

class CheckUpdateController : public BaseController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Registered by the tab shell")
    Q_PROPERTY(bool notShowAgain READ notShowAgain NOTIFY notShowAgainChanged)

public:
    static inline const QString notShowAgainKey = QStringLiteral("local.version.code.not.show.again");
    using Fetch = std::function<QCoro::Task<std::optional<AppVersionInfo>>()>;

    explicit CheckUpdateController(QObject* parent = nullptr);

    /// Where the version info comes from (the app repository); the default asks the back end.
    static void setVersionFetcher(Fetch fetch);
    /// How a due reminder is shown; the default opens the update dialog.
    static void setPresenter(std::function<void(const AppVersionInfo&)> present);

    bool notShowAgain() const { return _notShowAgain; }

    void onInit() override;
    QCoro::Task<std::optional<AppVersionInfo>> checkVersionUpdate();
    Q_INVOKABLE void toggleNotShowAgain();
    /// The dialog's Update: opens the store page, or tells the user it cannot.
    Q_INVOKABLE void openStore();
    QCoro::Task<> checkPatch();

Q_SIGNALS:
    void notShowAgainChanged();

private:
    QCoro::Task<> run();

    bool _notShowAgain = false;
    std::optional<AppVersionInfo> _info;
};
