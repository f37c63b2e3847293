package com.vum.yolv.zup2.api.ws.data;

import standin.Row;

public class NotifyEventType extends Row {
    public String getDeviceid() { return get(0); }
    public void setDeviceid(String value) { set(0, value); }
    public String getUserid() { return get(1); }
    public void setUserid(String value) { set(1, value); }
    public String getContent() { return get(2); }
    public void setContent(String value) { set(2, value); }
    public String getEventid() { return get(3); }
    public void setEventid(String value) { set(3, value); }
}
