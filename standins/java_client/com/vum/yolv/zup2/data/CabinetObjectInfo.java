package com.vum.yolv.zup2.data;

import java.util.List;

public class CabinetObjectInfo extends TagObjectInfo {
    public Integer getType() { return get(3); }
    public void setType(Integer value) { set(3, value); }
    public String getManufacturer() { return get(4); }
    public void setManufacturer(String value) { set(4, value); }
    public String getRegistrationByString() { return get(5); }
    public void setRegistrationByString(String value) { set(5, value); }
    public String getAdditionalinfo() { return get(6); }
    public void setAdditionalinfo(String value) { set(6, value); }
    public Double getWidth() { return get(7); }
    public void setWidth(Double value) { set(7, value); }
    public Double getDepth() { return get(8); }
    public void setDepth(Double value) { set(8, value); }
    public Double getHeight() { return get(9); }
    public void setHeight(Double value) { set(9, value); }
    public Integer getCapacity() { return get(10); }
    public void setCapacity(Integer value) { set(10, value); }
    public Integer getSpace() { return get(11); }
    public void setSpace(Integer value) { set(11, value); }
    public Double getSens_start_x() { return get(12); }
    public void setSens_start_x(Double value) { set(12, value); }
    public Double getSens_start_y() { return get(13); }
    public void setSens_start_y(Double value) { set(13, value); }
    public Double getSens_start_z() { return get(14); }
    public void setSens_start_z(Double value) { set(14, value); }
    public Double getSens_width() { return get(15); }
    public void setSens_width(Double value) { set(15, value); }
    public List<String> getContentids() { return get(16); }
    public void setContentids(List<String> value) { set(16, value); }
}
