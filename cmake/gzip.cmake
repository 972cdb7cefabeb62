# vantel_gzip(<target> <input> <output.gz>): a build step that compresses <input> the way Debian
# wants manual pages and changelogs: best compression and no name or time in the header, so the
# same text always gives the same bytes.
function(vantel_gzip target input output)
    string(REGEX REPLACE "\\.gz$" "" plain ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E copy ${input} ${plain}
        COMMAND gzip -9nf ${plain}
        DEPENDS ${input}
        VERBATIM)
    add_custom_target(${target} ALL DEPENDS ${output})
endfunction()
