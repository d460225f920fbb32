# Helpers that keep each layer's CMakeLists to one line: a layer is a static library made of every
# .cpp in its folder (but for the subfolders named in EXCLUDE, which are targets of their own, and those
# of the other build's desktop/ or web/ folders); its tests are every *_test.cpp (unit), *_itest.cpp
# (integration) and *_rtest.cpp (offscreen rendering) in the mirrored tests/ folder.

set(PIZZA_LAYERS "" CACHE INTERNAL "")

function(pizza_layer name)
    cmake_parse_arguments(L "" "" "DEPS;EXCLUDE" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    foreach(folder ${L_EXCLUDE})
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    # A backend's own files sit in a desktop/ or web/ folder; a build takes only its own.
    if(EMSCRIPTEN)
        list(FILTER sources EXCLUDE REGEX "(^|/)desktop/")
    else()
        list(FILTER sources EXCLUDE REGEX "(^|/)web/")
    endif()
    list(TRANSFORM sources PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${L_DEPS} pizza_options)
    set(PIZZA_LAYERS ${PIZZA_LAYERS} ${name} CACHE INTERNAL "")
endfunction()

function(pizza_test_suite layer)
    cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
    set(dir ${PROJECT_SOURCE_DIR}/tests/${layer})
    foreach(kind unit integration render)
        if(kind STREQUAL unit)
            set(pattern "*_test.cpp")
        elseif(kind STREQUAL integration)
            set(pattern "*_itest.cpp")
        else()
            set(pattern "*_rtest.cpp")
        endif()
        file(GLOB_RECURSE tests CONFIGURE_DEPENDS ${dir}/${pattern})
        if(NOT tests)
            continue()
        endif()
        file(GLOB_RECURSE support CONFIGURE_DEPENDS ${dir}/support/*.cpp)
        set(exe ${layer}_${kind}_tests)
        add_executable(${exe} ${tests} ${support})
        target_include_directories(${exe} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
        # The program's tests name their library in LIBS (there is no target called "app").
        set(layer_lib "")
        if(TARGET ${layer})
            set(layer_lib ${layer})
        endif()
        target_link_libraries(${exe} PRIVATE ${layer_lib} ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
        target_compile_definitions(${exe} PRIVATE
            PIZZA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" PIZZA_BINARY_DIR="${PROJECT_BINARY_DIR}")
        set(environment "")
        if(kind STREQUAL render)
            # Mesa's software driver keeps a few allocations that LeakSanitizer can only report from an
            # unloaded module, where no suppression can name it; leaks are checked by the other suites.
            set(environment "ASAN_OPTIONS=detect_leaks=0")
        endif()
        gtest_discover_tests(${exe} PROPERTIES LABELS ${kind} ENVIRONMENT "${environment}"
            DISCOVERY_TIMEOUT 60 WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
    endforeach()
endfunction()
