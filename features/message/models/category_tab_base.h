#pragma once
// The marker base of the message centre's tab records.
struct CategoryTabBase
{
    virtual ~CategoryTabBase() = default;
};
