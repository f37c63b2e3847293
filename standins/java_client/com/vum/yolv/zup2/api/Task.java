package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.api.ws.data.SendTaskType;
import standin.*;

public final class Task {
    private final Session session;

    private Task(Session session) {
        this.session = session;
    }

    public static Task getInstance(Auth.Token token) {
        return token == null ? null : new Task(token.session);
    }

    public int sendTask(String robotid, String task) {
        return session.serve(() -> Session.post(topic(robotid), receiver -> {
            SendTaskType sent = new SendTaskType();
            sent.setDeviceid(receiver.deviceid);
            sent.setUserid(receiver.userid);
            sent.setContent(task);
            sent.setSender(session.deviceid);
            sent.setAccepted(true);
            return sent;
        }) ? Code.OK : Code.NO_RESULT);
    }

    public int setTaskHandler(CallbackHandler handler) {
        return session.serve(() -> {
            session.listen(topic(session.deviceid), handler);
            return Code.OK;
        });
    }

    private static String topic(String robotid) {
        return "task " + robotid;
    }
}
