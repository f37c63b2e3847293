#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "fenwarde/ApiRef.h"
#include "fenwarde/ZupSystem.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_util::ApiRef;

/// Logs a user of a device in and out. Its token opens every other facade.
///
/// What holds for all facades: an operation is one call of the Java client library and returns its result
/// code (see ZupSystem), ERROR_DEVICE if it threw, or ERROR_JNI while no JVM runs. Outputs are overwritten
/// whatever the Java side answers. A facade may be used by several threads at once, and its copies share one
/// Java object. Each getInstance and login holds on to a Java object until ZupSystem::destroy.
class Auth {
public:
    /// The outcome of a login, as it was at that moment.
    class Token {
    public:
        virtual ~Token();

        /// The Java token, owned by the library. Null if there is none, or no JVM any more.
        jobject getValue();
        std::string getDeviceid() { return m_deviceid; }
        std::string getUserid() { return m_userid; }
        bool isLogin() { return m_loginFlag; }

    private:
        friend class Auth;
        explicit Token(jobject obj);

        jobject m_value;
        std::string m_deviceid;
        std::string m_userid;
        bool m_loginFlag = false;
    };

    /// The third string is handed to the Java client library, and neither kept nor logged.
    static ApiRef<Auth> getInstance(const std::string& deviceid, const std::string& userid,
                                    const std::string& third);
    virtual ~Auth();

    /// Always gives a token; ask it whether the login succeeded.
    Token login();

    /// On success, also removes every handler of this device and user, as named here or in a login's token.
    int logout();

private:
    class Logins;

    Auth(jobject obj, std::string deviceid, std::string userid);

    jobject m_obj;
    std::string m_deviceid;
    std::string m_userid;
    std::shared_ptr<Logins> m_logins;
};

}  // namespace com_vum_yolv_zup2_api
