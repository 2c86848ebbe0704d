// What an operation that can fail gives back: its value, or the words that say why there is
// none. Result<> only succeeds or fails.
#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

// A failure, to return from a function that gives a Result: return ResultError(message);
class ResultError {
  public:
    explicit ResultError(QString message) : m_message(std::move(message)) {}
    const QString& message() const { return m_message; }

  private:
    QString m_message;
};

template <typename T = void> class [[nodiscard]] Result {
  public:
    Result(const T& value) : m_state(std::in_place_index<0>, value) {}
    Result(T&& value) : m_state(std::in_place_index<0>, std::move(value)) {}
    Result(ResultError error) : m_state(std::in_place_index<1>, std::move(error)) {}

    // A failure is a failure even when the system gave no words for it.
    bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }

    // Only for a success.
    T& value() & { return std::get<0>(m_state); }
    const T& value() const& { return std::get<0>(m_state); }
    T&& value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Empty for a success.
    QString error() const { return ok() ? QString() : std::get<1>(m_state).message(); }

  private:
    std::variant<T, ResultError> m_state;
};

template <> class [[nodiscard]] Result<void> {
  public:
    Result() = default; // success
    Result(ResultError error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    QString error() const { return m_error ? m_error->message() : QString(); }

  private:
    std::optional<ResultError> m_error;
};
