#pragma once

#include <string>
#include <vector>

#include "fenwarde/TagObjectInfo.h"

namespace com_vum_yolv_zup2_data {

/// A tagged cabinet, with its sensing area and the ids of what it holds.
class CabinetObjectInfo : public TagObjectInfo {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key {
        kName,
        kColor,
        kSize,
        kType,
        kManufacturer,
        kRegistration,
        kAdditionalinfo,
        kWidth,
        kDepth,
        kHeight,
        kCapacity,
        kSpace,
        kSensStartX,
        kSensStartY,
        kSensStartZ,
        kSensWidth,
        kContentids
    };

    std::string toString() const override;

    int* getType() { return m_type.get(); }
    void setType(const int& value) { m_type.set(&value); }
    void setType(const int* value) { m_type.set(value); }

    std::string* getManufacturer() { return m_manufacturer.get(); }
    void setManufacturer(const std::string& value) { m_manufacturer.set(&value); }
    void setManufacturer(const std::string* value) { m_manufacturer.set(value); }

    std::string* getRegistration() { return m_registration.get(); }
    void setRegistration(const std::string& value) { m_registration.set(&value); }
    void setRegistration(const std::string* value) { m_registration.set(value); }

    std::string* getAdditionalinfo() { return m_additionalinfo.get(); }
    void setAdditionalinfo(const std::string& value) { m_additionalinfo.set(&value); }
    void setAdditionalinfo(const std::string* value) { m_additionalinfo.set(value); }

    double* getWidth() { return m_width.get(); }
    void setWidth(const double& value) { m_width.set(&value); }
    void setWidth(const double* value) { m_width.set(value); }

    double* getDepth() { return m_depth.get(); }
    void setDepth(const double& value) { m_depth.set(&value); }
    void setDepth(const double* value) { m_depth.set(value); }

    double* getHeight() { return m_height.get(); }
    void setHeight(const double& value) { m_height.set(&value); }
    void setHeight(const double* value) { m_height.set(value); }

    int* getCapacity() { return m_capacity.get(); }
    void setCapacity(const int& value) { m_capacity.set(&value); }
    void setCapacity(const int* value) { m_capacity.set(value); }

    int* getSpace() { return m_space.get(); }
    void setSpace(const int& value) { m_space.set(&value); }
    void setSpace(const int* value) { m_space.set(value); }

    double* getSensStartX() { return m_sensStartX.get(); }
    void setSensStartX(const double& value) { m_sensStartX.set(&value); }
    void setSensStartX(const double* value) { m_sensStartX.set(value); }

    double* getSensStartY() { return m_sensStartY.get(); }
    void setSensStartY(const double& value) { m_sensStartY.set(&value); }
    void setSensStartY(const double* value) { m_sensStartY.set(value); }

    double* getSensStartZ() { return m_sensStartZ.get(); }
    void setSensStartZ(const double& value) { m_sensStartZ.set(&value); }
    void setSensStartZ(const double* value) { m_sensStartZ.set(value); }

    double* getSensWidth() { return m_sensWidth.get(); }
    void setSensWidth(const double& value) { m_sensWidth.set(&value); }
    void setSensWidth(const double* value) { m_sensWidth.set(value); }

    std::vector<std::string>* getContentids() { return m_contentids.get(); }
    void setContentids(const std::vector<std::string>& value) { m_contentids.set(&value); }
    void setContentids(const std::vector<std::string>* value) { m_contentids.set(value); }

private:
    friend struct fenwarde::Schema<CabinetObjectInfo>;

    fenwarde::Field<int> m_type;
    fenwarde::Field<std::string> m_manufacturer;
    fenwarde::Field<std::string> m_registration;
    fenwarde::Field<std::string> m_additionalinfo;
    fenwarde::Field<double> m_width;
    fenwarde::Field<double> m_depth;
    fenwarde::Field<double> m_height;
    fenwarde::Field<int> m_capacity;
    fenwarde::Field<int> m_space;
    fenwarde::Field<double> m_sensStartX;
    fenwarde::Field<double> m_sensStartY;
    fenwarde::Field<double> m_sensStartZ;
    fenwarde::Field<double> m_sensWidth;
    fenwarde::Field<std::vector<std::string>> m_contentids;
};

}  // namespace com_vum_yolv_zup2_data
