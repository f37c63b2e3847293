#pragma once

#include <string>

#include "fenwarde/BinaryInfo.h"
#include "fenwarde/LocationInfo.h"

namespace com_vum_yolv_zup2_data {

/// Something that a vision source sees: where it is and what it is.
class VisionInfo : public LocationInfo {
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
        kProperty,
        kStatus,
        kName,
        kAction,
        kPlace,
        kImage
    };

    std::string toString() const override;

    int* getProperty() { return m_property.get(); }
    void setProperty(const int& value) { m_property.set(&value); }
    void setProperty(const int* value) { m_property.set(value); }

    int* getStatus() { return m_status.get(); }
    void setStatus(const int& value) { m_status.set(&value); }
    void setStatus(const int* value) { m_status.set(value); }

    std::string* getName() { return m_name.get(); }
    void setName(const std::string& value) { m_name.set(&value); }
    void setName(const std::string* value) { m_name.set(value); }

    std::string* getAction() { return m_action.get(); }
    void setAction(const std::string& value) { m_action.set(&value); }
    void setAction(const std::string* value) { m_action.set(value); }

    std::string* getPlace() { return m_place.get(); }
    void setPlace(const std::string& value) { m_place.set(&value); }
    void setPlace(const std::string* value) { m_place.set(value); }

    BinaryInfo* getImage() { return m_image.get(); }
    void setImage(const BinaryInfo& value) { m_image.set(&value); }
    void setImage(const BinaryInfo* value) { m_image.set(value); }

private:
    friend struct fenwarde::Schema<VisionInfo>;

    fenwarde::Field<int> m_property;
    fenwarde::Field<int> m_status;
    fenwarde::Field<std::string> m_name;
    fenwarde::Field<std::string> m_action;
    fenwarde::Field<std::string> m_place;
    fenwarde::Field<BinaryInfo> m_image;
};

}  // namespace com_vum_yolv_zup2_data
