package com.vum.yolv.zup2.data;

import standin.Row;

public class ActionInfo extends Row {
    public String getAction() { return get(0); }
    public void setAction(String value) { set(0, value); }
    public String getTimeByString() { return get(1); }
    public void setTimeByString(String value) { set(1, value); }
    public LocationInfo getLocation() { return get(2); }
    public void setLocation(LocationInfo value) { set(2, value); }
    public String getAdditional() { return get(3); }
    public void setAdditional(String value) { set(3, value); }
}
