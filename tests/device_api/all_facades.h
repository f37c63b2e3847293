#pragma once

#include "fenwarde/Event.h"
#include "fenwarde/Location.h"
#include "fenwarde/Log.h"
#include "fenwarde/Module.h"
#include "fenwarde/RobotExtend.h"
#include "fenwarde/Tag.h"
#include "fenwarde/Task.h"
#include "fenwarde/ZupMap.h"
#include "tests/device_api/support.h"

using IdLists = std::vector<Lines>;

/// A search with one condition.
template <class Record>
std::vector<std::pair<Record, std::vector<typename Record::Key>>> where(
    const Record& sample, std::vector<typename Record::Key> keys) {
    return {{sample, keys}};
}

/// A running library, with a user who has opened every facade.
class AllFacades : public testing::Test {
protected:
    const RunningLibrary library;
    Login login;
    const ApiRef<Event> event = login.open<Event>();
    const ApiRef<Location> location = login.open<Location>();
    const ApiRef<Log> actionLog = login.open<Log>();
    const ApiRef<Module> modules = login.open<Module>();
    const ApiRef<RobotExtend> robot = login.open<RobotExtend>();
    const ApiRef<Tag> tag = login.open<Tag>();
    const ApiRef<Task> task = login.open<Task>();
    const ApiRef<ZupMap> map = login.open<ZupMap>();
};
