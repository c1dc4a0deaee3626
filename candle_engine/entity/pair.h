/*
 * Plain two-value aggregate; pane ranges store maximum first, minimum second.
 */
#pragma once

template <class A, class B>
struct Pair
{
    A first;
    B second;
};
