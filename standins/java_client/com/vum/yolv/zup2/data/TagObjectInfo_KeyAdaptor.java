package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class TagObjectInfo_KeyAdaptor extends Condition {
    public TagObjectInfo_KeyAdaptor(TagObjectInfo sample, List<Integer> keys) { super(sample, keys); }
    public TagObjectInfo_KeyAdaptor(CabinetObjectInfo sample, List<Integer> keys) { super(sample, keys); }
    public TagObjectInfo_KeyAdaptor(ContentObjectInfo sample, List<Integer> keys) { super(sample, keys); }
}
