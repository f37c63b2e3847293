package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.api.ws.data.SendTaskType;
import standin.*;

public final class Task {
    private final Login login;

    private Task(Login login) {
        this.login = login;
    }

    public static Task getInstance(Auth.Token token) {
        return token == null ? null : new Task(token.login);
    }

    public int sendTask(String robotid, String task) {
        return login.serve(() -> Login.post(topic(robotid), receiver -> {
            SendTaskType sent = new SendTaskType();
            sent.setDeviceid(receiver.deviceid);
            sent.setUserid(receiver.userid);
            sent.setContent(task);
            sent.setSender(login.deviceid);
            sent.setAccepted(true);
            return sent;
        }) ? Code.OK : Code.NO_RESULT);
    }

    public int setTaskHandler(CallbackHandler handler) {
        return login.serve(() -> {
            login.listen(topic(login.deviceid), handler);
            return Code.OK;
        });
    }

    private static String topic(String robotid) {
        return "task " + robotid;
    }
}
