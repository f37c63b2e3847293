#pragma once

#include <string>

#include "fenwarde/EventData.h"

namespace com_vum_yolv_zup2_data {

/// A task, delivered to the handlers of Task::setTaskHandler.
class SendTaskType : public EventData {
public:
    std::string toString() const override;

    std::string getSender() const { return m_sender; }
    void setSender(const std::string& value) { m_sender = value; }

    bool isAccepted() const { return m_accepted; }
    void setAccepted(bool value) { m_accepted = value; }

private:
    friend struct fenwarde::Schema<SendTaskType>;

    std::string m_sender;
    bool m_accepted = false;
};

}  // namespace com_vum_yolv_zup2_data
