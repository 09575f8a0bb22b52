# The installed libraries, each as an imported target. scripts/packages.txt names their packages.

find_package(PkgConfig REQUIRED)
foreach(module jsoncpp sqlite3 sdl2 SDL2_mixer alsa libpng liblz4 glesv2 egl pangocairo pugixml libzip libcurl cpp-httplib)
    pkg_check_modules(${module} REQUIRED IMPORTED_TARGET GLOBAL QUIET ${module})
endforeach()

find_package(Threads REQUIRED)
find_package(Boost REQUIRED)
find_package(glm REQUIRED)
find_package(Java REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
