#pragma once

#include <string>

#include "fenwarde/ActionInfo.h"

namespace com_vum_yolv_zup2_data {

/// An entry of the action log with its robot's id: the sample of a search.
class LogActionInfo : public ActionInfo {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key { kRobotid, kAction, kTime, kLocation, kAdditional };

    std::string toString() const override;

    std::string* getRobotid() { return m_robotid.get(); }
    void setRobotid(const std::string& value) { m_robotid.set(&value); }
    void setRobotid(const std::string* value) { m_robotid.set(value); }

private:
    friend struct fenwarde::Schema<LogActionInfo>;

    fenwarde::Field<std::string> m_robotid;
};

}  // namespace com_vum_yolv_zup2_data
