#pragma once

#include <string>

#include "fenwarde/Auth.h"
#include "fenwarde/CallbackHandler.h"

namespace com_vum_yolv_zup2_api {

/// Sends and receives tasks. See Auth for what holds for all facades.
class Task {
public:
    static ApiRef<Task> getInstance(Auth::Token& token);
    virtual ~Task();

    /// The task is in the locale's character set.
    int sendTask(const std::string& robotid, const std::string& task);

    /// The handler receives a SendTaskType. The first handler of a device and user stays until null
    /// removes it.
    int setTaskHandler(const CallbackHandler* handler);

private:
    Task(jobject obj, std::string deviceid, std::string userid);

    jobject m_obj;
    std::string m_deviceid;
    std::string m_userid;
};

}  // namespace com_vum_yolv_zup2_api
