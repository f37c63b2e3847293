package com.vum.yolv.zup2.data;

public class VID_VisionInfo {
    public final String vid;
    public final VisionInfo vision;

    public VID_VisionInfo(String vid, VisionInfo vision) {
        this.vid = vid;
        this.vision = vision;
    }
}
