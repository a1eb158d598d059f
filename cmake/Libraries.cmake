# The system's libraries, each as an imported target.

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

foreach(library IN ITEMS
        "SDL2 sdl2" "GLES glesv2" "EGL egl" "BULLET bullet" "OPENAL openal" "TBB tbb" "CURL libcurl"
        "HTTPLIB cpp-httplib" "SQLITE sqlite3" "ZLIB zlib" "ZIP libzip" "CRYPTO libcrypto" "FMT fmt"
        "RSVG librsvg-2.0")
    separate_arguments(library)
    list(GET library 0 name)
    list(GET library 1 module)
    pkg_check_modules(${name} REQUIRED IMPORTED_TARGET GLOBAL ${module})
endforeach()
