#pragma once
// Awaiting app tasks from a test. QCoro 0.8's waitFor never returns when the awaited task throws, so the
// error is caught inside a coroutine and carried out by hand.
#include <QCoro/QCoroTask>
#include <exception>
#include <optional>
#include <string>

namespace test_tasks {

template <typename T>
QCoro::Task<> settle(QCoro::Task<T> task, std::optional<T>* out, std::exception_ptr* error)
{
    try {
        *out = co_await std::move(task);
    } catch (...) {
        *error = std::current_exception();
    }
}

/// The task's value; its exception is rethrown here.
template <typename T>
T await(QCoro::Task<T> task)
{
    std::optional<T> out;
    std::exception_ptr error;
    QCoro::waitFor(settle(std::move(task), &out, &error));
    if (error)
        std::rethrow_exception(error);
    return std::move(*out);
}

/// Waits for a task without a value; its exception is rethrown here.
inline void await(QCoro::Task<> task)
{
    std::exception_ptr error;
    QCoro::waitFor([](QCoro::Task<> t, std::exception_ptr* err) -> QCoro::Task<> {
        try {
            co_await std::move(t);
        } catch (...) {
            *err = std::current_exception();
        }
    }(std::move(task), &error));
    if (error)
        std::rethrow_exception(error);
}

/// The text of the exception the task ends with, or "" when it completes.
template <typename T>
std::string errorOf(QCoro::Task<T>& task)
{
    auto wrapped = [&task]() -> QCoro::Task<std::string> {
        try {
            co_await task;
        } catch (const std::exception& e) {
            co_return std::string(e.what());
        }
        co_return std::string();
    };
    return QCoro::waitFor(wrapped());
}

template <typename T>
std::string errorOf(QCoro::Task<T>&& task)
{
    return errorOf(task);
}

} // namespace test_tasks
