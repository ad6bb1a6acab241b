#pragma once

struct JNIEnv_;
using JNIEnv = JNIEnv_;

/// The shell calls this once, before anything else. The program defines it and creates its `Application`.
extern "C" [[gnu::visibility("default")]] void vantry_app_init(JNIEnv* environment);
