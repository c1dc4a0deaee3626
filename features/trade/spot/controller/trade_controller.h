#pragma once
// The trade tab's controller: it keeps the spot symbol last read or picked (the picker opens with
// it, whatever the page itself switched to since) and tells the tab host when another screen sends
// the user to spot trading.
#include "common/base/base_controller.h"
#include <QString>

class TradeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString symbol READ symbol NOTIFY symbolChanged)
    /// The trade tab's symbol notifier, handed to the tab host and the spot trade page.
    Q_PROPERTY(QObject* symbolChangeController READ symbolChangeController CONSTANT)

public:
    static constexpr const char* kFallbackSymbol = "btc_usdt";

    explicit TradeController(QObject* parent = nullptr);

    /// Registers the mini chart's visibility controller when none is, and follows trade-tab events.
    void onInit() override;

    QString symbol() const { return _symbol; }
    QObject* symbolChangeController() const;
    /// Reads the stored spot symbol again (the tab page's start).
    Q_INVOKABLE void start();
    /// Opens the spot symbol picker on the kept symbol; a pick is kept and announced to the page.
    Q_INVOKABLE void openSymbolPicker();
    /// A pick from the picker (also what the picker calls).
    void pickSymbol(const QString& symbol);

    static TradeController* find();

Q_SIGNALS:
    void symbolChanged();
    /// Another screen sent the user to spot trading: the host shows its first tab.
    void tradeTabSelected();

private:
    QString _symbol = QString::fromLatin1(kFallbackSymbol);
};
