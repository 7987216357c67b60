# Run by CTest before the tests (a test program's include file calls it when the program is newer than
# its list): asks the program for its tests and writes one CTest test per suite, each run as
# `<program> --gtest_filter=<suite>.*`. Starting a sanitizer-built program costs more than most of its
# tests, so a suite shares one process; the output of a failing suite names the failing test and holds
# its messages. The suites whose every test plays a whole headless game (tens of seconds each) take a
# process a test instead, "<label>:<suite>.<test>", so they spread over the cores.
#
# Arguments (-D or set before include): PROGRAM, LABEL, LIST_FILE, WORKING_DIRECTORY, ENVIRONMENT.

function(glissom_bracket out text)
  set(eq "=")
  while(text MATCHES "\\]${eq}\\]")
    string(APPEND eq "=")
  endwhile()
  set(${out} "[${eq}[${text}]${eq}]" PARENT_SCOPE)
endfunction()

# In a function, so nothing of it stays in CTest's scope.
function(glissom_list_suites)
  execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKING_DIRECTORY}"
    OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 120)

  get_filename_component(name "${PROGRAM}" NAME)
  glissom_bracket(program "${PROGRAM}")
  glissom_bracket(workdir "${WORKING_DIRECTORY}")
  glissom_bracket(environment "${ENVIRONMENT}")
  glissom_bracket(label "${LABEL}")
  set(script "")

  if(NOT result EQUAL 0)
    # The program cannot list its tests: one test runs it whole, so the failure shows in CTest's output.
    message(WARNING "${name} did not list its tests (${result}): ${errors}")
    glissom_bracket(test "${LABEL}:${name}")
    string(APPEND script "add_test(${test} ${program})\n"
      "set_tests_properties(${test} PROPERTIES LABELS ${label} WORKING_DIRECTORY ${workdir} ENVIRONMENT ${environment})\n")
  else()
    # A suite line has no indent and ends with '.', perhaps followed by a comment ("  # TypeParam = ...");
    # each test is an indented line under it.
    string(REPLACE ";" "\\;" listing "${listing}")
    string(REPLACE "\n" ";" lines "${listing}")
    set(suites "")
    foreach(line IN LISTS lines)
      if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
        set(suite "${CMAKE_MATCH_1}")
        list(APPEND suites "${suite}")
        set(count_${suite} 0)
        set(tests_${suite} "")
      elseif(line MATCHES "^  ([^ ]+)" AND DEFINED suite)
        math(EXPR count_${suite} "${count_${suite}} + 1")
        list(APPEND tests_${suite} "${CMAKE_MATCH_1}")
      endif()
    endforeach()
    set(whole_game_suites "^(HeadlessGameTest|Stops/HeadlessGameStopTest|SaveAcrossRestartsTest)$")
    foreach(suite IN LISTS suites)
      if(suite MATCHES "${whole_game_suites}")
        foreach(one IN LISTS tests_${suite})
          glissom_bracket(test "${LABEL}:${suite}.${one}")
          glissom_bracket(filter "--gtest_filter=${suite}.${one}")
          # These are the longest: they start first, so a long one does not end the run alone.
          string(APPEND script "add_test(${test} ${program} ${filter})\n"
            "set_tests_properties(${test} PROPERTIES LABELS ${label} WORKING_DIRECTORY ${workdir} "
            "ENVIRONMENT ${environment} COST 1000)\n")
        endforeach()
        continue()
      endif()
      glissom_bracket(test "${LABEL}:${suite}")
      glissom_bracket(filter "--gtest_filter=${suite}.*")
      # The larger suites start first, so a long one does not end the run alone.
      string(APPEND script "add_test(${test} ${program} ${filter})\n"
        "set_tests_properties(${test} PROPERTIES LABELS ${label} WORKING_DIRECTORY ${workdir} "
        "ENVIRONMENT ${environment} COST ${count_${suite}})\n")
    endforeach()
  endif()
  file(WRITE "${LIST_FILE}" "${script}")
endfunction()

glissom_list_suites()
