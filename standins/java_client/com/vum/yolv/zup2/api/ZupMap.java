package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.MapInfo;
import java.util.List;
import standin.*;

public final class ZupMap {
    private final Session session;

    private ZupMap(Session session) {
        this.session = session;
    }

    public static ZupMap getInstance(Auth.Token token) {
        return token == null ? null : new ZupMap(token.session);
    }

    public int getMapList(List<MapInfo> infos) {
        return session.serve(() -> {
            infos.addAll(Server.maps.values());
            return Code.OK;
        });
    }

    public int getMapInfo(String mapid, MapInfo info) {
        return session.serve(() -> Rows.give(Server.maps.get(mapid), info));
    }

    public int setMapInfo(MapInfo info) {
        return session.serve(() -> Rows.put(Server.maps, info.getMapid(), info));
    }
}
