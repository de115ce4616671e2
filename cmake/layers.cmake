# SPDX-License-Identifier: GPL-3.0-or-later
# The linker's half of the layer rule (the include check, tests/source/layers_check.sh, is the
# other): each layer library is linked whole, every object of it, into a program of its own
# against only the layers below it. A static library alone proves nothing, since the linker takes
# from it only the objects something asks for and a test program links every layer anyway; linked
# whole and alone, a layer that calls upward leaves an undefined reference and the build stops.
# Source.LayersLinkDown builds solis_layers_probe, a model file that calls into drawing/, and
# expects exactly that failure.

if(EMSCRIPTEN OR SOLIS_FUZZ)
  return()  # the page links the program as a whole; the fuzzing runtime is linked by its targets
endif()

set(SOLIS_LAYER_MAIN ${CMAKE_BINARY_DIR}/gen/layer_link_main.cpp)
file(WRITE ${SOLIS_LAYER_MAIN} "int main() { return 0; }\n")

# solis_links_LAYER: LAYER's library linked whole against BELOW (a library target).
function(solis_link_alone name library below)
  add_executable(${name} ${SOLIS_LAYER_MAIN} ${ARGN})
  target_link_libraries(${name} PRIVATE
    -Wl,--whole-archive $<TARGET_FILE:${library}> -Wl,--no-whole-archive ${below})
  add_dependencies(${name} ${library})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)
endfunction()

set(below "")
foreach(layer IN LISTS SOLIS_LAYERS)
  if(below)
    solis_link_alone(solis_links_${layer} solis_${layer} solis_${below})
  else()
    solis_link_alone(solis_links_${layer} solis_${layer} "")
  endif()
  set(below ${layer})
endforeach()
# The window's part of the machine needs only the machine's portable part (and SDL, CUPS).
solis_link_alone(solis_links_desktop_platform solis_desktop_platform solis_platform)
target_link_libraries(solis_links_desktop_platform PRIVATE PkgConfig::SDL2 solis::cups ${CMAKE_DL_LIBS})

# The probe: a model object that calls a drawing function, linked as the model layer is.
add_executable(solis_layers_probe EXCLUDE_FROM_ALL ${SOLIS_LAYER_MAIN}
  ${CMAKE_SOURCE_DIR}/tests/source/layers_check_probe.cpp)
target_link_libraries(solis_layers_probe PRIVATE solis_model)
set_target_properties(solis_layers_probe PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/layers)

if(SOLIS_TESTS)
  add_test(NAME Source.LayersLinkDown
    COMMAND bash ${CMAKE_SOURCE_DIR}/tests/source/layers_check_link.sh ${CMAKE_COMMAND} ${CMAKE_BINARY_DIR})
  set_tests_properties(Source.LayersLinkDown PROPERTIES RUN_SERIAL TRUE)
endif()
