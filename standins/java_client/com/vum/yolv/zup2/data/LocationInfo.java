package com.vum.yolv.zup2.data;

import standin.Row;

public class LocationInfo extends Row {
    public Double getCoordinateX() { return get(0); }
    public void setCoordinateX(Double value) { set(0, value); }
    public Double getCoordinateY() { return get(1); }
    public void setCoordinateY(Double value) { set(1, value); }
    public Double getCoordinateZ() { return get(2); }
    public void setCoordinateZ(Double value) { set(2, value); }
    public Double getOrientP() { return get(3); }
    public void setOrientP(Double value) { set(3, value); }
    public Double getOrientR() { return get(4); }
    public void setOrientR(Double value) { set(4, value); }
    public Double getOrientY() { return get(5); }
    public void setOrientY(Double value) { set(5, value); }
    public Double getVelocityX() { return get(6); }
    public void setVelocityX(Double value) { set(6, value); }
    public Double getVelocityY() { return get(7); }
    public void setVelocityY(Double value) { set(7, value); }
    public Double getVelocityZ() { return get(8); }
    public void setVelocityZ(Double value) { set(8, value); }
    public String getAdditionalInfo() { return get(9); }
    public void setAdditionalInfo(String value) { set(9, value); }
    public String getTimeByString() { return get(10); }
    public void setTimeByString(String value) { set(10, value); }
}
