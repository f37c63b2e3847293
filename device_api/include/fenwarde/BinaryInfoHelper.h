#pragma once

#include <jni.h>

#include "fenwarde/BinaryInfo.h"

namespace com_vum_yolv_zup2_data {

/// Converts between a BinaryInfo and a Java byte array, on the calling thread's JNI environment.
class BinaryInfoHelper {
public:
    /// A new local reference, to an empty array if there is no buffer. Null without a JVM or without memory.
    static jbyteArray getInfo(const BinaryInfo& info);

    /// A copy of the array. No buffer and length 0 for a null array or without a JVM.
    static BinaryInfo getInfo(const jbyteArray& array);

private:
    BinaryInfoHelper() = default;
};

}  // namespace com_vum_yolv_zup2_data
