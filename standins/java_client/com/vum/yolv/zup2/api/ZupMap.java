package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.MapInfo;
import java.util.List;
import standin.*;

public final class ZupMap {
    private final Login login;

    private ZupMap(Login login) {
        this.login = login;
    }

    public static ZupMap getInstance(Auth.Token token) {
        return token == null ? null : new ZupMap(token.login);
    }

    public int getMapList(List<MapInfo> infos) {
        return login.serve(() -> {
            infos.addAll(Server.maps.values());
            return Code.OK;
        });
    }

    public int getMapInfo(String mapid, MapInfo info) {
        return login.serve(() -> Rows.give(Server.maps.get(mapid), info));
    }

    public int setMapInfo(MapInfo info) {
        return login.serve(() -> Rows.put(Server.maps, info.getMapid(), info));
    }
}
