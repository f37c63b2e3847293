package com.vum.yolv.zup2.api;

import standin.Code;

public class NativeCallbackHandlerImpl implements CallbackHandler {
    public static int init(String library) {
        System.loadLibrary(library);
        return Code.OK;
    }

    @Override
    public native int forward(Object payload);
}
