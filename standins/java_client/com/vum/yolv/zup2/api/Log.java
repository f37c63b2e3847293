package com.vum.yolv.zup2.api;

import com.vum.yolv.zup2.data.*;
import java.util.*;
import standin.*;

public final class Log {
    private final Login login;

    private Log(Login login) {
        this.login = login;
    }

    public static Log getInstance(Auth.Token token) {
        return token == null ? null : new Log(token.login);
    }

    /** For each condition, the first num entries that meet it, and the robot of each. */
    public int getActionInfo(List<LogActionInfo_KeyAdaptor> infos, int num, List<List<String>> robotids,
                             List<List<ActionInfo>> actions) {
        return login.serve(() -> {
            if (num < 0) {
                return Code.BAD_PARAMETER;
            }
            for (LogActionInfo_KeyAdaptor condition : infos) {
                var found = Server.actions.stream().filter(e -> Rows.matches(condition, e)).limit(num).toList();
                robotids.add(found.stream().map(LogActionInfo::getRobotid).toList());
                actions.add(found.stream().map(Log::actionOf).toList());
            }
            return Code.OK;
        });
    }

    public int setActionInfo(String rid, ActionInfo info) {
        LogActionInfo entry = new LogActionInfo();
        entry.setRobotid(rid);
        entry.setAction(info.getAction());
        entry.setTimeByString(info.getTimeByString());
        entry.setLocation(info.getLocation());
        entry.setAdditional(info.getAdditional());
        return login.serve(() -> {
            Server.actions.add(entry);
            return Code.OK;
        });
    }

    private static ActionInfo actionOf(LogActionInfo entry) {
        ActionInfo info = new ActionInfo();
        info.setAction(entry.getAction());
        info.setTimeByString(entry.getTimeByString());
        info.setLocation(entry.getLocation());
        info.setAdditional(entry.getAdditional());
        return info;
    }
}
