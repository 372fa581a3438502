# Bakes assets/ into the resource folder. Building the target `resources` brings all of it up to date.

set(TUMBRIX_ASSETS ${PROJECT_SOURCE_DIR}/assets)
if(TUMBRIX_BAKED_RESOURCES)
    set(TUMBRIX_RESOURCES ${TUMBRIX_BAKED_RESOURCES})
    # The programs look for their resources beside their own folder.
    file(CREATE_LINK ${TUMBRIX_RESOURCES} ${PROJECT_BINARY_DIR}/resources SYMBOLIC)
else()
    set(TUMBRIX_RESOURCES ${PROJECT_BINARY_DIR}/resources)
endif()

add_custom_target(resources ALL)

# tumbrix_bake(<name> OUTPUT <files below the resource folder>... COMMAND <command>... DEPENDS <inputs>...)
function(tumbrix_bake name)
    if(TUMBRIX_BAKED_RESOURCES)
        return()
    endif()
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "OUTPUT;COMMAND;DEPENDS")
    list(TRANSFORM arg_OUTPUT PREPEND ${TUMBRIX_RESOURCES}/)
    add_custom_command(OUTPUT ${arg_OUTPUT} COMMAND ${arg_COMMAND} DEPENDS ${arg_DEPENDS}
        COMMENT "Baking ${name}" VERBATIM)
    add_custom_target(bake_${name} DEPENDS ${arg_OUTPUT})
    add_dependencies(resources bake_${name})
endfunction()

# tumbrix_copy(<folder below the resource folder> <pattern below assets/>): for what needs no baking.
function(tumbrix_copy folder pattern)
    file(GLOB sources CONFIGURE_DEPENDS ${TUMBRIX_ASSETS}/${pattern})
    list(TRANSFORM sources REPLACE ".*/" "${folder}/" OUTPUT_VARIABLE outputs)
    tumbrix_bake(${folder} OUTPUT ${outputs} DEPENDS ${sources}
        COMMAND ${CMAKE_COMMAND} -E copy ${sources} ${TUMBRIX_RESOURCES}/${folder})
endfunction()
