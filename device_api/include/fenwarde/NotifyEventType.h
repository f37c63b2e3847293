#pragma once

#include <string>

#include "fenwarde/EventData.h"

namespace com_vum_yolv_zup2_data {

/// An event, delivered to the handlers of Event::subscribeEvent.
class NotifyEventType : public EventData {
public:
    std::string toString() const override;

    std::string getEventid() const { return m_eventid; }
    void setEventid(const std::string& value) { m_eventid = value; }

private:
    friend struct fenwarde::Schema<NotifyEventType>;

    std::string m_eventid;
};

}  // namespace com_vum_yolv_zup2_data
