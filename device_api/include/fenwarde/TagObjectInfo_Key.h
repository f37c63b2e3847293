#pragma once

#include <string>
#include <vector>

#include "fenwarde/Data.h"
#include "fenwarde/detail/AnyTagObject.h"

namespace com_vum_yolv_zup2_data {

/// A search condition on tagged objects: a sample of one of the three kinds, and the fields to compare.
/// The constructor decides the kind, so the first one keeps only the name, color and size of any object.
class TagObjectInfo_Key : public Data {
public:
    TagObjectInfo_Key(const TagObjectInfo& obj, const std::vector<TagObjectInfo::Key>& keys);
    TagObjectInfo_Key(const CabinetObjectInfo& obj, const std::vector<CabinetObjectInfo::Key>& keys);
    TagObjectInfo_Key(const ContentObjectInfo& obj, const std::vector<ContentObjectInfo::Key>& keys);

    std::string toString() const override;
    virtual ~TagObjectInfo_Key() = default;

    const TagObjectInfo& getObj() const { return *m_obj.get(); }
    const std::vector<int>& getKeys() const { return m_keys; }

protected:
    /// Stores a copy of the object, of the same kind.
    void setObj(const TagObjectInfo* obj) { m_obj.set(obj); }

private:
    fenwarde::AnyTagObject m_obj;
    std::vector<int> m_keys;
};

}  // namespace com_vum_yolv_zup2_data
