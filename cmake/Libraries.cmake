find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(PlatformLibraries REQUIRED IMPORTED_TARGET
    sdl2 glesv2 libturbojpeg spng freetype2 sndfile libavformat libavcodec libavutil libswscale
    flatbuffers libplist-2.0 RapidJSON libcurl CLI11 fmt)
find_library(CHIPMUNK chipmunk REQUIRED)
find_program(FLATC flatc REQUIRED)

# Only the header: running the book needs no JVM.
find_path(JNI_INCLUDE jni.h HINTS /usr/lib/jvm/default-java/include $ENV{JAVA_HOME}/include REQUIRED)

add_library(vantry_libraries INTERFACE)
target_include_directories(vantry_libraries SYSTEM INTERFACE ${JNI_INCLUDE} ${JNI_INCLUDE}/linux)
target_link_libraries(vantry_libraries INTERFACE PkgConfig::PlatformLibraries ${CHIPMUNK} Threads::Threads)
