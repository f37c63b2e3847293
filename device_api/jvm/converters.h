#pragma once

// Native values to Java objects and back. toJava gives a new local reference; fromJava<T> takes an object
// that is not null. Both throw JavaException where Java throws. Lists, records and facades reach every
// converter through the overloads of toJava and convert.
//
// The references made on the way are left to the caller's LocalFrame, but each element of a list has a frame
// of its own, so their number does not grow with the data.

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "device_api/data/schema.h"
#include "device_api/jvm/jni_calls.h"
#include "device_api/util/text.h"
#include "fenwarde/TagObjectInfo_Key.h"

namespace fenwarde {

/// Selects the overload of convert that gives a T.
template <class T>
struct To {};

template <class T>
T fromJava(Jni jni, jobject object) {
    return convert(jni, object, To<T>());
}

// Numbers, text and bytes

jobject intToJava(Jni jni, int value);
jobject doubleToJava(Jni jni, double value);
inline jobject toJava(Jni jni, int value) {
    return intToJava(jni, value);
}
inline jobject toJava(Jni jni, double value) {
    return doubleToJava(jni, value);
}
jstring toJava(Jni jni, const std::string& text, Charset charset = Charset::Utf8);
jbyteArray toJava(Jni jni, const BinaryInfo& binary);

int convert(Jni jni, jobject boxed, To<int>);
double convert(Jni jni, jobject boxed, To<double>);
std::string convert(Jni jni, jobject text, To<std::string>, Charset charset = Charset::Utf8);
BinaryInfo convert(Jni jni, jobject array, To<BinaryInfo>);

// Lists

/// Calls added(value) after each element.
template <class T, class Observer>
jobject listToJava(Jni jni, const std::vector<T>& values, const Observer& added) {
    jobject list = jni.create(Method::ArrayList_new);
    for (const T& value : values) {
        const LocalFrame frame(jni);
        jni.call<bool>(list, Method::ArrayList_add, toJava(jni, value));
        added(value);
    }
    return list;
}

template <class T>
jobject toJava(Jni jni, const std::vector<T>& values) {
    return listToJava(jni, values, [](const T&) {});
}

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

/// Skips null elements. But an inner list answers the condition at its index, so a null one keeps its place.
template <class T>
std::vector<T> convert(Jni jni, jobject list, To<std::vector<T>>) {
    const int size = jni.call<int>(list, Method::List_size);
    std::vector<T> values;
    values.reserve(size);
    for (int i = 0; i < size; ++i) {
        const LocalFrame frame(jni);
        if (jobject element = jni.call<jobject>(list, Method::List_get, i)) {
            values.push_back(fromJava<T>(jni, element));
        } else if constexpr (kIsList<T>) {
            values.emplace_back();
        }
    }
    return values;
}

// Records

/// Makes an object of the Java class of Record, and calls the setter of each field that is set.
template <JavaRecord Record>
jobject recordToJava(Jni jni, const Record& record) {
    jobject object = jni.create(Schema<Record>::kConstructor);
    forEachJavaField<Record>([&]<class Spec>(const Spec& field, Method /*getter*/, Method setter) {
        using Value = typename Spec::Value;
        const Value* value = valueIn(record.*field.member);
        if (!value) {
            return;
        }
        if constexpr (std::is_same_v<Value, bool>) {
            jni.call<void>(object, setter, *value);
        } else if constexpr (std::is_same_v<Value, std::string>) {
            jni.call<void>(object, setter, toJava(jni, *value, field.options.toJava));
        } else {
            jni.call<void>(object, setter, toJava(jni, *value));
        }
    });
    return object;
}

/// Calls a getter, and stores what it gives unless that is null.
template <class Spec, class Storage>
void readField(Jni jni, jobject object, Method getter, const Spec& field, Storage& member) {
    using Value = typename Spec::Value;
    if constexpr (std::is_same_v<Value, bool>) {
        member = jni.call<bool>(object, getter);
    } else if (jobject value = jni.call<jobject>(object, getter)) {
        if constexpr (std::is_same_v<Value, std::string>) {
            store(member, convert(jni, value, To<Value>(), field.options.fromJava));
        } else if constexpr (std::is_same_v<Storage, AnyTagObject>) {
            member = fromJava<AnyTagObject>(jni, value);
        } else {
            store(member, fromJava<Value>(jni, value));
        }
    }
}

template <JavaRecord Record>
jobject toJava(Jni jni, const Record& record) {
    return recordToJava(jni, record);
}

template <JavaRecord Record>
Record convert(Jni jni, jobject object, To<Record>) {
    Record record;
    forEachJavaField<Record>([&](const auto& field, Method getter, Method /*setter*/) {
        readField(jni, object, getter, field, record.*field.member);
    });
    return record;
}

// A tagged object crosses as the kind that it is.
jobject tagObjectInfoToJavaByType(Jni jni, const TagObjectInfo& object);
inline jobject toJava(Jni jni, const TagObjectInfo& object) {
    return tagObjectInfoToJavaByType(jni, object);
}
AnyTagObject convert(Jni jni, jobject object, To<AnyTagObject>);

// Search conditions

template <class Record, class Key>
jobject conditionToJava(Jni jni, const Record& sample, const std::vector<Key>& keys) {
    jobject javaSample = recordToJava(jni, sample);
    return jni.create(Schema<Record>::kKeyAdaptor, javaSample, toJava(jni, keys));
}

template <class Record>
jobject toJava(Jni jni, const std::pair<Record, std::vector<typename Record::Key>>& condition) {
    return conditionToJava(jni, condition.first, condition.second);
}

jobject tagObjectInfoKeyToJava(Jni jni, const TagObjectInfo_Key& condition);
inline jobject toJava(Jni jni, const TagObjectInfo_Key& condition) {
    return tagObjectInfoKeyToJava(jni, condition);
}

// A vision id with its record

using VidVisionInfo = std::pair<std::string, VisionInfo>;
using VidLocationInfo = std::pair<std::string, LocationInfo>;

jobject vidVisionInfoToJava(Jni jni, const VidVisionInfo& vision);
VidLocationInfo vidLocationInfoFromJava(Jni jni, jobject object);
inline jobject toJava(Jni jni, const VidVisionInfo& vision) {
    return vidVisionInfoToJava(jni, vision);
}
inline VidLocationInfo convert(Jni jni, jobject object, To<VidLocationInfo>) {
    return vidLocationInfoFromJava(jni, object);
}

}  // namespace fenwarde
