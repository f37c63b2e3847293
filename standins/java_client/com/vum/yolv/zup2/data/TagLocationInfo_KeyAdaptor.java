package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class TagLocationInfo_KeyAdaptor extends Condition {
    public TagLocationInfo_KeyAdaptor(TagLocationInfo sample, List<Integer> keys) { super(sample, keys); }
}
