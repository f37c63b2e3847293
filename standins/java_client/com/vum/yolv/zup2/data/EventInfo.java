package com.vum.yolv.zup2.data;

import standin.Row;

public class EventInfo extends Row {
    public Integer getId() { return get(0); }
    public void setId(Integer value) { set(0, value); }
    public String getComment() { return get(1); }
    public void setComment(String value) { set(1, value); }
    public Integer getStatus() { return get(2); }
    public void setStatus(Integer value) { set(2, value); }
}
