package com.vum.yolv.zup2.data;

import standin.Row;

public class ObjectTextureInfo extends Row {
    public Integer getObject_id() { return get(0); }
    public void setObject_id(Integer value) { set(0, value); }
    public byte[] getImages() { return get(1); }
    public void setImages(byte[] value) { set(1, value); }
}
