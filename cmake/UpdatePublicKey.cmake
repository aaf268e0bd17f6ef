# The rule the program's decoder applies to the update key at run time: standard Base64 of exactly 32 bytes, in its
# one canonical form. A key the program cannot decode leaves it unable to verify any update; a typo is better caught
# here, while the build is configured, than by users who never get an update.
#
# 32 bytes take 43 characters and one "=". The 43rd character carries 2 bits beyond the last byte, which must be
# zero: it is one of the 16 characters whose value is a multiple of 4. CMake's expressions know no counted
# repetition, so the length is checked on its own.
function(corvella_check_update_public_key key)
    if(key STREQUAL "")
        message(WARNING "CORVELLA_UPDATE_PUBLIC_KEY is empty: this build installs updates that nobody signed.")
        return()
    endif()
    string(LENGTH "${key}" length)
    if(NOT length EQUAL 44 OR NOT key MATCHES "^[A-Za-z0-9+/]+[AEIMQUYcgkosw048]=$")
        message(FATAL_ERROR
            "CORVELLA_UPDATE_PUBLIC_KEY \"${key}\" is not the canonical standard Base64 of 32 bytes: 43 characters of "
            "A-Z, a-z, 0-9, + and /, the last of them one of AEIMQUYcgkosw048, then \"=\". The program could not "
            "decode it and would refuse every update.")
    endif()
endfunction()
