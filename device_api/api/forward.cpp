#include "device_api/api/forward.h"

// The prefixes and levels differ between facades, and stay so: whoever filters the log may rely on them.

namespace fenwarde {
namespace {

bool usesDoubleColon(const MethodInfo& method) {
    switch (method.owner) {
        case Class::Event:
        case Class::Location:
        case Class::Module:
        case Class::RobotExtend:
        case Class::Task:
            return !method.isStatic;
        default:
            return false;
    }
}

Level faultLevel(Method method) {
    const bool mild = method == Method::Auth_login || method == Method::Auth_logout ||
                      method == Method::Location_getInstance;
    return mild ? Level::Info : Level::Error;
}

}  // namespace

Operation operationFor(Method method) {
    const MethodInfo& info = describe(method);
    return Operation({describe(info.owner).shortName, info.name, usesDoubleColon(info) ? " :: " : "."},
                     faultLevel(method));
}

void reportCannotCall(const Operation& operation, Method method) {
    const bool mild = method == Method::Event_getInstance || method == Method::Module_getInstance ||
                      method == Method::Task_getInstance;
    operation.say(mild ? Level::Info : faultLevel(method), "can not call java ", describe(method).name);
}

}  // namespace fenwarde
