#pragma once

#include <string>

#include "fenwarde/BinaryInfo.h"
#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// The texture images of an object, as opaque bytes.
class ObjectTextureInfo : public Data {
public:
    std::string toString() const override;
    virtual ~ObjectTextureInfo() = default;

    int* getObject_id() { return m_object_id.get(); }
    void setObject_id(const int& value) { m_object_id.set(&value); }
    void setObject_id(const int* value) { m_object_id.set(value); }

    BinaryInfo* getImages() { return m_images.get(); }
    void setImages(const BinaryInfo& value) { m_images.set(&value); }
    void setImages(const BinaryInfo* value) { m_images.set(value); }

private:
    friend struct fenwarde::Schema<ObjectTextureInfo>;

    fenwarde::Field<int> m_object_id;
    fenwarde::Field<BinaryInfo> m_images;
};

}  // namespace com_vum_yolv_zup2_data
