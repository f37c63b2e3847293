package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.api.ws.data.CallHandlerType;
import standin.*;

public final class Module {
    private final Login login;

    private Module(Login login) {
        this.login = login;
    }

    public static Module getInstance(Auth.Token token) {
        return token == null ? null : new Module(token.login);
    }

    /** The module receives "func(param)". A handler has no way to answer, so that text is also the output. */
    public int callFunction(String moduleid, String func, String param, StringBuffer output) {
        String content = func + "(" + param + ")";
        return login.serve(() -> Login.post(topic(moduleid), receiver -> {
            CallHandlerType call = new CallHandlerType();
            call.setDeviceid(receiver.deviceid);
            call.setUserid(receiver.userid);
            call.setContent(content);
            call.setModuleid(moduleid);
            return call;
        }) ? Rows.give(content, output) : Code.MODULE_NOT_FOUND);
    }

    public int setHandler(String moduleid, CallbackHandler handler) {
        return login.serve(() -> {
            login.listen(topic(moduleid), handler);
            return Code.OK;
        });
    }

    private static String topic(String moduleid) {
        return "module " + moduleid;
    }
}
