package com.vum.yolv.zup2.data;

public class ContentObjectInfo extends TagObjectInfo {
    public Integer getType() { return get(3); }
    public void setType(Integer value) { set(3, value); }
    public String getManufacturer() { return get(4); }
    public void setManufacturer(String value) { set(4, value); }
    public String getRegistrationByString() { return get(5); }
    public void setRegistrationByString(String value) { set(5, value); }
    public String getComment() { return get(6); }
    public void setComment(String value) { set(6, value); }
    public Double getWidth() { return get(7); }
    public void setWidth(Double value) { set(7, value); }
    public Double getDepth() { return get(8); }
    public void setDepth(Double value) { set(8, value); }
    public Double getHeight() { return get(9); }
    public void setHeight(Double value) { set(9, value); }
    public String getHistoryByString() { return get(10); }
    public void setHistoryByString(String value) { set(10, value); }
    public Integer getStatus() { return get(11); }
    public void setStatus(Integer value) { set(11, value); }
    public String getSchedule() { return get(12); }
    public void setSchedule(String value) { set(12, value); }
    public Integer getCabinettype() { return get(13); }
    public void setCabinettype(Integer value) { set(13, value); }
    public String getCabinetid() { return get(14); }
    public void setCabinetid(String value) { set(14, value); }
}
