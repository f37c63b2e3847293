#pragma once

#include <string>

namespace com_vum_yolv_zup2_data {

/// The base of every record.
///
/// A record is a value, and its copies are independent. Unless a record says otherwise, each of its fields
/// is optional, starts unset and has three accessors:
///
///     T* getF();                  // The stored value, null when unset. Valid until the field is next set.
///     void setF(const T& value);  // Stores a copy.
///     void setF(const T* value);  // The same, but null unsets the field.
///
/// Strings are UTF-8 unless a record says otherwise.
class Data {  // NOLINT(cppcoreguidelines-virtual-class-destructor): records are not deleted through Data.
public:
    /// The record as one line of text, as it appears in the log.
    virtual std::string toString() const = 0;
};

}  // namespace com_vum_yolv_zup2_data
