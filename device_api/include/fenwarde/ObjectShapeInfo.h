#pragma once

#include <string>

#include "fenwarde/BinaryInfo.h"
#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// The shape of an object, as opaque bytes.
class ObjectShapeInfo : public Data {
public:
    std::string toString() const override;
    virtual ~ObjectShapeInfo() = default;

    int* getObject_id() { return m_object_id.get(); }
    void setObject_id(const int& value) { m_object_id.set(&value); }
    void setObject_id(const int* value) { m_object_id.set(value); }

    BinaryInfo* getShape() { return m_shape.get(); }
    void setShape(const BinaryInfo& value) { m_shape.set(&value); }
    void setShape(const BinaryInfo* value) { m_shape.set(value); }

private:
    friend struct fenwarde::Schema<ObjectShapeInfo>;

    fenwarde::Field<int> m_object_id;
    fenwarde::Field<BinaryInfo> m_shape;
};

}  // namespace com_vum_yolv_zup2_data
