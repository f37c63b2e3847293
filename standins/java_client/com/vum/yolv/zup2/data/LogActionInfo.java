package com.vum.yolv.zup2.data;

import standin.Row;

public class LogActionInfo extends Row {
    public String getRobotid() { return get(0); }
    public void setRobotid(String value) { set(0, value); }
    public String getAction() { return get(1); }
    public void setAction(String value) { set(1, value); }
    public String getTimeByString() { return get(2); }
    public void setTimeByString(String value) { set(2, value); }
    public LocationInfo getLocation() { return get(3); }
    public void setLocation(LocationInfo value) { set(3, value); }
    public String getAdditional() { return get(4); }
    public void setAdditional(String value) { set(4, value); }
}
