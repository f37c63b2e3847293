#include "fenwarde/Auth.h"

#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "device_api/api/event_handler_manager.h"
#include "device_api/api/forward.h"

namespace com_vum_yolv_zup2_api {

using namespace fenwarde;

/// The ids in the tokens since the last logout. Handlers are registered under these, and Java may spell them
/// otherwise than the program did.
class Auth::Logins {
public:
    using Ids = std::set<std::pair<std::string, std::string>>;

    void add(Token& token) {
        const std::lock_guard lock(m_mutex);
        m_ids.emplace(token.getDeviceid(), token.getUserid());
    }

    Ids take() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_ids, {});
    }

private:
    std::mutex m_mutex;
    Ids m_ids;
};

Auth::Token::Token(jobject obj) : m_value(JniManager::getGlobalRef(obj)) {
    if (!m_value) {
        return;
    }
    // Only login has an object to give, and it keeps the JVM running and a frame open meanwhile.
    const Jni jni(JniManager::getJniEnv());
    const auto read = [&](Method getter) {
        auto* const text =
            unlessJavaThrows<jobject>([&] { return jni.call<jobject>(m_value, getter); }, nullptr);
        return text ? fromJava<std::string>(jni, text) : std::string();
    };
    m_deviceid = read(Method::AuthToken_getDeviceid);
    m_userid = read(Method::AuthToken_getUserid);
    m_loginFlag = unlessJavaThrows([&] { return jni.call<bool>(m_value, Method::AuthToken_isLogin); }, false);
}

Auth::Token::~Token() = default;

jobject Auth::Token::getValue() {
    return Gate::Pass(jvmGate) ? m_value : nullptr;
}

Auth::Auth(jobject obj, std::string deviceid, std::string userid)
    : m_obj(JniManager::getGlobalRef(obj)),
      m_deviceid(std::move(deviceid)),
      m_userid(std::move(userid)),
      m_logins(std::make_shared<Logins>()) {}

Auth::~Auth() = default;

ApiRef<Auth> Auth::getInstance(const std::string& deviceid, const std::string& userid,
                               const std::string& third) {
    const auto call = [&](Jni jni) {
        return jni.callStatic<jobject>(Method::Auth_getInstance, toJava(jni, deviceid), toJava(jni, userid),
                                       toJava(jni, third));
    };
    return obtain<ApiRef<Auth>>(Method::Auth_getInstance, call,
                                [&](jobject obj) { return new Auth(obj, deviceid, userid); });
}

Auth::Token Auth::login() {
    const auto call = [&](Jni jni) { return jni.call<jobject>(m_obj, Method::Auth_login); };
    const auto wrap = [&](jobject obj) {
        Token token(obj);
        m_logins->add(token);
        return token;
    };
    return obtain<std::optional<Token>>(Method::Auth_login, call, wrap, m_obj != nullptr)
        .value_or(Token(nullptr));
}

int Auth::logout() {
    const auto remove = [&] {
        Logins::Ids ids = m_logins->take();
        ids.emplace(m_deviceid, m_userid);
        for (const auto& [deviceid, userid] : ids) {
            EventHandlerManager::removeHandlers(deviceid, userid);
        }
    };
    return forwardThen(remove, m_obj, Method::Auth_logout);
}

}  // namespace com_vum_yolv_zup2_api
