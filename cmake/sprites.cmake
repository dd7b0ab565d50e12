# Bakes every SVG under assets/sprites, and the opponents' flags, into baked/NAME.png at canvas size and
# baked/NAME@2x.png for dense screens. The game itself reads no SVG.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_path(FLAG_FOLDER it.svg PATHS /usr/share /usr/local/share PATH_SUFFIXES iso-flags-svg/country-4x3 REQUIRED)

set(FLAG_WIDTH 64)
set(FLAGS
  ar at au be br ca ch cl cn co cz de dk eg es fi fr gb gr hu
  id ie in it jm jp ke kr mx ng nl no nz pl pt se th tr ua us)

set(baked_sprites)
macro(bake_sprite source name single_size double_size)
  set(stem ${PROJECT_BINARY_DIR}/baked/${name})
  cmake_path(GET stem PARENT_PATH folder)
  file(MAKE_DIRECTORY ${folder})
  add_custom_command(OUTPUT ${stem}.png ${stem}@2x.png DEPENDS ${source} COMMENT "Baking ${name}" VERBATIM
    COMMAND ${RSVG_CONVERT} ${single_size} --output ${stem}.png ${source}
    COMMAND ${RSVG_CONVERT} ${double_size} --output ${stem}@2x.png ${source})
  list(APPEND baked_sprites ${stem}.png)
endmacro()

set(sprite_folder ${PROJECT_SOURCE_DIR}/assets/sprites)
file(GLOB_RECURSE sprites CONFIGURE_DEPENDS RELATIVE ${sprite_folder} ${sprite_folder}/*.svg)
foreach(sprite ${sprites})
  cmake_path(REMOVE_EXTENSION sprite OUTPUT_VARIABLE name)
  bake_sprite(${sprite_folder}/${sprite} ${name} --zoom=1 --zoom=2)
endforeach()

math(EXPR double_flag_width "${FLAG_WIDTH} * 2")
foreach(flag ${FLAGS})
  bake_sprite(${FLAG_FOLDER}/${flag}.svg flags/${flag} --width=${FLAG_WIDTH} --width=${double_flag_width})
endforeach()

add_custom_target(sprites DEPENDS ${baked_sprites})
