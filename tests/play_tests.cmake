# Every play script under tests/scripts is a test PREFIX/NAME, run by tests/run_play.sh with
# GAME (scripts under engine/: with HOST, the test host with the lab scenes): NAME.play must
# pass; NAME.fail1.play must fail an expectation (exit 1); NAME.fail2.play must be refused as
# malformed (exit 2). NAME.settings.json beside a script is the settings.json it starts with.
function(fr_add_play_tests prefix game host)
  set(dir ${CMAKE_SOURCE_DIR}/tests/scripts)
  file(GLOB_RECURSE scripts CONFIGURE_DEPENDS ${dir}/*.play)
  foreach(script ${scripts})
    file(RELATIVE_PATH rel ${dir} ${script})
    string(REGEX REPLACE "\\.play$" "" name ${rel})
    set(expect 0)
    if(name MATCHES "\\.fail1$")
      set(expect 1)
    elseif(name MATCHES "\\.fail2$")
      set(expect 2)
    endif()
    set(program ${game})
    if(rel MATCHES "^engine/")
      set(program ${host})
    endif()
    add_test(NAME ${prefix}/${name}
             COMMAND ${CMAKE_SOURCE_DIR}/tests/run_play.sh ${program} ${script} ${expect})
  endforeach()
endfunction()
