package com.vum.yolv.zup2.data;

import java.util.List;
import standin.Condition;

public class LogActionInfo_KeyAdaptor extends Condition {
    public LogActionInfo_KeyAdaptor(LogActionInfo sample, List<Integer> keys) { super(sample, keys); }
}
