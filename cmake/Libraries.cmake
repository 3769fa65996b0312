# The libraries that the game stands on, as one target. packages.txt names their Debian packages.

find_package(PkgConfig REQUIRED)
pkg_check_modules(SYSTEM_LIBRARIES REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer freetype2 glesv2 bullet)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
find_library(DETOUR_CROWD DetourCrowd REQUIRED)
find_library(MBEDCRYPTO mbedcrypto REQUIRED)

add_library(libraries INTERFACE)
target_link_libraries(libraries INTERFACE PkgConfig::SYSTEM_LIBRARIES fmt::fmt glm::glm nlohmann_json::nlohmann_json
    ${RECAST} ${DETOUR} ${DETOUR_CROWD} ${MBEDCRYPTO})
target_include_directories(libraries INTERFACE ${PROJECT_SOURCE_DIR}/src)
