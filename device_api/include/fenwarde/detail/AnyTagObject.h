#pragma once

#include <memory>
#include <type_traits>

#include "fenwarde/CabinetObjectInfo.h"
#include "fenwarde/ContentObjectInfo.h"
#include "fenwarde/TagObjectInfo.h"

namespace fenwarde {

/// Calls the visitor with the object as the one of the three kinds that it is, or derives from.
template <class Visitor>
auto visitKind(const com_vum_yolv_zup2_data::TagObjectInfo& object, const Visitor& visitor) {
    if (const auto* cabinet = dynamic_cast<const com_vum_yolv_zup2_data::CabinetObjectInfo*>(&object)) {
        return visitor(*cabinet);
    }
    if (const auto* content = dynamic_cast<const com_vum_yolv_zup2_data::ContentObjectInfo*>(&object)) {
        return visitor(*content);
    }
    return visitor(object);
}

/// A Field for a tagged object, which keeps the object's kind.
class AnyTagObject {
public:
    using Object = com_vum_yolv_zup2_data::TagObjectInfo;

    AnyTagObject() = default;
    AnyTagObject(const AnyTagObject& other) { set(other.get()); }
    AnyTagObject& operator=(const AnyTagObject& other) {
        if (this != &other) {
            set(other.get());
        }
        return *this;
    }

    Object* get() { return m_object.get(); }
    const Object* get() const { return m_object.get(); }

    void set(const Object* object) {
        const auto copy = [](const auto& kind) -> std::unique_ptr<Object> {
            return std::make_unique<std::decay_t<decltype(kind)>>(kind);
        };
        m_object = object ? visitKind(*object, copy) : nullptr;
    }

private:
    std::unique_ptr<Object> m_object;
};

}  // namespace fenwarde
