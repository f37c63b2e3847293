package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class ObjectJanInfo_KeyAdaptor extends Condition {
    public ObjectJanInfo_KeyAdaptor(ObjectJanInfo sample, List<Integer> keys) { super(sample, keys); }
}
