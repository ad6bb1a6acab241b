#include "platform/java/NativeEntries.h"

#include "book/runtime/PLXAudioManager.h"
#include "book/runtime/PLXNativeAlert.h"
#include "platform/base/MainThread.h"
#include "platform/java/Jvm.h"
#include "platform/scene/Director.h"

using namespace vantry;

// The mixer entries act on the caller's thread: in the background no frame runs that could take them over.

void Java_org_plx_cpp_PLXAppActivity_setFMODMixerSuspend(JNIEnv*, jclass) {
    PLXAudioManager::mixerSuspend();
}

void Java_org_plx_cpp_PLXAppActivity_setFMODMixerResume(JNIEnv*, jclass) {
    if (Director::instance().hasRunningScene()) PLXAudioManager::mixerResume();
}

void Java_org_plx_cpp_PLXNativeAlert_alertDidDismiss(JNIEnv* environment, jclass, jstring alertId,
                                                     jint button) {
    MainThread::post([id = Java::toString(*environment, alertId), button] {
        PLXNativeAlert::alertDidDismiss(id, button);
    });
}
