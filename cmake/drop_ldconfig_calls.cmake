# A CPack post-build script: takes the ldconfig calls out of the built Debian packages.
# CPack gives a package a postinst and a postrm that run ldconfig whenever a shared library lies
# below /usr/lib, our private ones in /usr/lib/vantel too, which ldconfig never reads (the program
# finds them through its RPATH); Debian's checker rightly warns about such calls. The two scripts
# do nothing else, so each package is rebuilt without them.
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
    set(tree ${deb}.tree)
    file(REMOVE_RECURSE ${tree})
    execute_process(COMMAND dpkg-deb --raw-extract ${deb} ${tree} COMMAND_ERROR_IS_FATAL ANY)
    foreach(script postinst postrm)
        set(path ${tree}/DEBIAN/${script})
        if(EXISTS ${path})
            file(READ ${path} text)
            string(REGEX REPLACE "[ \t\n]" "" bare "${text}")
            if(NOT bare MATCHES "^#!/bin/shset-eif\\[\"\\$1\"=\"[a-z]+\"\\];thenldconfigfi$")
                message(FATAL_ERROR "The package's ${script} does more than call ldconfig:\n${text}")
            endif()
            file(REMOVE ${path})
        endif()
    endforeach()
    execute_process(COMMAND dpkg-deb --root-owner-group --build ${tree} ${deb} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE ${tree})
endforeach()
