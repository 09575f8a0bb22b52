# The installed libraries, each as an imported target. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
foreach(module jsoncpp sqlite3 sdl2 SDL2_mixer vorbisfile alsa libpng liblz4 glesv2 egl pangocairo pugixml libzip libcurl cpp-httplib)
    pkg_check_modules(${module} REQUIRED IMPORTED_TARGET GLOBAL QUIET ${module})
endforeach()

find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(glm REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Java's signal chaining: a program that starts Java links it, so that a handler installed later for a signal that Java
# uses, such as the crash handler's for SIGSEGV, runs only when Java finds that the signal is not its own.
get_filename_component(java_library_folder ${JAVA_JVM_LIBRARY} DIRECTORY)
find_library(JSIG_LIBRARY jsig PATHS ${java_library_folder}/.. NO_DEFAULT_PATH REQUIRED)
add_library(Java::jsig SHARED IMPORTED)
set_target_properties(Java::jsig PROPERTIES IMPORTED_LOCATION ${JSIG_LIBRARY})
# It replaces functions of the C library, so a program keeps it though it calls none of them itself.
set(CMAKE_LINK_LIBRARY_USING_NO_AS_NEEDED "LINKER:--push-state,--no-as-needed" "<LINK_ITEM>" "LINKER:--pop-state")
set(CMAKE_LINK_LIBRARY_USING_NO_AS_NEEDED_SUPPORTED TRUE)
