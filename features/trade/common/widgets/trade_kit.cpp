#include "features/trade/common/widgets/trade_kit.h"

#include "common/service/init_service.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/date_picker.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "platform/get/get.h"

#include <QQuickWindow>

TradeKit::TradeKit(QObject* parent) : QObject(parent)
{
    if (InitService* init = Get::tryFind<InitService>())
        connect(init, &InitService::changed, this, &TradeKit::pathsChanged);
    if (UserService* user = Get::tryFind<UserService>())
        connect(user, &UserService::isLoggedInChanged, this, &TradeKit::isLoginChanged);
}

bool TradeKit::isLogin() const
{
    return UserSession::signedIn();
}

QString TradeKit::positivePath() const
{
    InitService* init = Get::tryFind<InitService>();
    return init ? init->positivePath() : QStringLiteral("assets/images/trade/bg_trade_blue.svg");
}

QString TradeKit::negativePath() const
{
    InitService* init = Get::tryFind<InitService>();
    return init ? init->negativePath() : QStringLiteral("assets/images/trade/bg_trade_red.svg");
}

std::optional<QRectF> globalPaintBounds(const QQuickItem* item)
{
    if (!item || !item->window())
        return std::nullopt;
    const QPointF origin = item->mapToScene(QPointF(0, 0));
    return QRectF(origin, QSizeF(item->width(), item->height()));
}

QVariant TradeKit::globalPaintBounds(QQuickItem* item) const
{
    const auto r = ::globalPaintBounds(item);
    return r ? QVariant(*r) : QVariant();
}

QObject* TradeKit::gallerySample(const QString& kind)
{
    if (kind == QLatin1String("range")) {
        auto* range = new DatePickerState(QDate(2026, 3, 15), QDate(2025, 9, 16), QDate(2026, 3, 15),
                                          QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 10), QTime(0, 0)), this);
        connect(range, &DatePickerState::rangeRefused, range, [](const QString& message) { CommonSnackBar::showError(message); });
        return range;
    }
    if (kind == QLatin1String("items")) {
        ItemChooseOptions o;
        o.title = QStringLiteral("Order type");
        o.contentText = QStringLiteral("Market orders fill at the best price available.");
        o.selectedIndex = 1;
        return new ItemChooseState({QStringLiteral("Limit"), QStringLiteral("Market"), QStringLiteral("Stop-limit")}, o, this);
    }
    AlertOptions o;
    o.title = kind == QLatin1String("v2") ? QStringLiteral("Order placed") : QStringLiteral("Cancel all orders?");
    o.content = QStringLiteral("Open orders of this pair will be cancelled.\\nThis cannot be undone.");
    o.positiveText = QStringLiteral("Confirm");
    o.negativeText = QStringLiteral("Cancel");
    if (kind == QLatin1String("v2"))
        o.iconType = AlertV2IconType::success;
    return new AlertBasicController(kind, o, this);
}
