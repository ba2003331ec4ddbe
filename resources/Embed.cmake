# Writes one C++ source that holds every embedded file as a byte array, named as in Resources.h.
# Run as: cmake -DSOURCE_DIR=<resources folder> -DOUTPUT=<file.cpp> -P Embed.cmake
include("${SOURCE_DIR}/Assets.cmake")

set(code "// Generated from the files in resources/ by Embed.cmake.\n#include \"resources/Resources.h\"\n\nnamespace Resources\n{\nnamespace\n{\n")
set(definitions "")
list(LENGTH SONDREL_RESOURCE_FILES count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET SONDREL_RESOURCE_FILES ${i} name)
    list(GET SONDREL_RESOURCE_FILES ${j} file)
    file(READ "${SOURCE_DIR}/${file}" hex HEX)
    # Sixty-four bytes to a line.
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){64})" "\\1\n    " bytes "${bytes}")
    string(APPEND code "const unsigned char ${name}Data[] = {\n    ${bytes}\n};\n")
    string(APPEND definitions "const Asset ${name} { ${name}Data, (int) sizeof (${name}Data) };\n")
endforeach()
string(APPEND code "} // namespace\n\n${definitions}} // namespace Resources\n")

# Leave an unchanged file alone, so that nothing recompiles for nothing.
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" previous)
    if(previous STREQUAL code)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${code}")
