#pragma once
// The two-factor exchange's first step as the app frame uses it: which checks a business needs.
// GET "/v1/user/fa/getFaCheckItem" with "userName", "faBizType" (the type's integer),
// "puzzleValidateString" and, when given, "faCheckId", "amount", "usePasskey". The answer's
// "params" map holds settings such as "passkeyEnable".
//
// The security feature provides the implementation over the HTTP client and registers it in the
// service locator as UserFaRepository.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>
#include <optional>

/// Business kinds of two-factor checks; the value is the integer sent as "faBizType".
enum class FaBizType : int {
    withdraw = 101,
};

inline int faBizTypeCode(FaBizType type)
{
    return static_cast<int>(type);
}

struct FaCheckItemOptions
{
    std::optional<QString> amount;
    std::optional<QString> faCheckId;
    bool isShowLoading = false;
    std::optional<bool> usePasskey;
};

class UserFaRepository
{
public:
    virtual ~UserFaRepository() = default;
    /// The check items (the answer's data), or nothing when the request failed and was handled.
    virtual QCoro::Task<std::optional<QJsonObject>> getFaCheckItem(const QString& userName, FaBizType faBizType,
                                                                   const QString& puzzleValidateString,
                                                                   FaCheckItemOptions options = {}) = 0;
};
