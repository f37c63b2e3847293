package com.vum.yolv.zup2.api;

public interface CallbackHandler {
    int forward(Object payload);
}
