#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// What a CallbackHandler receives: a NotifyEventType, a SendTaskType or a CallHandlerType.
/// Their fields cannot be unset; they start empty. The content arrives in the locale's character set.
class EventData : public Data {
public:
    std::string toString() const override;
    virtual ~EventData() = default;

    std::string getDeviceid() const { return m_deviceid; }
    void setDeviceid(const std::string& value) { m_deviceid = value; }

    std::string getUserid() const { return m_userid; }
    void setUserid(const std::string& value) { m_userid = value; }

    std::string getContent() const { return m_content; }
    void setContent(const std::string& value) { m_content = value; }

protected:
    EventData() = default;
    EventData(const EventData&) = default;
    EventData& operator=(const EventData&) = default;

private:
    friend struct fenwarde::Schema<EventData>;

    std::string m_deviceid;
    std::string m_userid;
    std::string m_content;
};

}  // namespace com_vum_yolv_zup2_data
