# Passes when PROGRAM (run by EMULATOR, if given), the game playing itself with its data in a folder under FOLDER, gets
# through each kind of data that no play leaves behind: it says so, keeps what was there, starts on the first level and
# saves again. What stands in the way of a save, or what the game wrote itself, it goes on from, with nothing to say.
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

# Plays a level with the data in ${FOLDER}/${name}, given `arguments`, and then another: both end well, neither writes
# outside the folder, and the second opens the level after the first, or the same where there is none after it.
function(expect_goes_on name)
    set(data ${FOLDER}/${name})
    file(WRITE ${FOLDER}/${name}.decoy "precious")
    set(opened)
    foreach(run first second)
        # Long enough for the emulator to write 4 MB a few times; a save that waits for ever fails.
        execute_process(COMMAND ${EMULATOR} ${PROGRAM} --data ${data} --levels 1 ${ARGN} TIMEOUT 120
                        OUTPUT_VARIABLE lines ERROR_VARIABLE errors RESULT_VARIABLE result)
        string(REGEX MATCH "\"level\": ([0-9]+), \"outcome\": \"win\"" won "${lines}")
        if(NOT result EQUAL 0 OR NOT won)
            message(SEND_ERROR "${name}: the ${run} run ended with ${result}, and printed:\n${lines}${errors}")
            return()
        endif()
        list(APPEND opened ${CMAKE_MATCH_1})
        set(ARGN)
    endforeach()
    list(GET opened 0 first)
    list(GET opened 1 second)
    math(EXPR next "${first} + 1")
    if(NOT second EQUAL next AND NOT (second EQUAL first AND first EQUAL 1000000001))
        message(SEND_ERROR "${name}: the second run opened level ${second} after level ${first}")
    endif()
    file(READ ${FOLDER}/${name}.decoy decoy)
    file(READ ${data}/prefs.json saved LIMIT 4096)
    file(GLOB aside ${data}/*.damaged*)
    if(NOT decoy STREQUAL "precious" OR saved MATCHES "_DAMAGED" OR aside)
        message(SEND_ERROR "${name}: the decoy holds ${decoy}, the folder ${aside}, and the save begins:\n${saved}")
    endif()
endfunction()

# A save goes round whatever stands at a name that it might have taken for its temporary file.
file(MAKE_DIRECTORY ${FOLDER}/link)
file(CREATE_LINK ${FOLDER}/link.decoy ${FOLDER}/link/prefs.json.tmp SYMBOLIC)
expect_goes_on(link)
file(MAKE_DIRECTORY ${FOLDER}/fifo)
execute_process(COMMAND mkfifo ${FOLDER}/fifo/prefs.json.tmp)
expect_goes_on(fifo)
file(MAKE_DIRECTORY ${FOLDER}/folder/prefs.json.tmp)
expect_goes_on(folder)

# Compact, these keys load; indented as the game writes, they would not.
file(MAKE_DIRECTORY ${FOLDER}/compact)
execute_process(COMMAND awk "BEGIN { printf \"{\"; for (i = 0; i < 340000; i++) printf \"\\\"k%06d\\\":1,\", i; printf \"\\\"last\\\":1}\" }"
                OUTPUT_FILE ${FOLDER}/compact/prefs.json)
expect_goes_on(compact)
file(READ ${FOLDER}/compact/prefs.json saved)
if(NOT saved MATCHES "\"k339999\": ?1")
    message(SEND_ERROR "compact: the keys were lost")
endif()

# The highest level that one can ask for is beyond what a record holds.
expect_goes_on(highest --level 1000000001)

# A balance that spending has left as far below 0 as it goes is the player's own.
execute_process(COMMAND ${EMULATOR} ${PROGRAM} --data ${FOLDER}/poorest --levels 1 TIMEOUT 60 OUTPUT_QUIET ERROR_QUIET)
file(READ ${FOLDER}/poorest/prefs.json saved)
string(REGEX REPLACE "<coins>[0-9]+</coins>" "<coins>-1000000000</coins>" saved "${saved}")
file(WRITE ${FOLDER}/poorest/prefs.json "${saved}")
expect_goes_on(poorest)
file(READ ${FOLDER}/poorest/prefs.json saved)
if(NOT saved MATCHES "<coins>-99999[0-9]+</coins>")
    message(SEND_ERROR "poorest: the balance was not kept:\n${saved}")
endif()
