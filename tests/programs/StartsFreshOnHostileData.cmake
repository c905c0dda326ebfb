# Passes when PROGRAM (run by EMULATOR, if given), the game playing itself with its data in a folder under FOLDER, gets
# through each kind of data that no play leaves behind: it says so, keeps what was there, starts on the first level and
# saves again.
cmake_minimum_required(VERSION 3.20)
file(REMOVE_RECURSE ${FOLDER})

# Plays one level with the data in ${FOLDER}/${name}, which `setup` has laid out, and checks that the run printed
# `message`, ended with `status` and left `kept`, if given, in place.
function(expect name status message kept)
    set(data ${FOLDER}/${name})
    execute_process(COMMAND ${EMULATOR} ${PROGRAM} --data ${data} --levels 1 TIMEOUT 60
                    OUTPUT_VARIABLE lines ERROR_VARIABLE errors RESULT_VARIABLE result)
    set(printed "${lines}${errors}")
    if(NOT result EQUAL status OR NOT errors MATCHES "${message}" OR NOT lines MATCHES "\"level\": 1,")
        message(SEND_ERROR "${name}: the run ended with ${result}, not ${status}, and printed:\n${printed}")
    endif()
    if(kept AND NOT EXISTS ${data}/${kept} AND NOT IS_SYMLINK ${data}/${kept})
        file(GLOB left ${data}/*)
        message(SEND_ERROR "${name}: ${kept} is gone; the folder holds: ${left}")
    endif()
    if(IS_DIRECTORY ${data})
        file(READ ${data}/prefs.json saved)
        if(NOT saved MATCHES "<level>[01]</level>")
            message(SEND_ERROR "${name}: no fresh record was saved:\n${saved}")
        endif()
    endif()
endfunction()

# Keys by the hundred thousand load, and all of them are written back.
file(MAKE_DIRECTORY ${FOLDER}/crowded)
execute_process(COMMAND awk "BEGIN { printf \"{\"; for (i = 0; i < 100000; i++) printf \"\\\"key%06d\\\": %d, \", i, i; printf \"\\\"last\\\": 1}\" }"
                OUTPUT_FILE ${FOLDER}/crowded/prefs.json)
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --data ${FOLDER}/crowded --levels 1 TIMEOUT 60 RESULT_VARIABLE result
                OUTPUT_QUIET ERROR_VARIABLE errors)
file(READ ${FOLDER}/crowded/prefs.json saved)
if(NOT result EQUAL 0 OR NOT saved MATCHES "\"key099999\": 99999" OR NOT saved MATCHES "<level>1</level>")
    message(SEND_ERROR "crowded: the run ended with ${result}, and printed:\n${errors}")
endif()

file(MAKE_DIRECTORY ${FOLDER}/oversized)
execute_process(COMMAND head -c 9000000 /dev/zero COMMAND tr "\\0" " " OUTPUT_FILE ${FOLDER}/oversized/prefs.json)
expect(oversized 0 "larger than" prefs.json.damaged)

file(MAKE_DIRECTORY ${FOLDER}/device)
file(CREATE_LINK /dev/zero ${FOLDER}/device/prefs.json SYMBOLIC)
expect(device 0 "no plain file" prefs.json.damaged)

file(MAKE_DIRECTORY ${FOLDER}/pipe)
execute_process(COMMAND mkfifo ${FOLDER}/pipe/prefs.json)
expect(pipe 0 "no plain file" prefs.json.damaged)

file(MAKE_DIRECTORY ${FOLDER}/blocked/prefs.json.damaged)
file(WRITE ${FOLDER}/blocked/prefs.json "{\"SAVE\": ")
expect(blocked 0 "kept as prefs.json.damaged2" prefs.json.damaged2)

file(MAKE_DIRECTORY ${FOLDER}/number)
file(WRITE ${FOLDER}/number/prefs.json "{\"SAVE\": 5}")
expect(number 1 "kept as \"SAVE_DAMAGED\"" prefs.json)
file(READ ${FOLDER}/number/prefs.json saved)
if(NOT saved MATCHES "\"SAVE_DAMAGED\": 5")
    message(SEND_ERROR "number: the record was not kept as it was:\n${saved}")
endif()

file(WRITE ${FOLDER}/file "mine")
expect(file 1 "There is no folder to save in" "")
file(READ ${FOLDER}/file mine)
if(NOT mine STREQUAL "mine")
    message(SEND_ERROR "file: it was changed to ${mine}")
endif()
