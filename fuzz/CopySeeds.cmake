# Copies the generated asset files matching PATTERN from FROM into TO, so a fuzzer starts from
# the very files the game reads as well as the committed seeds:
#   cmake -DFROM=dir -DTO=dir -DPATTERN=*.plist -P CopySeeds.cmake
file(REMOVE_RECURSE ${TO})
file(MAKE_DIRECTORY ${TO})
file(GLOB seeds ${FROM}/${PATTERN})
if(seeds)
  file(COPY ${seeds} DESTINATION ${TO})
endif()
