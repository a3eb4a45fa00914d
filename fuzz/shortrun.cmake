# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a fuzz target `runs` times with a fixed seed, from the seed corpus `corpus`; inputs it
# finds go to the fresh folder `found`, never into the corpus, and so does any failing input.
# Fails when the fuzz target finds a fault.
file(REMOVE_RECURSE ${found})
file(MAKE_DIRECTORY ${found})
execute_process(COMMAND ${fuzzer} -seed=1 -runs=${runs} -timeout=30 -print_final_stats=1
                        -artifact_prefix=${found}/ ${found} ${corpus}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${fuzzer} found a fault (exit ${result}); the input is in ${found}")
endif()
