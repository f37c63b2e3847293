#pragma once

#include <optional>

// The namespace fenwarde is the library's inside. Programs use the three com_vum_yolv_zup2 namespaces.
namespace fenwarde {

/// Describes a record's fields for its text form and for Java.
template <class Record>
struct Schema;

/// A field of a record: it owns a value, or is unset.
template <class T>
class Field {
public:
    T* get() { return m_value ? &*m_value : nullptr; }
    const T* get() const { return m_value ? &*m_value : nullptr; }

    /// Stores a copy of the value. Null unsets the field.
    void set(const T* value) {
        if (value) {
            m_value = *value;
        } else {
            m_value.reset();
        }
    }

private:
    std::optional<T> m_value;
};

}  // namespace fenwarde
