#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// An object that carries a tag.
class TagObjectInfo : public Data {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key { kName, kColor, kSize };

    std::string toString() const override;
    virtual ~TagObjectInfo() = default;

    std::string* getName() { return m_name.get(); }
    void setName(const std::string& value) { m_name.set(&value); }
    void setName(const std::string* value) { m_name.set(value); }

    int* getColor() { return m_color.get(); }
    void setColor(const int& value) { m_color.set(&value); }
    void setColor(const int* value) { m_color.set(value); }

    std::string* getSize() { return m_size.get(); }
    void setSize(const std::string& value) { m_size.set(&value); }
    void setSize(const std::string* value) { m_size.set(value); }

private:
    friend struct fenwarde::Schema<TagObjectInfo>;

    fenwarde::Field<std::string> m_name;
    fenwarde::Field<int> m_color;
    fenwarde::Field<std::string> m_size;
};

}  // namespace com_vum_yolv_zup2_data
