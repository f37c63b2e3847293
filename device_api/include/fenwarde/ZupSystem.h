#pragma once

namespace com_vum_yolv_zup2_api {

/// Starts and stops the library, and names the result codes. No operation of the library throws.
class ZupSystem {
public:
    static constexpr int OK = 0;

    // Failures on this device. The library itself gives -100, -102, -103 and -120 to -124.
    static constexpr int ERROR_DEVICE = -100;
    static constexpr int ERROR_DEVICE_PARAM = -101;
    static constexpr int NG_DEVICE_INIT = -102;
    static constexpr int NG_DEVICE_NO_INIT = -103;
    static constexpr int NG_DEVICE_START_WEB_SERVICE = -104;
    static constexpr int NG_DEVICE_STOP_WEB_SERVICE = -105;
    static constexpr int NG_DEVICE_USER_COUNT = -106;
    static constexpr int ERROR_DEVICE_NETWORK = -110;
    static constexpr int ERROR_NO_JVM = -120;
    static constexpr int ERROR_START_JVM = -121;
    static constexpr int ERROR_STOP_JVM = -122;
    static constexpr int ERROR_JNI = -123;
    static constexpr int ERROR_LIBRARY = -124;

    // Answers of the server, passed through. The positive ones are successes.
    static constexpr int OK_ZUP_ROBOT_INFO = 1;
    static constexpr int OK_ZUP_VISION_INFO = 2;
    static constexpr int ERROR_ZUP = -200;
    static constexpr int ERROR_ZUP_PARAM = -201;
    static constexpr int NG_ZUP_AUTH_DUPlEX_LOGIN = -202;
    static constexpr int NG_ZUP_AUTH_ATTENSION = -203;
    static constexpr int NG_ZUP_AUTH_NO_LOGIN = -204;
    static constexpr int NG_ZUP_AUTH_PRIVILEGE = -205;
    static constexpr int NG_ZUP_EVENT_NO_REGIST = -206;
    static constexpr int NG_ZUP_EVENT_NO_NOTIFY = -207;
    static constexpr int NG_ZUP_EVENT_NO_SUBSCRIBE = -208;
    static constexpr int NG_ZUP_NO_RESULT = -209;
    static constexpr int NG_ZUP_UPDATE_NOT_FOUND = -210;
    static constexpr int NG_ZUP_MULTI_RESULT = -211;
    static constexpr int NG_ZUP_MATCH_OBJECT = -214;
    static constexpr int ERROR_ZUP_TAG_OBJECT_NO_MATCH = -215;
    static constexpr int ERROR_ZUP_MODULE_METHOD = -249;
    static constexpr int ERROR_ZUP_MODULE_NOT_FOUND = -250;
    static constexpr int ERROR_ZUP_MODULE_NO_METHOD = -251;
    static constexpr int ERROR_ZUP_NOT_EXECUTABLE = -252;
    static constexpr int ERROR_ZUP_NOT_FOUND_CLASS = -253;
    static constexpr int ERROR_ZUP_NOT_INSTANCE = -254;
    static constexpr int ERROR_ZUP_NOT_FOUND_METHOD = -255;
    static constexpr int ERROR_ZUP_NOT_ACCESS = -256;
    static constexpr int ERROR_ZUP_RESULT = -257;

    /// Starts the JVM, binds the Java client library under $ZUPAPI_HOME and initialises it.
    /// A process can start only one JVM, so this works once.
    static int initialize();

    /// Waits for the calls in flight, shuts the Java client library down and, if that succeeds, stops the
    /// JVM. Later calls give ERROR_JNI. Any thread may call this, except from within a CallbackHandler: the
    /// JVM cannot stop beneath one, so that gives ERROR_STOP_JVM and changes nothing.
    static int destroy();

    static bool isInitialize();

    /// Detaches the calling thread from the JVM now rather than when it ends.
    /// ERROR_JNI if no call of the library has attached it.
    static int detachCurrentThread();

private:
    ZupSystem() = default;
};

}  // namespace com_vum_yolv_zup2_api
