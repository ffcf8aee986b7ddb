// What can fail reports it one way: a value, or a Failure that keeps the
// learner's words apart from the detail behind them (a driver's or the
// system's message), which goes to the log and never into a message box.
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tavro {

struct Failure {
    std::string message; // UTF-8, for the learner: what failed, where, and what to do
    std::string detail;  // UTF-8, for the log: the underlying error, may be empty
};

template <class T> class [[nodiscard]] Result {
  public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool Ok() const { return state_.index() == 0; }
    explicit operator bool() const { return Ok(); }

    // Only where Ok().
    [[nodiscard]] T& Value() { return std::get<0>(state_); }
    [[nodiscard]] const T& Value() const { return std::get<0>(state_); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }
    T& operator*() { return Value(); }
    const T& operator*() const { return Value(); }

    // Only where !Ok().
    [[nodiscard]] const Failure& Error() const { return std::get<1>(state_); }

  private:
    std::variant<T, Failure> state_;
};

// Done, or why not.
template <> class [[nodiscard]] Result<void> {
  public:
    Result() = default;
    Result(Failure failure) : failure_(std::move(failure)), failed_(true) {}

    [[nodiscard]] bool Ok() const { return !failed_; }
    explicit operator bool() const { return Ok(); }
    // Only where !Ok().
    [[nodiscard]] const Failure& Error() const { return failure_; }

  private:
    Failure failure_;
    bool failed_ = false;
};

using Status = Result<void>;

} // namespace tavro
