# lyravox_library(<name> SOURCES ... [QT ...] [DEPS ...])
# Adds a static library lyravox_<name> whose headers are included as "<subsystem>/Header.h"
# from the src/ folder. Qt components and project libraries are linked PUBLIC only when
# listed under PUBLIC_DEPS.
function(lyravox_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
    add_library(lyravox_${name} STATIC ${ARG_SOURCES})
    target_include_directories(lyravox_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(ARG_DEPS)
        target_link_libraries(lyravox_${name} PRIVATE ${ARG_DEPS})
    endif()
    if(ARG_PUBLIC_DEPS)
        target_link_libraries(lyravox_${name} PUBLIC ${ARG_PUBLIC_DEPS})
    endif()
endfunction()

# lyravox_test(<name> SOURCES ... DEPS ...): one GoogleTest executable run by CTest in a
# fresh offscreen environment.
function(lyravox_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(test_${name} ${ARG_SOURCES})
    set_target_properties(test_${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(test_${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(test_${name} PRIVATE ${ARG_DEPS} lyravox_testsupport GTest::gtest)
    add_test(NAME ${name} COMMAND test_${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LYRAVOX_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
        TIMEOUT 600)
endfunction()
