package com.vum.yolv.zup2.data;

import standin.Row;

public class MapInfo extends Row {
    public String getMapid() { return get(0); }
    public void setMapid(String value) { set(0, value); }
    public Integer getCoordid() { return get(1); }
    public void setCoordid(Integer value) { set(1, value); }
    public Integer getScale() { return get(2); }
    public void setScale(Integer value) { set(2, value); }
    public Integer getType() { return get(3); }
    public void setType(Integer value) { set(3, value); }
    public Double getStartX() { return get(4); }
    public void setStartX(Double value) { set(4, value); }
    public Double getStartY() { return get(5); }
    public void setStartY(Double value) { set(5, value); }
    public Double getStartZ() { return get(6); }
    public void setStartZ(Double value) { set(6, value); }
    public Double getEndX() { return get(7); }
    public void setEndX(Double value) { set(7, value); }
    public Double getEndY() { return get(8); }
    public void setEndY(Double value) { set(8, value); }
    public Double getEndZ() { return get(9); }
    public void setEndZ(Double value) { set(9, value); }
    public byte[] getContent() { return get(10); }
    public void setContent(byte[] value) { set(10, value); }
}
