#include "platform/java/Jvm.h"

#include <array>
#include <atomic>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/base/Unicode.h"

namespace vantry::Java {
namespace {

constexpr jint jniVersion = JNI_VERSION_1_6;
constexpr std::size_t mostArguments = 8;

std::atomic<JavaVM*> machine = nullptr;

// Strings cross as UTF-16: what JNI calls UTF-8 spells characters outside the basic plane its own way.
jvalue toJava(JNIEnv& environment, const Argument& argument) {
    if (const bool* flag = std::get_if<bool>(&argument)) return {.z = *flag};
    const std::u16string text = toUtf16(std::get<std::string_view>(argument));
    return {.l = environment.NewString(reinterpret_cast<const jchar*>(text.data()),
                                       static_cast<jsize>(text.size()))};
}

Result invoke(JNIEnv& environment, jclass type, jmethodID method, char resultType, const jvalue* arguments) {
    switch (resultType) {
        case 'V': environment.CallStaticVoidMethodA(type, method, arguments); return {};
        case 'Z': return environment.CallStaticBooleanMethodA(type, method, arguments) != JNI_FALSE;
        case 'F': return environment.CallStaticFloatMethodA(type, method, arguments);
    }
    jobject text = environment.CallStaticObjectMethodA(type, method, arguments);
    if (environment.ExceptionCheck()) return {};
    return toString(environment, static_cast<jstring>(text));
}

/// Stops at the first step that raises an exception.
Result lookUpAndInvoke(JNIEnv& environment, const MethodName& method, std::span<const Argument> arguments) {
    jclass type = environment.FindClass(method.className);
    jmethodID id = type ? environment.GetStaticMethodID(type, method.name, method.signature) : nullptr;
    if (!id) return {};

    std::array<jvalue, mostArguments> values{};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        values.at(i) = toJava(environment, arguments[i]);
        if (environment.ExceptionCheck()) return {};
    }
    return invoke(environment, type, id, std::strchr(method.signature, ')')[1], values.data());
}

}  // namespace

JNIEnv* currentEnvironment() {
    void* environment = nullptr;
    if (JavaVM* loader = machine) loader->GetEnv(&environment, jniVersion);
    return static_cast<JNIEnv*>(environment);
}

Result callInJvm(JNIEnv& environment, const MethodName& method, std::span<const Argument> arguments) {
    Result result;
    // Room for the class, the arguments and the result.
    if (environment.PushLocalFrame(mostArguments + 2) == JNI_OK) {
        result = lookUpAndInvoke(environment, method, arguments);
        environment.PopLocalFrame(nullptr);
    }
    if (!environment.ExceptionCheck()) return result;

    environment.ExceptionClear();
    logLine("Java: %s.%s%s is missing or threw", method.className, method.name, method.signature);
    return {};
}

std::string toString(JNIEnv& environment, jstring text) {
    if (!text) return {};
    const jsize length = environment.GetStringLength(text);
    std::u16string units(length, u'\0');
    environment.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return toUtf8(units);
}

}  // namespace vantry::Java

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* loader, void*) {
    vantry::Java::machine = loader;
    return vantry::Java::jniVersion;
}
