package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Row;

public class RobotInfo extends Row {
    public Double getHeight() { return get(0); }
    public void setHeight(Double value) { set(0, value); }
    public Integer getColor() { return get(1); }
    public void setColor(Integer value) { set(1, value); }
    public Double getRadius() { return get(2); }
    public void setRadius(Double value) { set(2, value); }
    public Integer getStatus() { return get(3); }
    public void setStatus(Integer value) { set(3, value); }
    public List<String> getSkills() { return get(4); }
    public void setSkills(List<String> value) { set(4, value); }
    public String getCoordinateid() { return get(5); }
    public void setCoordinateid(String value) { set(5, value); }
    public String getMessage() { return get(6); }
    public void setMessage(String value) { set(6, value); }
    public byte[] getImage() { return get(7); }
    public void setImage(byte[] value) { set(7, value); }
    public String getShape() { return get(8); }
    public void setShape(String value) { set(8, value); }
    public Double getSrdRadius() { return get(9); }
    public void setSrdRadius(Double value) { set(9, value); }
}
