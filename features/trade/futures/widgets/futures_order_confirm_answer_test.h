#pragma once
// Answers the order confirmation sheets a futures form opens, as a user does: the sheet's own state
// reads the order it was opened with, then Confirm is tapped (with or without "don't show again")
// or the sheet is dismissed. Orders in tests thus go through the draft and the sheet the app uses.
#include "features/trade/futures/widgets/dialogs/futures_order_confirm_dialog.h"
#include "platform/router/router.h"

#include <QObject>
#include <QUrl>
#include <functional>
#include <optional>

class FuturesOrderConfirmAnswer
{
public:
    /// What the user does with a sheet: none dismisses it, else Confirm with "don't show again" as given.
    using Answer = std::function<std::optional<bool>(const FuturesOrderConfirmDialogState& sheet)>;

    /// By default every sheet is confirmed and keeps being asked.
    explicit FuturesOrderConfirmAnswer(Answer answer = {}) : _answer(std::move(answer))
    {
        // A sheet closes onto the screen under it: a form tested on no screen gets one, as in the app.
        if (Router::instance().stack().isEmpty())
            Router::instance().to(RoutePage{QUrl(QStringLiteral("qrc:/App/app/router/ComingSoonPage.qml")), {}},
                                  QStringLiteral("/"), {}, RouteTransition::None);
        // Queued: the sheet is answered once its push is over, as a tap comes after the sheet shows.
        QObject::connect(&Router::instance(), &Router::stackChanged, &_context, [this] { answerTop(); }, Qt::QueuedConnection);
    }
    FuturesOrderConfirmAnswer(const FuturesOrderConfirmAnswer&) = delete;
    FuturesOrderConfirmAnswer& operator=(const FuturesOrderConfirmAnswer&) = delete;

    /// The sheets answered so far.
    int shown() const { return _shown; }

private:
    void answerTop()
    {
        const std::optional<RouteInfo> top = Router::instance().top();
        if (!top || top->kind != RouteKind::BottomSheet || top->key == _answered
            || !top->page.component.path().endsWith(QLatin1String("/FuturesOrderConfirmDialog.qml")))
            return;
        _answered = top->key;
        ++_shown;
        // The state the sheet makes from the properties it was opened with.
        const QVariantMap& p = top->page.properties;
        FuturesOrderConfirmDialogState sheet;
        sheet.setMarketType(p.value(QStringLiteral("marketType")).toInt());
        sheet.setIsBuy(p.value(QStringLiteral("isBuy")).toBool());
        sheet.setQuantity(p.value(QStringLiteral("quantity")).toString());
        const std::optional<bool> noPrompt = _answer ? _answer(sheet) : std::optional<bool>(false);
        if (noPrompt)
            sheet.confirm(*noPrompt);
        else
            Router::instance().back();
    }

    Answer _answer;
    QObject _context;
    quint64 _answered = 0;
    int _shown = 0;
};
