package com.vum.yolv.zup2.api;

import standin.Login;

public final class Auth {
    public static final class Token {
        final Login login;
        private final boolean loggedIn;

        private Token(Login login, boolean loggedIn) {
            this.login = login;
            this.loggedIn = loggedIn;
        }

        public String getDeviceid() { return login.deviceid; }
        public String getUserid() { return login.userid; }
        public boolean isLogin() { return loggedIn; }
    }

    private final Login login;

    private Auth(Login login) {
        this.login = login;
    }

    /** This server has no accounts, so it has nothing to check the third string against. */
    public static Auth getInstance(String deviceid, String userid, String third) {
        return new Auth(Login.of(deviceid, userid));
    }

    public Token login() {
        return new Token(login, login.logIn());
    }

    public int logout() {
        return login.logOut();
    }
}
