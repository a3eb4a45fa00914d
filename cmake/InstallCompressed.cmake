# SPDX-License-Identifier: GPL-3.0-or-later

# Installs a file gzipped as Debian wants manual pages and changelogs: at the highest level and
# without a time stamp, so every build makes the same bytes.
function(install_compressed source destination)
    cmake_path(GET source FILENAME name)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
                       COMMAND gzip -9 -n -c ${source} > ${compressed}
                       DEPENDS ${source}
                       COMMENT "Compressing ${name}")
    add_custom_target(compress-${name} ALL DEPENDS ${compressed})
    install(FILES ${compressed} DESTINATION ${destination})
endfunction()
