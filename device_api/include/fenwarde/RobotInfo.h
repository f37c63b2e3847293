#pragma once

#include <string>
#include <vector>

#include "fenwarde/BinaryInfo.h"
#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// A robot's description of itself. The message is in the locale's character set.
class RobotInfo : public Data {
public:
    std::string toString() const override;
    virtual ~RobotInfo() = default;

    double* getHeight() { return m_height.get(); }
    void setHeight(const double& value) { m_height.set(&value); }
    void setHeight(const double* value) { m_height.set(value); }

    int* getColor() { return m_color.get(); }
    void setColor(const int& value) { m_color.set(&value); }
    void setColor(const int* value) { m_color.set(value); }

    double* getRadius() { return m_radius.get(); }
    void setRadius(const double& value) { m_radius.set(&value); }
    void setRadius(const double* value) { m_radius.set(value); }

    int* getStatus() { return m_status.get(); }
    void setStatus(const int& value) { m_status.set(&value); }
    void setStatus(const int* value) { m_status.set(value); }

    std::vector<std::string>* getSkills() { return m_skills.get(); }
    void setSkills(const std::vector<std::string>& value) { m_skills.set(&value); }
    void setSkills(const std::vector<std::string>* value) { m_skills.set(value); }

    std::string* getCoordinateid() { return m_coordinateid.get(); }
    void setCoordinateid(const std::string& value) { m_coordinateid.set(&value); }
    void setCoordinateid(const std::string* value) { m_coordinateid.set(value); }

    std::string* getMessage() { return m_message.get(); }
    void setMessage(const std::string& value) { m_message.set(&value); }
    void setMessage(const std::string* value) { m_message.set(value); }

    BinaryInfo* getImage() { return m_image.get(); }
    void setImage(const BinaryInfo& value) { m_image.set(&value); }
    void setImage(const BinaryInfo* value) { m_image.set(value); }

    std::string* getShape() { return m_shape.get(); }
    void setShape(const std::string& value) { m_shape.set(&value); }
    void setShape(const std::string* value) { m_shape.set(value); }

    double* getSrdRadius() { return m_srdRadius.get(); }
    void setSrdRadius(const double& value) { m_srdRadius.set(&value); }
    void setSrdRadius(const double* value) { m_srdRadius.set(value); }

private:
    friend struct fenwarde::Schema<RobotInfo>;

    fenwarde::Field<double> m_height;
    fenwarde::Field<int> m_color;
    fenwarde::Field<double> m_radius;
    fenwarde::Field<int> m_status;
    fenwarde::Field<std::vector<std::string>> m_skills;
    fenwarde::Field<std::string> m_coordinateid;
    fenwarde::Field<std::string> m_message;
    fenwarde::Field<BinaryInfo> m_image;
    fenwarde::Field<std::string> m_shape;
    fenwarde::Field<double> m_srdRadius;
};

}  // namespace com_vum_yolv_zup2_data
