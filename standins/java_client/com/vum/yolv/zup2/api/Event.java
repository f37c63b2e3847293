package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.api.ws.data.NotifyEventType;
import com.vum.yolv.zup2.data.EventInfo;
import java.util.List;
import standin.*;

public final class Event {
    private final Session session;

    private Event(Session session) {
        this.session = session;
    }

    public static Event getInstance(Auth.Token token) {
        return token == null ? null : new Event(token.session);
    }

    public int registerEvent(int eventid) {
        return session.serve(() -> {
            Server.events.add(eventid);
            return Code.OK;
        });
    }

    public int unregisterEvent(int eventid) {
        return session.serve(() -> Server.events.remove(eventid) ? Code.OK : Code.EVENT_NOT_REGISTERED);
    }

    public int notifyEvent(int eventid, String detail) {
        return ifRegistered(eventid, () -> Session.post(topic(eventid), receiver -> {
            NotifyEventType event = new NotifyEventType();
            event.setDeviceid(receiver.deviceid);
            event.setUserid(receiver.userid);
            event.setContent(detail);
            event.setEventid(Integer.toString(eventid));
            return event;
        }));
    }

    public int subscribeEvent(int eventid, CallbackHandler handler) {
        return ifRegistered(eventid, () -> session.listen(topic(eventid), handler));
    }

    public int unsubscribeEvent(int eventid) {
        return session.serve(() -> session.listen(topic(eventid), null) ? Code.OK : Code.EVENT_NOT_SUBSCRIBED);
    }

    public int getEventList(List<EventInfo> infos) {
        return session.serve(() -> {
            for (int eventid : Server.events) {
                EventInfo info = new EventInfo();
                info.setId(eventid);
                infos.add(info);
            }
            return Code.OK;
        });
    }

    private int ifRegistered(int eventid, Runnable request) {
        return session.serve(() -> {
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
