package com.vum.yolv.zup2.data;

public class VID_LocationInfo {
    public String vid;
    public LocationInfo location;

    public String getVid() { return vid; }
    public LocationInfo getLocinfo() { return location; }
}
