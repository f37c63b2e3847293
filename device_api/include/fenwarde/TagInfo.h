#pragma once

#include <string>

#include "fenwarde/Data.h"
#include "fenwarde/TagLocationInfo.h"
#include "fenwarde/TagTaskInfo.h"
#include "fenwarde/detail/AnyTagObject.h"
#include "fenwarde/detail/Field.h"

namespace com_vum_yolv_zup2_data {

/// A tag with the object that carries it, its location and its task. The object keeps its kind: getObj()
/// may point to a CabinetObjectInfo or a ContentObjectInfo.
class TagInfo : public Data {
public:
    std::string toString() const override;
    virtual ~TagInfo() = default;

    std::string* getTagid() { return m_tagid.get(); }
    void setTagid(const std::string& value) { m_tagid.set(&value); }
    void setTagid(const std::string* value) { m_tagid.set(value); }

    TagObjectInfo* getObj() { return m_obj.get(); }
    void setObj(const TagObjectInfo& value) { m_obj.set(&value); }
    void setObj(const TagObjectInfo* value) { m_obj.set(value); }

    TagLocationInfo* getLoc() { return m_loc.get(); }
    void setLoc(const TagLocationInfo& value) { m_loc.set(&value); }
    void setLoc(const TagLocationInfo* value) { m_loc.set(value); }

    TagTaskInfo* getTask() { return m_task.get(); }
    void setTask(const TagTaskInfo& value) { m_task.set(&value); }
    void setTask(const TagTaskInfo* value) { m_task.set(value); }

private:
    friend struct fenwarde::Schema<TagInfo>;

    fenwarde::Field<std::string> m_tagid;
    fenwarde::AnyTagObject m_obj;
    fenwarde::Field<TagLocationInfo> m_loc;
    fenwarde::Field<TagTaskInfo> m_task;
};

}  // namespace com_vum_yolv_zup2_data
