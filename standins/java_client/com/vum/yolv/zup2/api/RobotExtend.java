package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.*;
import java.util.*;
import standin.*;

public final class RobotExtend {
    private final Login login;

    private RobotExtend(Login login) {
        this.login = login;
    }

    public static RobotExtend getInstance(Auth.Token token) {
        return token == null ? null : new RobotExtend(token.login);
    }

    public int sendInfo(RobotInfo info) {
        return login.serve(() -> Rows.put(Server.robots, login.deviceid, info));
    }

    /** Takes the vision nearest to the location for the caller's own robot. */
    public int linkVision(LocationInfo info, StringBuffer visionid) {
        return login.serve(() -> {
            Optional<String> nearest = Server.visions.keySet().stream().min(
                Comparator.comparingDouble(id -> Server.distance(info, Server.visions.get(id))));
            nearest.ifPresent(id -> Server.visionOfRobot.put(login.deviceid, id));
            return Rows.give(nearest.orElse(null), visionid);
        });
    }
}
