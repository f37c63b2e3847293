#pragma once

#include <string>
#include <utility>
#include <vector>

#include "fenwarde/ActionInfo.h"
#include "fenwarde/Auth.h"
#include "fenwarde/LogActionInfo.h"

namespace com_vum_yolv_zup2_api {

using com_vum_yolv_zup2_data::ActionInfo;
using com_vum_yolv_zup2_data::LogActionInfo;

/// The log of the robots' actions. See Auth for what holds for all facades.
class Log {
public:
    static ApiRef<Log> getInstance(Auth::Token& token);
    virtual ~Log();

    /// Searches the log by conditions, each a sample and the fields to compare. What num and the lists of
    /// strings mean is up to the Java client library.
    int getActionInfo(const std::vector<std::pair<LogActionInfo, std::vector<LogActionInfo::Key>>>& infos,
                      const int& num, std::vector<std::vector<std::string>>& strings,
                      std::vector<std::vector<ActionInfo>>& actions);
    int setActionInfo(const std::string& rid, const ActionInfo& info);

private:
    explicit Log(jobject obj);

    jobject m_obj;
};

}  // namespace com_vum_yolv_zup2_api
