#pragma once
// Sign-in facts for the trade code, read from the app's user service.
#include <QString>
#include <optional>

class UserInfoManager
{
public:
    bool isLogin() const;
    /// The access token; the spot private socket uses it as its listen key.
    std::optional<QString> bearToken() const;
    /// Account level 4.
    bool isSubAccount() const;
};
