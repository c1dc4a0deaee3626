#pragma once
// The AI pledge figures on the futures trade body (FuturesAiPledgeCard.qml, which the body loads by
// name). The body decides when the cards load (signed in, the futures account open) and says so;
// the card then asks for the pledge overview and the pledge status. A later request or a clear
// drops the answers still on their way.
#include "common/utils/reload_guard.h"
#include "features/asset/utils/asset_texts.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

class FuturesPledgeCardState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(PledgeCardTexts texts READ texts NOTIFY changed)

public:
    explicit FuturesPledgeCardState(QObject* parent = nullptr);
    ~FuturesPledgeCardState() override;

    /// Signed in, the pledge notice signed, an AI order pledged and the overview loaded.
    bool shown() const { return _shown; }
    PledgeCardTexts texts() const { return _texts; }

    /// Loads the overview and the status; the card shows once both allow it.
    Q_INVOKABLE void refresh();
    /// Hides the card and drops the answers on their way.
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void changed();

private:
    void publish(bool shown, PledgeCardTexts texts);

    bool _shown = false;
    PledgeCardTexts _texts;
    ReloadGuard _answers;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
