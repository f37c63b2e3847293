package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.*;
import java.util.*;
import standin.*;

public final class Location {
    private final Login login;

    private Location(Login login) {
        this.login = login;
    }

    public static Location getInstance(Auth.Token token) {
        return token == null ? null : new Location(token.login);
    }

    public int getLocationInfoByVisionID(String visionid, LocationInfo info) {
        return login.serve(() -> Rows.give(Server.visions.get(visionid), info));
    }

    public int getLocationInfoByRobotID(String robotid, LocationInfo info) {
        return login.serve(() -> Rows.give(Server.robotLocations.get(robotid), info));
    }

    public int setLocationInfoByRobotID(String robotid, LocationInfo info) {
        return login.serve(() -> Rows.put(Server.robotLocations, robotid, info));
    }

    public int getVisionInfoByVisionID(String visionid, VisionInfo info) {
        return login.serve(() -> Rows.give(Server.visions.get(visionid), info));
    }

    public int setVisionInfoByVisionID(List<VID_VisionInfo> infos) {
        return login.serve(() -> {
            if (!infos.stream().allMatch(info -> Server.visions.containsKey(info.vid))) {
                return Code.UPDATE_NOT_FOUND;
            }
            infos.forEach(info -> Server.visions.put(info.vid, info.vision));
            return Code.OK;
        });
    }

    /** The visions around the caller's own robot. */
    public int getSurroundingInfo(double radius, List<VID_LocationInfo> infos) {
        return login.serve(() -> {
            LocationInfo centre = Server.robotLocations.get(login.deviceid);
            if (centre == null) {
                return Code.NO_RESULT;
            }
            Server.visions.forEach((id, vision) -> {
                if (Server.distance(centre, vision) <= radius) {
                    VID_LocationInfo info = new VID_LocationInfo();
                    info.vid = id;
                    info.location = vision;
                    infos.add(info);
                }
            });
            return Code.OK;
        });
    }

    public int getVisionIDByVisionInfo(List<VisionInfo_KeyAdaptor> infos, List<List<String>> visionids) {
        return login.serve(() -> Rows.search(infos, Server.visions, Server.visions::get, visionids));
    }

    public int getRobotIDByVisionID(String visionid, StringBuffer robotid) {
        return login.serve(() -> {
            var linked = Server.visionOfRobot.entrySet().stream().filter(link -> link.getValue().equals(visionid));
            return Rows.give(linked.map(Map.Entry::getKey).findFirst().orElse(null), robotid);
        });
    }

    public int getVisionIDByRobotID(String robotid, StringBuffer visionid) {
        return login.serve(() -> Rows.give(Server.visionOfRobot.get(robotid), visionid));
    }

    /** The check refuses a second vision at the very same place. */
    public int createVisionID(VisionInfo info, boolean enableExistCheck, StringBuffer visionid) {
        return login.serve(() -> {
            if (enableExistCheck && Server.visions.values().stream().anyMatch(v -> Server.distance(v, info) == 0)) {
                return Code.ALREADY_EXISTS;
            }
            String id = Server.newVisionId();
            Server.visions.put(id, info);
            return Rows.give(id, visionid);
        });
    }

    public int deleteVisionID(String visionid) {
        return login.serve(() -> {
            Server.visionOfRobot.values().removeIf(visionid::equals);
            return Server.visions.remove(visionid) == null ? Code.UPDATE_NOT_FOUND : Code.OK;
        });
    }
}
