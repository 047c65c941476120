#pragma once

#include <memory>
#include <utility>

// An immutable value that its copies share: a copy costs a pointer however long the value is.
// Two are equal when they hold equal values, and the same pointer is equal without a look at
// the value, so one kept unchanged costs no comparison. The empty value takes no storage.
template <typename T>
class SharedValue {
 public:
  SharedValue() = default;
  explicit SharedValue(T value)
      : m_value(value == T{} ? nullptr : std::make_shared<const T>(std::move(value))) {}

  const T& Get() const {
    static const T kEmpty{};
    return m_value ? *m_value : kEmpty;
  }

  // Holds the other's storage when both hold equal values.
  void ShareWith(const SharedValue& other) {
    if (m_value != other.m_value && Get() == other.Get()) {
      m_value = other.m_value;
    }
  }

  friend bool operator==(const SharedValue& a, const SharedValue& b) {
    return a.m_value == b.m_value || a.Get() == b.Get();
  }

 private:
  std::shared_ptr<const T> m_value;
};
