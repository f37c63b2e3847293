#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// An event that the server knows. The comment is in the locale's character set.
class EventInfo : public Data {
public:
    /// The ids under which task and module handlers are registered.
    static constexpr int EVENTID_TASK = -1;
    static constexpr int EVENTID_MODULE = -2;

    std::string toString() const override;
    virtual ~EventInfo() = default;

    int* getId() { return m_id.get(); }
    void setId(const int& value) { m_id.set(&value); }
    void setId(const int* value) { m_id.set(value); }

    std::string* getComment() { return m_comment.get(); }
    void setComment(const std::string& value) { m_comment.set(&value); }
    void setComment(const std::string* value) { m_comment.set(value); }

    int* getStatus() { return m_status.get(); }
    void setStatus(const int& value) { m_status.set(&value); }
    void setStatus(const int* value) { m_status.set(value); }

private:
    friend struct fenwarde::Schema<EventInfo>;

    fenwarde::Field<int> m_id;
    fenwarde::Field<std::string> m_comment;
    fenwarde::Field<int> m_status;
};

}  // namespace com_vum_yolv_zup2_data
