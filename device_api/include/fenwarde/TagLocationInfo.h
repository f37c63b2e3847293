#pragma once

#include <string>

#include "fenwarde/LocationInfo.h"

namespace com_vum_yolv_zup2_data {

/// Where a tag is.
class TagLocationInfo : public LocationInfo {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key {
        kCoordinateX,
        kCoordinateY,
        kCoordinateZ,
        kOrientP,
        kOrientR,
        kOrientY,
        kVelocityX,
        kVelocityY,
        kVelocityZ,
        kAdditionalInfo,
        kTime,
        kLocType
    };

    /// Values of locType.
    static constexpr int LOC_TYPE_NORMAL = 0;
    static constexpr int LOC_TYPE_DANGER = 1;

    std::string toString() const override;

    int* getLocType() { return m_locType.get(); }
    void setLocType(const int& value) { m_locType.set(&value); }
    void setLocType(const int* value) { m_locType.set(value); }

private:
    friend struct fenwarde::Schema<TagLocationInfo>;

    fenwarde::Field<int> m_locType;
};

}  // namespace com_vum_yolv_zup2_data
