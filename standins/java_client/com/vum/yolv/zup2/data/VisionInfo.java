package com.vum.yolv.zup2.data;

public class VisionInfo extends LocationInfo {
    public Integer getProperty() { return get(11); }
    public void setProperty(Integer value) { set(11, value); }
    public Integer getStatus() { return get(12); }
    public void setStatus(Integer value) { set(12, value); }
    public String getName() { return get(13); }
    public void setName(String value) { set(13, value); }
    public String getAction() { return get(14); }
    public void setAction(String value) { set(14, value); }
    public String getPlace() { return get(15); }
    public void setPlace(String value) { set(15, value); }
    public byte[] getImage() { return get(16); }
    public void setImage(byte[] value) { set(16, value); }
}
