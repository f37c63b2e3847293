package com.vum.yolv.zup2.data;

import standin.Row;

public class TagInfo extends Row {
    public String getTagid() { return get(0); }
    public void setTagid(String value) { set(0, value); }
    public TagObjectInfo getObj() { return get(1); }
    public void setObj(TagObjectInfo value) { set(1, value); }
    public TagLocationInfo getLoc() { return get(2); }
    public void setLoc(TagLocationInfo value) { set(2, value); }
    public TagTaskInfo getTask() { return get(3); }
    public void setTask(TagTaskInfo value) { set(3, value); }
}
