package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.api.ws.data.NotifyEventType;
import com.vum.yolv.zup2.data.EventInfo;
import java.util.List;
import standin.*;

public final class Event {
    private final Login login;

    private Event(Login login) {
        this.login = login;
    }

    public static Event getInstance(Auth.Token token) {
        return token == null ? null : new Event(token.login);
    }

    public int registerEvent(int eventid) {
        return login.serve(() -> {
            Server.events.add(eventid);
            return Code.OK;
        });
    }

    public int unregisterEvent(int eventid) {
        return login.serve(() -> Server.events.remove(eventid) ? Code.OK : Code.EVENT_NOT_REGISTERED);
    }

    public int notifyEvent(int eventid, String detail) {
        return ifRegistered(eventid, () -> Login.post(topic(eventid), receiver -> {
            NotifyEventType event = new NotifyEventType();
            event.setDeviceid(receiver.deviceid);
            event.setUserid(receiver.userid);
            event.setContent(detail);
            event.setEventid(Integer.toString(eventid));
            return event;
        }));
    }

    public int subscribeEvent(int eventid, CallbackHandler handler) {
        return ifRegistered(eventid, () -> login.listen(topic(eventid), handler));
    }

    public int unsubscribeEvent(int eventid) {
        return login.serve(() -> login.listen(topic(eventid), null) ? Code.OK : Code.EVENT_NOT_SUBSCRIBED);
    }

    public int getEventList(List<EventInfo> infos) {
        return login.serve(() -> {
            for (int eventid : Server.events) {
                EventInfo info = new EventInfo();
                info.setId(eventid);
                infos.add(info);
            }
            return Code.OK;
        });
    }

    private int ifRegistered(int eventid, Runnable request) {
        return login.serve(() -> {
            if (!Server.events.contains(eventid)) {
                return Code.EVENT_NOT_REGISTERED;
            }
            request.run();
            return Code.OK;
        });
    }

    private static String topic(int eventid) {
        return "event " + eventid;
    }
}
