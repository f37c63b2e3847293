package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class VisionInfo_KeyAdaptor extends Condition {
    public VisionInfo_KeyAdaptor(VisionInfo sample, List<Integer> keys) { super(sample, keys); }
}
