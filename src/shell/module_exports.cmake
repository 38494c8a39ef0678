# Writes the list of the symbols the program exports (a linker dynamic list):
# those its module leaves undefined, which the module finds in the program,
# and the vague-linkage definitions the module holds too (inline functions'
# statics, templates' members, type information: weak and unique symbols),
# so that the module uses the program's one copy of each, as it would if the
# program exported everything.
# Usage: cmake -DNM=<nm> -DMODULE=<libesintar-windows.so> -DOUTPUT=<file> -P module_exports.cmake
foreach(kind undefined defined)
  execute_process(COMMAND ${NM} -D --${kind}-only --format=posix ${MODULE}
                  OUTPUT_VARIABLE symbols_${kind} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${NM} failed on ${MODULE}")
  endif()
endforeach()
set(names)
string(REPLACE "\n" ";" lines "${symbols_undefined};${symbols_defined}")
foreach(line ${lines})
  # "name type [value size]"; the name without its version ("@GLIBC_2.2.5").
  if(line MATCHES "^([^ @]+)(@[^ ]*)? ([UWVuwv])( |$)")
    list(APPEND names "${CMAKE_MATCH_1}")
  endif()
endforeach()
list(REMOVE_DUPLICATES names)
list(SORT names)
list(JOIN names ";\n  " body)
file(WRITE ${OUTPUT}.new "{\n  ${body};\n};\n")
# Rewritten only when it changes, so that an unchanged list relinks nothing.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different ${OUTPUT}.new ${OUTPUT})
file(REMOVE ${OUTPUT}.new)
