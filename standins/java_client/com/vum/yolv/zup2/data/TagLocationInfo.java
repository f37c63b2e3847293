package com.vum.yolv.zup2.data;

public class TagLocationInfo extends LocationInfo {
    public Integer getLocType() { return get(11); }
    public void setLocType(Integer value) { set(11, value); }
}
