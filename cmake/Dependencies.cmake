find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

pkg_check_modules(Media REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer fontconfig)
pkg_check_modules(Data REQUIRED IMPORTED_TARGET gmp pugixml sqlite3 zlib)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET openssl)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)

set(ENGINE_LIBRARIES PkgConfig::Media PkgConfig::Data PkgConfig::Crypto PkgConfig::Curl
    spdlog::spdlog nlohmann_json::nlohmann_json Threads::Threads)
set(HOST_LIBRARIES PkgConfig::Media PkgConfig::HttpServer PkgConfig::Crypto spdlog::spdlog Threads::Threads)
