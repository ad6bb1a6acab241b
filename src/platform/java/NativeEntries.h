#pragma once

#include <jni.h>

// The native methods of the app's Java layer. The program defines them, and Java calls them on any thread.
extern "C" {
JNIEXPORT void Java_org_plx_cpp_PLXAppActivity_setFMODMixerSuspend(JNIEnv*, jclass);
JNIEXPORT void Java_org_plx_cpp_PLXAppActivity_setFMODMixerResume(JNIEnv*, jclass);
JNIEXPORT void Java_org_plx_cpp_PLXNativeAlert_alertDidDismiss(JNIEnv*, jclass, jstring alertId, jint button);
}
