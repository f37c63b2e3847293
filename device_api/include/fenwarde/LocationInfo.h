#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// A position with its orientation and velocity, a free text and a time.
class LocationInfo : public Data {
public:
    std::string toString() const override;
    virtual ~LocationInfo() = default;

    double* getCoordinateX() { return m_coordinateX.get(); }
    void setCoordinateX(const double& value) { m_coordinateX.set(&value); }
    void setCoordinateX(const double* value) { m_coordinateX.set(value); }

    double* getCoordinateY() { return m_coordinateY.get(); }
    void setCoordinateY(const double& value) { m_coordinateY.set(&value); }
    void setCoordinateY(const double* value) { m_coordinateY.set(value); }

    double* getCoordinateZ() { return m_coordinateZ.get(); }
    void setCoordinateZ(const double& value) { m_coordinateZ.set(&value); }
    void setCoordinateZ(const double* value) { m_coordinateZ.set(value); }

    double* getOrientP() { return m_orientP.get(); }
    void setOrientP(const double& value) { m_orientP.set(&value); }
    void setOrientP(const double* value) { m_orientP.set(value); }

    double* getOrientR() { return m_orientR.get(); }
    void setOrientR(const double& value) { m_orientR.set(&value); }
    void setOrientR(const double* value) { m_orientR.set(value); }

    double* getOrientY() { return m_orientY.get(); }
    void setOrientY(const double& value) { m_orientY.set(&value); }
    void setOrientY(const double* value) { m_orientY.set(value); }

    double* getVelocityX() { return m_velocityX.get(); }
    void setVelocityX(const double& value) { m_velocityX.set(&value); }
    void setVelocityX(const double* value) { m_velocityX.set(value); }

    double* getVelocityY() { return m_velocityY.get(); }
    void setVelocityY(const double& value) { m_velocityY.set(&value); }
    void setVelocityY(const double* value) { m_velocityY.set(value); }

    double* getVelocityZ() { return m_velocityZ.get(); }
    void setVelocityZ(const double& value) { m_velocityZ.set(&value); }
    void setVelocityZ(const double* value) { m_velocityZ.set(value); }

    std::string* getAdditionalInfo() { return m_additionalInfo.get(); }
    void setAdditionalInfo(const std::string& value) { m_additionalInfo.set(&value); }
    void setAdditionalInfo(const std::string* value) { m_additionalInfo.set(value); }

    std::string* getTime() { return m_time.get(); }
    void setTime(const std::string& value) { m_time.set(&value); }
    void setTime(const std::string* value) { m_time.set(value); }

private:
    friend struct fenwarde::Schema<LocationInfo>;

    fenwarde::Field<double> m_coordinateX;
    fenwarde::Field<double> m_coordinateY;
    fenwarde::Field<double> m_coordinateZ;
    fenwarde::Field<double> m_orientP;
    fenwarde::Field<double> m_orientR;
    fenwarde::Field<double> m_orientY;
    fenwarde::Field<double> m_velocityX;
    fenwarde::Field<double> m_velocityY;
    fenwarde::Field<double> m_velocityZ;
    fenwarde::Field<std::string> m_additionalInfo;
    fenwarde::Field<std::string> m_time;
};

}  // namespace com_vum_yolv_zup2_data
