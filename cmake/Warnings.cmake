add_library(blastyard_warnings INTERFACE)
target_compile_options(blastyard_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wno-unused-parameter>
  # Designated initializers leave out the members that keep their defaults on purpose.
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wno-missing-field-initializers>
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wnon-virtual-dtor -Wimplicit-fallthrough>
  # A local hiding another local or a parameter (members named like a constructor's parameters
  # are the design's way and stay allowed). Not in test programs: GoogleTest's
  # INSTANTIATE_TEST_SUITE_P declares its name generator's parameter twice.
  $<$<AND:$<COMPILE_LANG_AND_ID:CXX,GNU>,$<NOT:$<BOOL:$<TARGET_PROPERTY:BLASTYARD_GTEST>>>>:-Wshadow=local>)
# CI builds (.ci/run) turn every warning of our own code into an error.
option(BLASTYARD_WARNINGS_AS_ERRORS "Treat warnings of the project's code as errors" OFF)
if(BLASTYARD_WARNINGS_AS_ERRORS)
  target_compile_options(blastyard_warnings INTERFACE $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Werror>)
endif()
