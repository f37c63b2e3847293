package com.vum.yolv.zup2.data;

import standin.Row;

public class TagTaskInfo extends Row {
    public String getTask() { return get(0); }
    public void setTask(String value) { set(0, value); }
}
