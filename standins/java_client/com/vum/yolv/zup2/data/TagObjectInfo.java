package com.vum.yolv.zup2.data;

import standin.Row;

public class TagObjectInfo extends Row {
    public String getName() { return get(0); }
    public void setName(String value) { set(0, value); }
    public Integer getColor() { return get(1); }
    public void setColor(Integer value) { set(1, value); }
    public String getSize() { return get(2); }
    public void setSize(String value) { set(2, value); }
}
