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
    Result(T value) : m_value(std::move(value)) {}
    Result(Failure failure) : m_error(std::move(failure.message)) {}

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }

    // Only when ok().
    const T& value() const& { return *m_value; }
    T& value() & { return *m_value; }
    T&& value() && { return std::move(*m_value); }
    const T* operator->() const { return &*m_value; }
    T* operator->() { return &*m_value; }
    const T& operator*() const& { return *m_value; }
    T& operator*() & { return *m_value; }

    // Empty when ok().
    const QString& error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

// An operation with nothing to give back but success.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Failure failure) : m_ok(false), m_error(std::move(failure.message)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const QString& error() const { return m_error; }

private:
    bool m_ok = true;
    QString m_error;
};
