# The data folder the suite's processes see as the player's ($XDG_DATA_HOME).
#   cmake -DDIR=<folder> -DMODE=reset -P user_data_home.cmake   empties it before the suite
#   cmake -DDIR=<folder> -DMODE=check -P user_data_home.cmake   fails if anything was put there
if(MODE STREQUAL "reset")
  file(REMOVE_RECURSE "${DIR}")
  file(MAKE_DIRECTORY "${DIR}")
elseif(MODE STREQUAL "check")
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${DIR}/*")
  if(left)
    list(JOIN left "\n  " shown)
    message(FATAL_ERROR "tests wrote into the player's data folder ${DIR}:\n  ${shown}")
  endif()
else()
  message(FATAL_ERROR "MODE must be reset or check")
endif()
