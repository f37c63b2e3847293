#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/LocationInfo.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// An entry of the action log.
class ActionInfo : public Data {
public:
    std::string toString() const override;
    virtual ~ActionInfo() = default;

    std::string* getAction() { return m_action.get(); }
    void setAction(const std::string& value) { m_action.set(&value); }
    void setAction(const std::string* value) { m_action.set(value); }

    std::string* getTime() { return m_time.get(); }
    void setTime(const std::string& value) { m_time.set(&value); }
    void setTime(const std::string* value) { m_time.set(value); }

    LocationInfo* getLocation() { return m_location.get(); }
    void setLocation(const LocationInfo& value) { m_location.set(&value); }
    void setLocation(const LocationInfo* value) { m_location.set(value); }

    std::string* getAdditional() { return m_additional.get(); }
    void setAdditional(const std::string& value) { m_additional.set(&value); }
    void setAdditional(const std::string* value) { m_additional.set(value); }

private:
    friend struct fenwarde::Schema<ActionInfo>;

    fenwarde::Field<std::string> m_action;
    fenwarde::Field<std::string> m_time;
    fenwarde::Field<LocationInfo> m_location;
    fenwarde::Field<std::string> m_additional;
};

}  // namespace com_vum_yolv_zup2_data
