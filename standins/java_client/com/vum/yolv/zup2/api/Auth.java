package com.vum.yolv.zup2.api;

import standin.Session;

public final class Auth {
    public static final class Token {
        final Session session;
        private final boolean loggedIn;

        private Token(Session session, boolean loggedIn) {
            this.session = session;
            this.loggedIn = loggedIn;
        }

        public String getDeviceid() { return session.deviceid; }
        public String getUserid() { return session.userid; }
        public boolean isLogin() { return loggedIn; }
    }

    private final Session session;

    private Auth(Session session) {
        this.session = session;
    }

    /** This server has no accounts, so it has nothing to check the third string against. */
    public static Auth getInstance(String deviceid, String userid, String third) {
        return new Auth(Session.of(deviceid, userid));
    }

    public Token login() {
        return new Token(session, session.login());
    }

    public int logout() {
        return session.logout();
    }
}
