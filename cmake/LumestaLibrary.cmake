# Precompiled headers are built twice for the whole tree, not once per target: once for the libraries and
# tools and once for the test programs (which differ in their conversion macros and optimisation). Every
# other target reuses one of the two. A reused header is valid only where the compiler sees the same flags
# and the same definitions of the macros it holds, so each owner is given every Qt module's definition that
# any of its users has.
set(LM_PCH_HEADERS <QtCore/QString> <QtCore/QByteArray> <QtCore/QVector> <QtCore/QDateTime> <QtCore/QFile>
    <QtCore/QDir> <QtCore/QVariant> <QtCore/QHash> <QtCore/QStringList> <vector> <string> <functional>
    <memory> <map>)
set(LM_PCH_QT Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Sql Qt6::SerialPort Qt6::Network Qt6::PrintSupport)

# Test sources build without optimisation: most of their cost is compiling GoogleTest's macros and the
# screens' headers, and they run briefly over libraries that keep the build type's optimisation (as do
# tools and benchmarks).
function(lm_use_test_flags target)
    if(CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
        target_compile_options(${target} PRIVATE -O0 -g1)
    endif()
endfunction()

function(lm_pch_stub out)
    set(stub ${CMAKE_BINARY_DIR}/lm_pch_stub.cpp)
    if(NOT EXISTS ${stub})
        file(WRITE ${stub} "// Owner of a shared precompiled header; compiles nothing else.\n")
    endif()
    set(${out} ${stub} PARENT_SCOPE)
endfunction()

# The screens' libraries take a header that holds the widgets, layouts and events too: nearly every one of
# their sources parses them, and the data layers, which never do, keep the small one.
set(LM_PCH_WIDGET_HEADERS <QtCore/QDate> <QtCore/QFileInfo> <QtCore/QTimer> <QtGui/QKeyEvent>
    <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QPushButton> <QtWidgets/QLabel>
    <QtWidgets/QLineEdit> <QtWidgets/QCheckBox> <QtWidgets/QRadioButton> <QtWidgets/QComboBox>
    <QtWidgets/QGroupBox> <QtWidgets/QTabWidget> <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout>
    <QtWidgets/QGridLayout> <QtWidgets/QHeaderView> <QtWidgets/QTableView> <QtWidgets/QMdiArea>
    <QtWidgets/QMdiSubWindow>)

function(lm_add_pch_owners)
    lm_pch_stub(stub)
    foreach(owner IN ITEMS lm_pch_lib lm_pch_widget_lib)
        add_library(${owner} OBJECT ${stub})
        set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${owner} PRIVATE ${LM_PCH_QT})
        target_compile_definitions(${owner} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII)
    endforeach()
    target_precompile_headers(lm_pch_lib PRIVATE ${LM_PCH_HEADERS})
    target_precompile_headers(lm_pch_widget_lib PRIVATE ${LM_PCH_HEADERS} ${LM_PCH_WIDGET_HEADERS})
    lm_add_program_pch_owner()
endfunction()

# The companion programs, simulators, benchmarks and test helpers (built as the libraries are, but mostly
# without the conversion macros) share the screens' header by a third owner. lm_share_pch(<folder>) gives
# every program and library of the folder and its subfolders that builds on Qt and has no precompiled header
# yet the owner whose macros it has.
function(lm_add_program_pch_owner)
    lm_pch_stub(stub)
    add_library(lm_pch_program OBJECT ${stub})
    set_target_properties(lm_pch_program PROPERTIES AUTOMOC OFF)
    target_link_libraries(lm_pch_program PRIVATE ${LM_PCH_QT})
    target_precompile_headers(lm_pch_program PRIVATE ${LM_PCH_HEADERS} ${LM_PCH_WIDGET_HEADERS})
endfunction()

function(lm_share_pch dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(own ${target} PRECOMPILE_HEADERS)
        get_target_property(reused ${target} PRECOMPILE_HEADERS_REUSE_FROM)
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR own OR reused
           OR NOT links MATCHES "Qt6::|lm_")
            continue()
        endif()
        get_target_property(definitions ${target} COMPILE_DEFINITIONS)
        if("QT_NO_CAST_FROM_ASCII" IN_LIST definitions)
            target_precompile_headers(${target} REUSE_FROM lm_pch_widget_lib)
        else()
            target_precompile_headers(${target} REUSE_FROM lm_pch_program)
        endif()
        get_target_property(sources ${target} SOURCES)
        lm_light_moc_collection(${target} ${sources})
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(subdir IN LISTS subdirs)
        lm_share_pch(${subdir})
    endforeach()
endfunction()

# Whether one of the given targets links Qt's widgets, itself or through the libraries it links.
function(lm_links_widgets out)
    set(result OFF)
    foreach(link IN LISTS ARGN)
        if(link STREQUAL "Qt6::Widgets")
            set(result ON)
        elseif(TARGET ${link} AND link MATCHES "^lm_")
            get_target_property(below ${link} INTERFACE_LINK_LIBRARIES)
            if(below)
                lm_links_widgets(found ${below})
                if(found)
                    set(result ON)
                endif()
            endif()
        endif()
        if(result)
            break()
        endif()
    endforeach()
    set(${out} ${result} PARENT_SCOPE)
endfunction()

# The moc collection of a target whose headers declare no Qt object is an empty source: it compiles without
# loading a precompiled header (most of that compile's time otherwise).
function(lm_light_moc_collection target)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    set(headers ${ARGN})
    list(FILTER headers INCLUDE REGEX "\\.h$")
    foreach(header IN LISTS headers)
        cmake_path(ABSOLUTE_PATH header BASE_DIRECTORY ${source_dir})
        file(STRINGS ${header} declared REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE")
        if(declared)
            return()
        endif()
    endforeach()
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
        PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# The tests' owners lie in the tests' folder: Qt's test module defines the folder a target is built in
# (QT_TESTCASE_BUILDDIR), so owner and users must share it. Two owners: the data layers' tests take the
# small header; the screens' tests take one that holds the widgets, QTest and the SQL classes too, which
# nearly every one of them parses (loading the larger header costs the data layers' tests more than it
# saves them).
set(LM_PCH_TEST_HEADERS ${LM_PCH_HEADERS} <gtest/gtest.h> <gmock/gmock.h>
    ${CMAKE_SOURCE_DIR}/tests/support/qstring_printer.h)
set(LM_PCH_GUI_TEST_HEADERS <QtWidgets/QApplication> <QtWidgets/QWidget> <QtWidgets/QLineEdit>
    <QtWidgets/QPushButton> <QtWidgets/QLabel> <QtWidgets/QCheckBox> <QtWidgets/QComboBox>
    <QtWidgets/QMdiArea> <QtWidgets/QMdiSubWindow> <QtTest/QTest> <QtTest/QSignalSpy>
    <QtSql/QSqlDatabase> <QtSql/QSqlQuery>)
function(lm_add_test_pch_owner)
    lm_pch_stub(stub)
    foreach(owner IN ITEMS lm_pch_test lm_pch_gui_test)
        add_library(${owner} OBJECT ${stub})
        set_target_properties(${owner} PROPERTIES AUTOMOC OFF)
        target_link_libraries(${owner} PRIVATE ${LM_PCH_QT} Qt6::Test GTest::gtest GTest::gmock)
        lm_use_test_flags(${owner})
    endforeach()
    target_precompile_headers(lm_pch_test PRIVATE ${LM_PCH_TEST_HEADERS})
    target_precompile_headers(lm_pch_gui_test PRIVATE ${LM_PCH_TEST_HEADERS} ${LM_PCH_GUI_TEST_HEADERS})
endfunction()

# Sources of a library per batch (see lm_add_library). Compiling the whole src tree with the compiler cache
# off took the least CPU time in batches of 12 (of 1, 8 and 12), and 66 batches still keep two cores busy.
set(LM_UNITY_BATCH 12 CACHE STRING "Sources of a library compiled in one batch (1: one at a time)")

# lm_add_unity_check(): a test that the sources of every batched library keep to the rules of a batch.
function(lm_add_unity_check)
    get_property(libraries GLOBAL PROPERTY LM_UNITY_LIBRARIES)
    add_test(NAME unity_names COMMAND ${LM_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/unity_names.py
        --root ${CMAKE_SOURCE_DIR} ${libraries})
    add_test(NAME unity_names_check COMMAND ${LM_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/unity_names_test.py)
endfunction()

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
    if(name MATCHES "^lm_test_")
        lm_use_test_flags(${name})
        target_precompile_headers(${name} REUSE_FROM lm_pch_test)
    else()
        # The sources compile in batches of LM_UNITY_BATCH: loading the precompiled header is about half the
        # cost of compiling one source, and a batch loads it once. Names at file scope (anonymous
        # namespaces, `static`) must therefore differ between the files of a library, and no file may leave
        # a using-directive at namespace scope; the unity_names test holds the sources to that.
        if(LM_UNITY_BATCH GREATER 1)
            set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${LM_UNITY_BATCH})
        endif()
        string(REPLACE ";" "," dirs "${ARG_DIRS}")
        set_property(GLOBAL APPEND PROPERTY LM_UNITY_LIBRARIES "${name}=${dirs}")
        lm_links_widgets(widgets ${ARG_LINKS} ${ARG_PRIVATE_LINKS})
        if(widgets)
            target_precompile_headers(${name} REUSE_FROM lm_pch_widget_lib)
        else()
            target_precompile_headers(${name} REUSE_FROM lm_pch_lib)
        endif()
    endif()
    lm_light_moc_collection(${name} ${sources})
endfunction()

# lm_add_test(<name> DIRS <folders...> LINKS <targets...> SUPPORT <test support targets...> [LOCK <resource>]
#             [OPTIMISED])
# One GoogleTest executable per source library, discovered by CTest. SUPPORT names the test support of
# the test's layer (its fixtures and its main). LOCK names a resource that its tests take one at a time
# (for example a companion program that refuses to run twice). OPTIMISED compiles the program's own
# sources with -Og (and its own precompiled header, as the shared ones hold -O0): for a program whose
# tests spend their time in the checks written in the test sources rather than in the libraries.
function(lm_add_test name)
    cmake_parse_arguments(ARG "OPTIMISED" "LOCK" "DIRS;LINKS;SUPPORT" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    # Test sources compile in batches of sixteen: each batch loads the tests' precompiled header and parses
    # the screens' and the store's headers once. The largest batch (the store's) stays under half a minute
    # on one core, so no batch is left running alone at the end of a two-core build.
    # Names at file scope of a test file must therefore differ from those of the other files of its program
    # (the unity_names_tests test checks that for every pair of files, whatever batch they fall in).
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
    list(JOIN ARG_DIRS "," dirs)
    set_property(GLOBAL APPEND PROPERTY LM_TEST_UNITY_PROGRAMS "${name}=${dirs}")
    target_link_libraries(${name} PRIVATE ${ARG_LINKS} ${ARG_SUPPORT} GTest::gtest GTest::gmock)
    # Every test source sees the same value printers (one inconsistent source would win at link time):
    # they are part of the tests' shared precompiled header.
    lm_use_test_flags(${name})
    set(pch_owner lm_pch_test)
    set(pch_headers ${LM_PCH_TEST_HEADERS})
    if("lm_test_gui_main" IN_LIST ARG_SUPPORT)
        set(pch_owner lm_pch_gui_test)
        list(APPEND pch_headers ${LM_PCH_GUI_TEST_HEADERS})
    endif()
    if(ARG_OPTIMISED AND CMAKE_BUILD_TYPE STREQUAL "RelWithDebInfo")
        target_compile_options(${name} PRIVATE -Og)
        target_precompile_headers(${name} PRIVATE ${pch_headers})
    else()
        target_precompile_headers(${name} REUSE_FROM ${pch_owner})
    endif()
    lm_light_moc_collection(${name} ${sources})
    set(lock)
    if(ARG_LOCK)
        set(lock RESOURCE_LOCK ${ARG_LOCK})
    endif()
    # The test processes keep their temporary folders in memory where the system has a memory file system
    # (LM_TEST_TMPDIR): the fixtures make and remove thousands of small databases and settings files, and
    # on a disk the syncs and the file system's bookkeeping of those files were most of the suite's time.
    set(tmpdir)
    if(LM_TEST_TMPDIR)
        set(tmpdir ENVIRONMENT_MODIFICATION "TMPDIR=set:${LM_TEST_TMPDIR}")
    endif()
    # One value per property: a list value would be split into separate property arguments on the way to
    # the discovered tests. The offscreen platform comes from the test preset and the test mains.
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
        PROPERTIES ENVIRONMENT "LM_TEST_HELPER_DIR=${CMAKE_BINARY_DIR}/tests/helpers" ${tmpdir} ${lock})
endfunction()

# lm_add_unity_names_test()
# The unity_names check over the test programs (unity_names_tests): two sources of one program define the
# same name at file scope, or a namespace-scope `using namespace` of one source reaches the code of another
# that lacks it. Either breaks a batch, or changes what a name means there.
function(lm_add_unity_names_test)
    get_property(programs GLOBAL PROPERTY LM_TEST_UNITY_PROGRAMS)
    add_test(NAME unity_names_tests COMMAND ${LM_SYSTEM_PYTHON} ${CMAKE_SOURCE_DIR}/scripts/unity_names.py
        --shared-directives --root ${CMAKE_SOURCE_DIR} ${programs})
endfunction()

# lm_check_logic_libraries(<targets...>)
# Fails the configuration when a logic library reaches Qt Widgets through any of its links (public or
# link-only, directly or through the libraries below it): the code of a logic library can then include no
# widget header, so the build itself keeps the rules out of the widget code.
function(lm_check_logic_libraries)
    foreach(logic IN LISTS ARGN)
        set(seen)
        set(queue ${logic})
        set(from_${logic} "")
        while(queue)
            list(POP_FRONT queue current)
            if(current IN_LIST seen)
                continue()
            endif()
            list(APPEND seen ${current})
            if(current MATCHES "^Qt[0-9]*::Widgets$")
                message(FATAL_ERROR "The logic library ${logic} links Qt Widgets (through ${from_${current}}).")
            endif()
            if(NOT TARGET ${current})
                continue()
            endif()
            get_target_property(aliased ${current} ALIASED_TARGET)
            if(aliased)
                set(from_${aliased} "${from_${current}}")
                list(APPEND queue ${aliased})
                continue()
            endif()
            get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
            get_target_property(type ${current} TYPE)
            get_target_property(imported ${current} IMPORTED)
            if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
                get_target_property(own ${current} LINK_LIBRARIES)
                if(own)
                    list(APPEND links ${own})
                endif()
            endif()
            foreach(link IN LISTS links)
                string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
                if(link MATCHES "^\\$<" OR link MATCHES "-NOTFOUND$" OR link STREQUAL "")
                    continue()
                endif()
                if(NOT DEFINED from_${link})
                    set(from_${link} "${current}")
                endif()
                list(APPEND queue ${link})
            endforeach()
        endwhile()
    endforeach()
endfunction()
