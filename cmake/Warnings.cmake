add_library(blastyard_warnings INTERFACE)
target_compile_options(blastyard_warnings INTERFACE
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wall -Wextra -Wpedantic -Wno-unused-parameter>
  # Designated initializers leave out the members that keep their defaults on purpose.
  $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Wno-missing-field-initializers>)
# CI builds (.ci/run) turn every warning of our own code into an error.
option(BLASTYARD_WARNINGS_AS_ERRORS "Treat warnings of the project's code as errors" OFF)
if(BLASTYARD_WARNINGS_AS_ERRORS)
  target_compile_options(blastyard_warnings INTERFACE $<$<COMPILE_LANG_AND_ID:CXX,GNU,Clang>:-Werror>)
endif()
