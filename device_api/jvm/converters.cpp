#include "device_api/jvm/converters.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "fenwarde/BinaryInfoHelper.h"
#include "fenwarde/StringHelper.h"

namespace fenwarde {
namespace {

jsize javaSize(std::size_t size) {
    if (size > std::numeric_limits<jsize>::max()) {
        throw std::length_error("too long for Java");
    }
    return static_cast<jsize>(size);
}

}  // namespace

jobject intToJava(Jni jni, int value) {
    return jni.create(Method::Integer_new, value);
}

int convert(Jni jni, jobject boxed, To<int>) {
    return jni.call<int>(boxed, Method::Integer_intValue);
}

jobject doubleToJava(Jni jni, double value) {
    return jni.create(Method::Double_new, value);
}

double convert(Jni jni, jobject boxed, To<double>) {
    return jni.call<double>(boxed, Method::Double_doubleValue);
}

// Text crosses as UTF-16. JNI's own UTF-8 has no four-byte characters, and String.getBytes() follows the
// JVM's default character set, which need not be the one that the text was sent in.

jstring toJava(Jni jni, const std::string& text, Charset charset) {
    const std::u16string units = decode(text, charset);
    return jni.checked(jni->NewString(reinterpret_cast<const jchar*>(units.data()), javaSize(units.size())));
}

std::string convert(Jni jni, jobject text, To<std::string>, Charset charset) {
    auto* const string = static_cast<jstring>(text);
    const jsize length = jni->GetStringLength(string);
    std::u16string units(length, u'\0');
    jni->GetStringRegion(string, 0, length, reinterpret_cast<jchar*>(units.data()));
    jni.check();
    // Text in the locale's character set is handed on as a C string would be.
    return charset == Charset::Locale ? encode(units.c_str(), charset) : encode(units, charset);
}

jbyteArray toJava(Jni jni, const BinaryInfo& binary) {
    const jsize length = binary.getInfo() ? javaSize(binary.getLength()) : 0;
    jbyteArray array = jni.checked(jni->NewByteArray(length));
    if (length > 0) {
        jni->SetByteArrayRegion(array, 0, length, binary.getInfo());
    }
    return jni.checked(array);
}

BinaryInfo convert(Jni jni, jobject array, To<BinaryInfo>) {
    auto* const bytes = static_cast<jbyteArray>(array);
    const jsize length = jni->GetArrayLength(bytes);
    std::vector<jbyte> buffer(std::max(length, 1));  // An empty array is a buffer too, and needs an address.
    jni->GetByteArrayRegion(bytes, 0, length, buffer.data());
    jni.check();
    return {buffer.data(), static_cast<unsigned int>(length)};
}

jobject tagObjectInfoToJavaByType(Jni jni, const TagObjectInfo& object) {
    return visitKind(object, [&](const auto& kind) { return recordToJava(jni, kind); });
}

AnyTagObject convert(Jni jni, jobject object, To<AnyTagObject>) {
    AnyTagObject result;
    if (jni.isA(object, Class::CabinetObjectInfo)) {
        store(result, fromJava<CabinetObjectInfo>(jni, object));
    } else if (jni.isA(object, Class::ContentObjectInfo)) {
        store(result, fromJava<ContentObjectInfo>(jni, object));
    } else {
        store(result, fromJava<TagObjectInfo>(jni, object));
    }
    return result;
}

jobject tagObjectInfoKeyToJava(Jni jni, const TagObjectInfo_Key& condition) {
    return visitKind(condition.getObj(),
                     [&](const auto& kind) { return conditionToJava(jni, kind, condition.getKeys()); });
}

jobject vidVisionInfoToJava(Jni jni, const VidVisionInfo& vision) {
    jobject id = toJava(jni, vision.first);
    return jni.create(Method::VID_VisionInfo_new, id, toJava(jni, vision.second));
}

VidLocationInfo vidLocationInfoFromJava(Jni jni, jobject object) {
    VidLocationInfo result;
    if (jobject id = jni.call<jobject>(object, Method::VID_LocationInfo_getVid)) {
        result.first = fromJava<std::string>(jni, id);
    }
    if (jobject location = jni.call<jobject>(object, Method::VID_LocationInfo_getLocinfo)) {
        result.second = fromJava<LocationInfo>(jni, location);
    }
    return result;
}

}  // namespace fenwarde

namespace com_vum_yolv_zup2_data {

using namespace fenwarde;

jstring StringHelper::getString(JNIEnv* env, const std::string& text, bool wide) {
    const Charset charset = wide ? Charset::Locale : Charset::Utf8;
    return unlessJavaThrows<jstring>([&] { return toJava(Jni(env), text, charset); }, nullptr);
}

std::string StringHelper::getString(JNIEnv* env, jstring text, bool bytes) {
    const Charset charset = bytes ? Charset::Locale : Charset::Utf8;
    return text ? convert(Jni(env), text, To<std::string>(), charset) : std::string();
}

jbyteArray BinaryInfoHelper::getInfo(const BinaryInfo& info) {
    const JvmAccess access(jvmGate);
    return access ? unlessJavaThrows<jbyteArray>([&] { return toJava(access.jni(), info); }, nullptr)
                  : nullptr;
}

BinaryInfo BinaryInfoHelper::getInfo(const jbyteArray& array) {
    const JvmAccess access(jvmGate);
    return access && array ? fromJava<BinaryInfo>(access.jni(), array) : BinaryInfo(nullptr, 0);
}

}  // namespace com_vum_yolv_zup2_data
