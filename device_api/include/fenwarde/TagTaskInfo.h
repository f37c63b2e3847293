#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// The task of a tag.
class TagTaskInfo : public Data {
public:
    /// The fields that a search can compare, numbered as the Java library orders them.
    enum Key { kTask };

    std::string toString() const override;
    virtual ~TagTaskInfo() = default;

    std::string* getTask() { return m_task.get(); }
    void setTask(const std::string& value) { m_task.set(&value); }
    void setTask(const std::string* value) { m_task.set(value); }

private:
    friend struct fenwarde::Schema<TagTaskInfo>;

    fenwarde::Field<std::string> m_task;
};

}  // namespace com_vum_yolv_zup2_data
