package com.vum.yolv.zup2.data;

import standin.Row;

public class ObjectShapeInfo extends Row {
    public Integer getObject_id() { return get(0); }
    public void setObject_id(Integer value) { set(0, value); }
    public byte[] getShape() { return get(1); }
    public void setShape(byte[] value) { set(1, value); }
}
