#pragma once
#include <utility>

namespace ScopeFunctionsForObject {

/// block(value): names an intermediate result without a local variable.
template<class T, class Block>
decltype(auto) let(T&& value, Block&& block)
{
    return std::forward<Block>(block)(std::forward<T>(value));
}

} // namespace ScopeFunctionsForObject
