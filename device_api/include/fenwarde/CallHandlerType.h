#pragma once

#include <string>

#include "fenwarde/EventData.h"

namespace com_vum_yolv_zup2_data {

/// A module call, delivered to the handlers of Module::setHandler.
class CallHandlerType : public EventData {
public:
    std::string toString() const override;

    std::string getModuleid() const { return m_moduleid; }
    void setModuleid(const std::string& value) { m_moduleid = value; }

private:
    friend struct fenwarde::Schema<CallHandlerType>;

    std::string m_moduleid;
};

}  // namespace com_vum_yolv_zup2_data
