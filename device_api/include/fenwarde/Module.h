#pragma once

#include <string>

#include "fenwarde/Auth.h"
#include "fenwarde/CallbackHandler.h"

namespace com_vum_yolv_zup2_api {

/// Calls and serves the functions of modules. See Auth for what holds for all facades.
class Module {
public:
    static ApiRef<Module> getInstance(Auth::Token& token);
    virtual ~Module();

    /// The output is in the locale's character set.
    int callFunction(const std::string& moduleid, const std::string& func, const std::string& param,
                     std::string& output);

    /// The handler receives a CallHandlerType. The first handler of a device and user for a module stays
    /// until null removes it.
    int setHandler(const std::string& moduleid, const CallbackHandler* handler);

private:
    Module(jobject obj, std::string deviceid, std::string userid);

    jobject m_obj;
    std::string m_deviceid;
    std::string m_userid;
};

}  // namespace com_vum_yolv_zup2_api
