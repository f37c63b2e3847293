#pragma once

#include <jni.h>

#include "device_api/data/java_ids.h"

namespace fenwarde {

/// The cache of the classes and methods of java_api.h. It is filled once, before any call is let through, so
/// reading it takes no lock.
class JavaApiInfo {
public:
    /// Looks everything up, and stops at the first miss.
    static int prepare();

    /// An id keeps its first value.
    static void putClass(Class id, jclass javaClass);
    static void putMethod(Method id, jmethodID method);

    /// Null for what has not been found.
    static jclass getClass(Class id);
    static jmethodID getMethod(Method id);
};

}  // namespace fenwarde
