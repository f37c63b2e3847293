package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class TagTaskInfo_KeyAdaptor extends Condition {
    public TagTaskInfo_KeyAdaptor(TagTaskInfo sample, List<Integer> keys) { super(sample, keys); }
}
