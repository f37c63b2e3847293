#pragma once

// The whole contract with the Java client library: every class and method that this library binds.

#include <span>
#include <string>
#include <string_view>

#include "device_api/data/java_ids.h"
#include "device_api/util/logging.h"

namespace fenwarde {

constexpr const char* kConstructorName = "<init>";

struct ClassInfo {
    Class id;
    std::string_view package;
    std::string_view shortName;
    Level missLevel;  // At which a miss of the class, or of one of its methods, is logged.
    Level constructorMissLevel = missLevel;

    std::string name() const { return std::string(package).append(shortName); }
};

struct MethodInfo {
    Method id;
    Class owner;
    std::string name;
    std::string signature;
    bool isStatic = false;
};

/// Both in the order of look-up, which decides the miss that is reported.
std::span<const ClassInfo> javaClasses();
std::span<const MethodInfo> javaMethods();

const ClassInfo& describe(Class id);
const MethodInfo& describe(Method id);

}  // namespace fenwarde
