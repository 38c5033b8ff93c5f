#pragma once

#include <QString>

#include <optional>
#include <utility>

// The outcome of a core operation that can fail: its value, or the message that
// says why there is none. Core code returns it and never shows the message; the
// window or verb that called shows it (through UserInteraction or on stderr).
//
//   Result<QByteArray> readAll(const QString& path);
//   if (auto bytes = readAll(path); !bytes) return Failure{bytes.error()};
//
// A Failure converts to any Result, so a function returns `Failure{text}` or its
// value alike.
struct Failure
{
    QString message;
};

template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Failure failure) : error_(std::move(failure.message)) {}

    bool ok() const { return value_.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return *value_; }
    T& value() & { return *value_; }
    T&& value() && { return std::move(*value_); }
    const T* operator->() const { return &*value_; }
    T* operator->() { return &*value_; }
    const T& operator*() const& { return *value_; }
    T& operator*() & { return *value_; }

    // Empty when ok().
    const QString& error() const { return error_; }

private:
    std::optional<T> value_;
    QString error_;
};

// An operation with nothing to give back but success.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : ok_(false), error_(std::move(failure.message)) {}

    bool ok() const { return ok_; }
    explicit operator bool() const { return ok_; }
    const QString& error() const { return error_; }

private:
    bool ok_ = true;
    QString error_;
};
