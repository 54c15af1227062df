# lm_add_library(<name> DIRS <folders...> LINKS <targets...> [PRIVATE_LINKS <targets...>])
# One static library from every .cpp/.h directly inside the given folders (not their subfolders).
# LINKS are part of the library's interface; PRIVATE_LINKS are used by its sources only.
function(lm_add_library name)
    cmake_parse_arguments(ARG "" "" "DIRS;LINKS;PRIVATE_LINKS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    set(cpps ${sources})
    list(FILTER cpps INCLUDE REGEX "\\.cpp$")
    if(NOT cpps)
        # A layer without code yet: headers and links only.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARG_LINKS})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    if(name MATCHES "^lm_test_")
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    endif()
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})
    if(ARG_PRIVATE_LINKS)
        target_link_libraries(${name} PRIVATE ${ARG_PRIVATE_LINKS})
    endif()
    target_precompile_headers(${name} PRIVATE <QtCore/QString> <QtCore/QByteArray> <QtCore/QVector>
        <QtCore/QDateTime> <QtCore/QFile> <QtCore/QDir> <vector> <string> <functional> <memory>)
endfunction()

# lm_add_test(<name> DIRS <folders...> LINKS <targets...> SUPPORT <test support targets...> [LOCK <resource>])
# One GoogleTest executable per source library, discovered by CTest. SUPPORT names the test support of
# the test's layer (its fixtures and its main). LOCK names a resource that its tests take one at a time
# (for example a companion program that refuses to run twice).
function(lm_add_test name)
    cmake_parse_arguments(ARG "" "LOCK" "DIRS;LINKS;SUPPORT" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${ARG_SUPPORT} GTest::gtest GTest::gmock)
    # Every test source sees the same value printers (one inconsistent source would win at link time).
    target_precompile_headers(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/qstring_printer.h)
    set(lock)
    if(ARG_LOCK)
        set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    # One value per property: a list value would be split into separate property arguments on the way to
    # the discovered tests. The offscreen platform comes from the test preset and the test mains.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "LM_TEST_HELPER_DIR=${CMAKE_BINARY_DIR}/tests/helpers" ${lock})
endfunction()
