# What the game reads at run time, gathered in build/resources. Hand-written files are linked, so that an edit shows
# without a build.

set(resources ${PROJECT_BINARY_DIR}/resources)
file(MAKE_DIRECTORY ${resources}/fonts)
foreach(folder data assets/characters assets/effects assets/sound)
  get_filename_component(name ${folder} NAME)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${resources}/${name} SYMBOLIC)
endforeach()

find_file(LUMO_FONT Quicksand-Bold.ttf PATHS /usr/share/fonts/truetype/quicksand REQUIRED)
find_file(LUMO_FONT_LICENCE copyright PATHS /usr/share/doc/fonts-quicksand NO_DEFAULT_PATH REQUIRED)
configure_file(${LUMO_FONT} ${resources}/fonts/Quicksand-Bold.ttf COPYONLY)
configure_file(${LUMO_FONT_LICENCE} ${resources}/fonts/Quicksand-licence.txt COPYONLY)

install(DIRECTORY data assets/characters assets/effects assets/sound ${resources}/atlas ${resources}/fonts
  DESTINATION share/lumo
  FILES_MATCHING REGEX "\\.(json|ogg|page|ttf|txt)$" PATTERN scores EXCLUDE)
