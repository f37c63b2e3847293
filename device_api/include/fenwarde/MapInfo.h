#pragma once

#include <string>

#include "fenwarde/BinaryInfo.h"
#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// A map: its extent and its content.
class MapInfo : public Data {
public:
    std::string toString() const override;
    virtual ~MapInfo() = default;

    std::string* getMapid() { return m_mapid.get(); }
    void setMapid(const std::string& value) { m_mapid.set(&value); }
    void setMapid(const std::string* value) { m_mapid.set(value); }

    int* getCoordid() { return m_coordid.get(); }
    void setCoordid(const int& value) { m_coordid.set(&value); }
    void setCoordid(const int* value) { m_coordid.set(value); }

    int* getScale() { return m_scale.get(); }
    void setScale(const int& value) { m_scale.set(&value); }
    void setScale(const int* value) { m_scale.set(value); }

    int* getType() { return m_type.get(); }
    void setType(const int& value) { m_type.set(&value); }
    void setType(const int* value) { m_type.set(value); }

    double* getStartX() { return m_startX.get(); }
    void setStartX(const double& value) { m_startX.set(&value); }
    void setStartX(const double* value) { m_startX.set(value); }

    double* getStartY() { return m_startY.get(); }
    void setStartY(const double& value) { m_startY.set(&value); }
    void setStartY(const double* value) { m_startY.set(value); }

    double* getStartZ() { return m_startZ.get(); }
    void setStartZ(const double& value) { m_startZ.set(&value); }
    void setStartZ(const double* value) { m_startZ.set(value); }

    double* getEndX() { return m_endX.get(); }
    void setEndX(const double& value) { m_endX.set(&value); }
    void setEndX(const double* value) { m_endX.set(value); }

    double* getEndY() { return m_endY.get(); }
    void setEndY(const double& value) { m_endY.set(&value); }
    void setEndY(const double* value) { m_endY.set(value); }

    double* getEndZ() { return m_endZ.get(); }
    void setEndZ(const double& value) { m_endZ.set(&value); }
    void setEndZ(const double* value) { m_endZ.set(value); }

    BinaryInfo* getContent() { return m_content.get(); }
    void setContent(const BinaryInfo& value) { m_content.set(&value); }
    void setContent(const BinaryInfo* value) { m_content.set(value); }

private:
    friend struct fenwarde::Schema<MapInfo>;

    fenwarde::Field<std::string> m_mapid;
    fenwarde::Field<int> m_coordid;
    fenwarde::Field<int> m_scale;
    fenwarde::Field<int> m_type;
    fenwarde::Field<double> m_startX;
    fenwarde::Field<double> m_startY;
    fenwarde::Field<double> m_startZ;
    fenwarde::Field<double> m_endX;
    fenwarde::Field<double> m_endY;
    fenwarde::Field<double> m_endZ;
    fenwarde::Field<BinaryInfo> m_content;
};

}  // namespace com_vum_yolv_zup2_data
