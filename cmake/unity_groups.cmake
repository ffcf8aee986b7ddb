# tavro_unity_groups(<target> <source>... [AND <source>...]...): compiles each
# list of the target's sources as one source (a unity build), the lists
# apart. Sources in one list must not define the same file-scope names (an
# anonymous namespace is shared there); a source in no list is compiled on
# its own, as is any source added later.
function(tavro_unity_groups target)
  set(group 1)
  foreach(source IN LISTS ARGN)
    if(source STREQUAL "AND")
      math(EXPR group "${group} + 1")
    else()
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_${group})
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
