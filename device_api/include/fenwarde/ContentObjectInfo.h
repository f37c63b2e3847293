#pragma once

#include <string>

#include "fenwarde/TagObjectInfo.h"

namespace com_vum_yolv_zup2_data {

/// A tagged item, with the cabinet that holds it.
class ContentObjectInfo : public TagObjectInfo {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key {
        kName,
        kColor,
        kSize,
        kType,
        kManufacturer,
        kRegistration,
        kComment,
        kWidth,
        kDepth,
        kHeight,
        kHistory,
        kStatus,
        kSchedule,
        kCabinettype,
        kCabinetid
    };

    /// Values of status.
    static constexpr int STATUS_USE_OK = 1;
    static constexpr int STATUS_USE_NG = 0;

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

    std::string* getComment() { return m_comment.get(); }
    void setComment(const std::string& value) { m_comment.set(&value); }
    void setComment(const std::string* value) { m_comment.set(value); }

    double* getWidth() { return m_width.get(); }
    void setWidth(const double& value) { m_width.set(&value); }
    void setWidth(const double* value) { m_width.set(value); }

    double* getDepth() { return m_depth.get(); }
    void setDepth(const double& value) { m_depth.set(&value); }
    void setDepth(const double* value) { m_depth.set(value); }

    double* getHeight() { return m_height.get(); }
    void setHeight(const double& value) { m_height.set(&value); }
    void setHeight(const double* value) { m_height.set(value); }

    std::string* getHistory() { return m_history.get(); }
    void setHistory(const std::string& value) { m_history.set(&value); }
    void setHistory(const std::string* value) { m_history.set(value); }

    int* getStatus() { return m_status.get(); }
    void setStatus(const int& value) { m_status.set(&value); }
    void setStatus(const int* value) { m_status.set(value); }

    std::string* getSchedule() { return m_schedule.get(); }
    void setSchedule(const std::string& value) { m_schedule.set(&value); }
    void setSchedule(const std::string* value) { m_schedule.set(value); }

    int* getCabinettype() { return m_cabinettype.get(); }
    void setCabinettype(const int& value) { m_cabinettype.set(&value); }
    void setCabinettype(const int* value) { m_cabinettype.set(value); }

    std::string* getCabinetid() { return m_cabinetid.get(); }
    void setCabinetid(const std::string& value) { m_cabinetid.set(&value); }
    void setCabinetid(const std::string* value) { m_cabinetid.set(value); }

private:
    friend struct fenwarde::Schema<ContentObjectInfo>;

    fenwarde::Field<int> m_type;
    fenwarde::Field<std::string> m_manufacturer;
    fenwarde::Field<std::string> m_registration;
    fenwarde::Field<std::string> m_comment;
    fenwarde::Field<double> m_width;
    fenwarde::Field<double> m_depth;
    fenwarde::Field<double> m_height;
    fenwarde::Field<std::string> m_history;
    fenwarde::Field<int> m_status;
    fenwarde::Field<std::string> m_schedule;
    fenwarde::Field<int> m_cabinettype;
    fenwarde::Field<std::string> m_cabinetid;
};

}  // namespace com_vum_yolv_zup2_data
