package com.vum.yolv.zup2.api;

import standin.*;

public final class ZupSystem {
    private ZupSystem() {}

    public static int initialize() {
        return Code.OK;
    }

    public static int destroy() {
        return Login.shutDown();
    }
}
